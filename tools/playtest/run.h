#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "engine/assets/image.h"
#include "playtest/error_watch.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/progress.h"
#include "playtest/script.h"
#include "playtest/speech.h"

namespace playtest {

struct RunSettings {
  app::Settings game;
  std::uint64_t seed = 1;
  /// Frames a second: each plays 1/`framesPerSecond` s of game time.
  int framesPerSecond = 60;
  /// When above 0, the player acts only on beats of so many seconds (`Player::SetBeat`).
  double beatSeconds = 0;
  std::string shotsFolder = ".";
  std::string savesFolder;  ///< For `ReportSaves`; empty for no record.
  /// Work on other threads takes exactly one frame, so that one seed gives one run. Off, it runs beside the frames as
  /// in the game, which a program that times the frames needs.
  bool lockstep = true;
  /// Steps one frame in place of the usual step, for a program that measures the game as it plays.
  std::function<void()> frame;
  /// Hears what the script echoes, in place of the output: a measuring program marks the places of a script so.
  std::function<void(Player&, const std::string& words)> onEcho;
};

/// One life of the game: it starts, follows the script from where that stands, and quits.
class Run {
 public:
  /// The values are the exit codes of the run's process.
  enum class Outcome { Finished = 0, Failed = 1, Restart = 75 };

  Run(const Script& script, const RunSettings& settings, Progress& progress);

  /// Reports a failure itself, with its line and a picture.
  Outcome Play();

 private:
  Outcome FollowScript();
  /// Returns the step that comes next.
  std::size_t Follow(std::size_t index);
  std::size_t Loop(std::size_t index, bool again);
  void Perform(const Step& step);
  void PlayMonkey(double& secondsPlayed, double seconds);
  /// The number in what the target says; a failure when it shows none.
  static double NumberShown(const Target& target);
  /// Until the target has moved that far on the screen, in screen units, from where it was at the start.
  void ExpectMoved(const Target& target, float distance, double seconds);
  void ExpectChange(const Step& step, double noted);
  bool Holds(const Step& step) const { return _player.Sees(step.targets[0]) != step.negated; }
  void AnnounceErrors(std::size_t end);
  void Save(const engine::Image& picture, const std::string& name) const;
  /// As a wave file beside the pictures; its levels go to the output.
  void Keep(const std::vector<float>& mix, const std::string& name) const;
  void Report(const Failure& failure, bool withPicture) const;

  const Script& _script;
  const RunSettings& _settings;
  Progress& _progress;
  ErrorWatch _errors;
  Player _player;
  Speaker _speaker;  ///< Who says the script's words.
  ScreenWatch _screenWatch;
};

/// Plays a whole script, each life of the game in a process of its own, and returns the exit code.
int PlayScript(const Script& script, const RunSettings& settings, engine::DateTime clock);

}  // namespace playtest
