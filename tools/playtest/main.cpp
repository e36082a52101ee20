#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/command_line.h"
#include "engine/core/strings.h"
#include "engine/platform/ar_tracking.h"
#include "engine/platform/background_task.h"
#include "engine/platform/files.h"
#include "playtest/run.h"

namespace {

/// For the test that one seed gives one run: the worker threads start late and the disk is nearly full, as on a busy
/// machine.
void ActAsIfBusy() {
  if (std::getenv("PLAYTEST_AS_IF_BUSY") == nullptr) return;
  engine::BackgroundTask::SetLongestDelay(std::chrono::milliseconds(30));
  engine::files::PretendFreeStorage(std::uint64_t{300} << 20);
}

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "playtest: %s\n", reason.c_str());
  return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  playtest::RunSettings settings;
  settings.game.language = "en";
  std::string seedText = "1";
  std::string clockText = "2027-01-10T13:00";
  // A whole suite of journeys can be played at a laptop's rate without a change to each of them.
  const char* rate = std::getenv("PLAYTEST_FPS");
  std::string rateText = rate ? rate : "60";
  std::string beatText = "0";
  std::string scriptPath;
  const app::Option options[] = {
      {"--seed", "One seed gives one run", &seedText},
      {"--clock", "The local time at the start", &clockText},
      {"--fps", "Frames a second: each frame plays 1/N s of game time, as a window that draws N would", &rateText},
      {"--beat", "Seconds of game time, a whole number of frames, on which alone the script acts", &beatText},
      {"--shots", "The folder for pictures", &settings.shotsFolder},
      {"--saves", "A folder for a record of the saves that begin and finish, and of what loads", &settings.savesFolder},
      {"script", "The script, or - for standard input; docs/playtest.md lists the commands", &scriptPath},
  };
  if (const auto exitCode =
          app::ReadCommandLine(argc, argv, "Plays Trellowin from a script.", settings.game, options)) {
    return *exitCode;
  }

  const std::optional<double> seed = engine::ParseNumber(seedText);
  if (!seed || *seed < 0 || *seed >= 0x1p63 || *seed != std::floor(*seed)) return Refuse("--seed takes a whole number");
  settings.seed = static_cast<std::uint64_t>(*seed);
  const std::optional<double> framesPerSecond = engine::ParseNumber(rateText);
  if (!framesPerSecond || *framesPerSecond < 1 || *framesPerSecond > 1000 ||
      *framesPerSecond != std::floor(*framesPerSecond))
    return Refuse("--fps takes a whole number, 1 to 1000");
  settings.framesPerSecond = static_cast<int>(*framesPerSecond);
  const std::optional<double> beat = engine::ParseNumber(beatText);
  const double frames = beat ? *beat * settings.framesPerSecond : 0;
  if (!beat || *beat < 0 || (*beat > 0 && (frames < 1 || std::abs(frames - std::round(frames)) > 1e-6))) {
    return Refuse("--beat takes seconds that make a whole number of frames at the rate, such as 0.2 at 25 or 60");
  }
  settings.beatSeconds = *beat;
  const std::optional<engine::DateTime> clock = engine::DateTime::Parse(clockText);
  if (!clock) return Refuse("--clock takes a time such as 2027-01-10T13:00");
  const engine::Result<playtest::Script> script = playtest::ReadScript(scriptPath);
  if (!script) return Refuse(script.Message());

  std::string& dataFolder = settings.game.dataFolder;
  const bool isTemporary = dataFolder.empty();
  if (isTemporary) {
    std::error_code error;
    dataFolder = std::filesystem::temp_directory_path(error) / "trellowin-XXXXXX";
    if (error || !mkdtemp(dataFolder.data())) return Refuse("cannot make a temporary folder; name one with --data-dir");
  }
  // The air of the room: the script's spoken words are written here, and the game hears them as from a microphone.
  std::string& air = settings.game.microphoneFile;
  const bool isOwnAir = air.empty();
  if (isOwnAir) air = dataFolder + ".air.wav";
  // The machine's own camera would make one seed give different runs; a script shows the game's backdrop instead.
  if (settings.game.cameraSource.empty()) settings.game.cameraSource = engine::ARTracking::kNoCamera;
  ActAsIfBusy();
  const int exitCode = playtest::PlayScript(*script, settings, *clock);
  if (isTemporary) std::ignore = engine::files::Remove(dataFolder);
  if (isOwnAir) std::remove(air.c_str());
  return exitCode;
}
