/*
 * Plays a script in child processes, one for each run of the game. The parent forks a child, which
 * starts the game, follows the script and exits with its outcome; on Restart the parent forks the
 * next. The place in the script, the count of runs, the clock and the steps' counters lie in the
 * shared Progress, so a new child goes on where the last one stopped, while whatever else a child
 * holds in memory is gone with it. Follow decides which step comes next and hands plain steps to
 * Perform. What goes wrong is thrown as a Failure, which Play reports and turns into the outcome
 * Failed.
 */
#include "playtest/run.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "app/game.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/application.h"
#include "engine/platform/background_task.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "playtest/listening.h"
#include "playtest/monkey.h"
#include "playtest/pictures.h"
#include "playtest/save_report.h"
#include "playtest/screen_reader.h"
#include "playtest/speech.h"

namespace playtest {

namespace {

using engine::Application;
using engine::Format;

/// The desktop's keys that a script may hold.
engine::Key KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, engine::Key> kKeys[] = {
      {"left", engine::Key::Left}, {"right", engine::Key::Right}, {"up", engine::Key::Up},
      {"down", engine::Key::Down}, {"space", engine::Key::Space}, {"enter", engine::Key::Enter},
      {"alt", engine::Key::Alt}};
  for (const auto& [word, key] : kKeys) {
    if (word == name) return key;
  }
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
    // Relies on the letter keys standing in alphabetical order without gaps: "c" is Key::A + 2.
    // Capitals are refused.
    return static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (name[0] - 'a'));
  }
  throw Failure(
      Format("there is no key called {0}: left, right, up, down, space, enter, alt or a letter a to z", name));
}

constexpr int kPictureHeight = 1280;
/// The room that a script's phone has, whatever this machine's disk holds, so that a full disk changes no run.
constexpr std::uint64_t kFreeStorage = std::uint64_t{32} << 30;
constexpr double kSecondsPerMinute = 60;

const char* SourceAt(const Script& script, std::size_t step) {
  // The step equals the script's size once the last line is done, and a failure can still be
  // reported then, as when the game closes.
  return step < script.size() ? script[step].source.c_str() : "after the last line";
}

bool NeedsTheGame(Command command) {
  // These commands touch only time, chance or output, so they also work between the game's
  // quitting and a restart. Flow commands such as If are handled in Follow and do not come through
  // here.
  return command != Command::Wait && command != Command::Clock && command != Command::Seed && command != Command::Echo;
}

std::string InDataFolder(const std::string& name) { return engine::Folders::Data + "/" + name; }

void ExpectWritten(const std::string& name) {
  if (!engine::files::Exists(InDataFolder(name))) throw Failure(Format("the data folder has no {0}", name));
}

/// What another program makes of a file: the codec of its first picture's stream, as ffprobe names it, or nothing.
std::string CodecOf(const std::string& path) {
  // Single quotes keep the shell from reading anything in the path. A quote within it closes the
  // string, adds an escaped quote and opens it again: a'b becomes 'a'\''b'.
  std::string quoted = "'";
  for (const char character : path) quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
  quoted += "'";
  const std::string command =
      "ffprobe -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 " + quoted + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw Failure("ffprobe cannot be started");
  std::string codec;
  char buffer[64];
  while (std::fgets(buffer, sizeof buffer, pipe)) codec += buffer;
  pclose(pipe);
  while (!codec.empty() && std::isspace(static_cast<unsigned char>(codec.back()))) codec.pop_back();
  // The output ends in a line break, which is trimmed above so that the name can be compared. A
  // file that ffprobe can make nothing of gives an empty name, since its errors are thrown away.
  return codec;
}

/// "FOLDER CODEC COUNT": exactly that many files of the folder open in another program as pictures of that codec.
void ExpectOpened(const std::string& line) {
  std::istringstream words(line);
  std::string folder, codec;
  // Stays at -1 when the line has fewer than three words, which the check below then catches
  // together with a negative count. A count of 0 is allowed, and expects no file of that codec.
  int count = -1;
  words >> folder >> codec >> count;
  if (count < 0) throw Failure("opens needs a folder, a codec and a count");
  int opened = 0;
  std::string others;
  for (const std::string& name : engine::files::List(InDataFolder(folder))) {
    const std::string found = CodecOf(InDataFolder(folder + "/" + name));
    if (found == codec) {
      ++opened;
    } else {
      // Files of another codec do not fail the step by themselves; they are gathered to explain a
      // wrong count.
      others += Format(" {0} ({1})", name, found.empty() ? "unreadable" : found);
    }
  }
  if (opened != count) {
    throw Failure(Format("{0} holds {1} files of {2}, not {3};{4}", folder, opened, codec, count,
                         others.empty() ? " nothing else" : " also" + others));
  }
}

/// The bytes of files as `keep` found them, by name.
std::map<std::string, engine::Bytes>& KeptFiles() {
  // Lives in the memory of this run's process, so files must be kept again after a restart before
  // they can be compared.
  static std::map<std::string, engine::Bytes> kept;
  return kept;
}

void KeepFile(const std::string& name) {
  ExpectWritten(name);
  // Keeping a file a second time replaces what was kept before.
  KeptFiles()[name] = *engine::files::Read(InDataFolder(name));
}

/// Once the game's own writing is done, the file holds what it held when it was kept.
void ExpectSame(const std::string& name) {
  const auto kept = KeptFiles().find(name);
  if (kept == KeptFiles().end()) throw Failure(Format("{0} was not kept", name));
  const auto now = engine::files::Read(InDataFolder(name));
  // A file that can no longer be read counts as changed.
  if (!now || *now != kept->second) throw Failure(Format("{0} has changed since it was kept", name));
}

/// Cuts the file short, as a failing disk might.
void Spoil(const std::string& name) {
  ExpectWritten(name);
  engine::Bytes bytes = *engine::files::Read(InDataFolder(name));
  // Half the bytes, rounded down, stay: 1001 become 500.
  bytes.resize(bytes.size() / 2);
  if (const auto written = engine::files::Write(InDataFolder(name), bytes); !written) throw Failure(written.Message());
}

/// Puts an empty folder where the file is or would be, as a broken file system might: it cannot be read or written.
void Block(const std::string& name) {
  const std::string path = InDataFolder(name);
  engine::Result<> blocked = engine::files::Remove(path);
  // The folder is made only once the removal has succeeded, as it takes the very path of the file.
  if (blocked) blocked = engine::files::CreateFolder(path);
  if (!blocked) throw Failure(blocked.Message());
}

/// Takes away the folder that `block` put in the file's place, so that the file can be written again.
void Unblock(const std::string& name) {
  const std::string path = InDataFolder(name);
  // Only a folder is removed, so a file that the game has written there is not deleted by mistake.
  if (!engine::files::IsFolder(path)) throw Failure(Format("{0} is not blocked", name));
  if (const auto removed = engine::files::Remove(path); !removed) throw Failure(removed.Message());
}

}  // namespace

// The player calls the error check after each of its steps, so an error that was not allowed ends
// the script at the step under way. The callback holds this, so the Run must stay where it was
// built.
Run::Run(const Script& script, const RunSettings& settings, Progress& progress)
    : _script(script), _settings(settings), _progress(progress), _player([this] { _errors.Check(); }, settings.frame) {
  _player.SetFrameRate(settings.framesPerSecond);
  // The beat comes after the rate, because setting the rate drops the beat. With 0 the player acts
  // in every frame.
  if (settings.beatSeconds > 0) _player.SetBeat(settings.beatSeconds);
}

Run::Outcome Run::Play() {
  const int height = _settings.game.windowHeight > 0 ? _settings.game.windowHeight : kPictureHeight;
  engine::Screen::SetPixelSize(engine::Screen::WidthFor(height), height);
  engine::BackgroundTask::SetLockstep(_settings.lockstep);
  // Each run gets its own seed, yet the same one whenever the script is played again: with seed 7
  // the first run has 7 and the second 8. The run is counted before the game starts, so PlayMonkey
  // sees 1 in the first.
  engine::Random::Seed(_settings.seed + _progress->runs++);
  engine::WallClock::Set(_progress->clock);
  engine::files::PretendFreeStorage(kFreeStorage);
  // Must come before the game starts, so that errors during its start are judged by what the
  // script allows.
  AnnounceErrors(_progress->step);
  if (!_settings.savesFolder.empty()) ReportSaves(_settings.savesFolder);

  engine::Result<std::unique_ptr<app::Game>> game = app::Game::Start(_settings.game);
  if (!game) {
    std::fprintf(stderr, "playtest: %s\n", game.Message().c_str());
    return Outcome::Failed;
  }
  try {
    _player.Wait(_player.StepSeconds());  // The first frame opens the first scene.
    const Outcome outcome = FollowScript();
    // Noted while the game still stands, so that the next run starts at the local time at which
    // this one left off.
    _progress->clock = engine::WallClock::LocalNow();
    // The game is taken down here rather than at the end of the scope, so that errors it raises
    // while closing are still checked and fail the run.
    game->reset();
    _errors.Check();
    return outcome;
  } catch (const Failure& failure) {
    // If the check after the game's closing has thrown, there is no game left to draw, and the
    // report goes without a picture.
    Report(failure, /*withPicture=*/*game != nullptr);
    return Outcome::Failed;
  }
}

Run::Outcome Run::FollowScript() {
  // The index refers to the shared step itself, so the parent can name the line if the game
  // crashes. It moves on only after Follow has returned, so a failure is reported at its own line.
  for (std::size_t& index = _progress->step; index < _script.size();) {
    const Command command = _script[index].command;
    // Moved past before the run ends; otherwise the next run would meet the same Restart and the
    // script would never go on.
    if (command == Command::Restart) ++index;
    // A monkey whose game has quit keeps its place, so the next run comes back to it and plays the
    // rest of its time.
    if (command == Command::Restart || (command == Command::Monkey && Application::QuitRequested()))
      return Outcome::Restart;
    index = Follow(index);
  }
  return Outcome::Finished;
}

// Does one step and returns the index of the next. An opening step and its End find each other
// through partner, so jumps need no search.
std::size_t Run::Follow(std::size_t index) {
  const Step& step = _script[index];
  double& counter = _progress.CounterOf(index);
  switch (step.command) {
    case Command::If:
      // When the condition fails, play goes on behind the partner: into the second branch if that
      // is an Else, or past the block if it is the End.
      return Holds(step) ? index + 1 : step.partner + 1;
    case Command::Else:
      // Reached only from the end of the first branch, so the second one is skipped.
      return step.partner + 1;
    case Command::Repeat:
      // The counter holds the rounds begun. For two rounds it goes from 0 to 1 and then to 2; the
      // third visit finds 2 < 2 false, sets it back to 0 and leaves.
      return Loop(index, counter < step.numbers[0]);
    case Command::While:
      // The number is the most rounds that the loop may take. A condition that still holds after
      // them is a failure, so a script cannot hang here.
      if (Holds(step) && counter >= step.numbers[0]) throw Failure(Format("it still holds after {0} rounds", counter));
      return Loop(index, Holds(step));
    case Command::End: {
      const Command opening = _script[step.partner].command;
      // A loop's End goes back to its opening step, which alone decides whether there is another
      // round.
      return opening == Command::Repeat || opening == Command::While ? step.partner : index + 1;
    }
    case Command::Note:
      // The number is kept in this step's own counter, where the Changed step finds it through its
      // partner, even after a restart.
      counter = NumberShown(step.targets[0]);
      std::printf("%s: %s shows %lld\n", SourceAt(_script, index), step.targets[0].Describe().c_str(),
                  static_cast<long long>(counter));
      return index + 1;
    case Command::Changed:
      ExpectChange(step, _progress.CounterOf(step.partner));
      return index + 1;
    case Command::Monkey:
      PlayMonkey(counter, step.numbers[0] * kSecondsPerMinute);
      // Staying at this step lets FollowScript ask for a restart. That holds even if the monkey's
      // time is used up: the next run then plays none of it and goes on with a running game.
      if (Application::QuitRequested()) return index;
      // Cleared so that a monkey inside a loop plays its full time again in the next round.
      counter = 0;
      return index + 1;
    default:
      Perform(step);
      return index + 1;
  }
}

std::size_t Run::Loop(std::size_t index, bool again) {
  double& rounds = _progress.CounterOf(index);
  // Leaving sets the count back to 0, so an inner loop starts afresh in each round of the outer
  // one.
  rounds = again ? rounds + 1 : 0;
  return again ? index + 1 : _script[index].partner + 1;
}

void Run::Perform(const Step& step) {
  // Checked before each step, since any earlier gesture may have made the game quit.
  if (Application::QuitRequested() && NeedsTheGame(step.command))
    throw Failure("the game has quit; 'restart' starts it again");
  const std::vector<Target>& targets = step.targets;
  const std::vector<double>& numbers = step.numbers;
  switch (step.command) {
    case Command::Wait:
      return _player.Wait(numbers[0]);
    case Command::Until:
      return _player.Until(targets[0], numbers[0], !step.negated);
    case Command::Expect:
      if (Holds(step)) return;
      throw Failure(Format("{0} is {1}on the screen", targets[0].Describe(), step.negated ? "" : "not "));
    case Command::Allow:
      return _errors.Allow(step.text);
    case Command::Tap:
      return _player.Tap(targets[0]);
    case Command::Hold:
      return _player.Hold(targets[0], numbers[0]);
    case Command::Drag:
      return _player.Drag(targets[0], targets[1], numbers[0]);
    case Command::Stroke:
      return _player.Stroke(targets[0], targets[1], numbers[0], numbers[1]);
    case Command::Circle:
      return _player.Circle(targets[0], static_cast<float>(numbers[0]), numbers[1], numbers[2]);
    case Command::Press:
      return _player.Press(targets[0]);
    case Command::Move:
      return _player.Move(targets[0], numbers[0]);
    case Command::Release:
      return _player.Release();
    case Command::Pinch:
      return _player.Pinch(static_cast<float>(numbers[0]), numbers[1]);
    case Command::Type:
      return _player.Type(step.text);
    case Command::Erase:
      for (int i = 0; i < numbers[0]; ++i) _player.PressKey(engine::Key::Backspace);
      return;
    case Command::Enter:
      return _player.PressKey(engine::Key::Enter);
    case Command::Back:
      return _player.Back();
    case Command::Volume:
      if (step.text != "up" && step.text != "down") throw Failure("volume goes up or down");
      return _player.PressVolume(step.text == "up");
    case Command::Key:
      return _player.HoldKey(KeyNamed(step.text), numbers[0]);
    case Command::KeyDown:
    case Command::KeyUp:
      return _player.SetKey(KeyNamed(step.text), step.command == Command::KeyDown);
    case Command::Focus:
      if (step.text != "lost" && step.text != "back") throw Failure("the focus is lost or comes back");
      return _player.SetFocused(step.text == "back");
    case Command::Screen:
      std::fputs(DescribeScreen().c_str(), stdout);
      return;
    case Command::Shot:
      return Save(TakePicture(engine::Screen::PixelHeight()), step.text);
    case Command::Film:
      return Save(TakeFilm(_player, numbers[0], static_cast<int>(numbers[1])), step.text);
    case Command::Listen:
      return Keep(Listen(_player, numbers[0]), step.text);
    case Command::Speaker:
      // Holds for later Say steps until another Speaker step, but not beyond a restart, as it is a
      // member of this Run.
      _speaker = {step.text, static_cast<int>(numbers[0])};
      return;
    case Command::Say:
      if (const engine::Result<> said = Speak(_speaker, step.text, _settings.game.microphoneFile); !said) {
        throw Failure(said.Message());
      }
      return;
    case Command::Echo:
      // A caller's handler takes the place of printing, and is given the player so that it can act
      // on it.
      if (_settings.onEcho) return _settings.onEcho(_player, step.text);
      std::puts(step.text.c_str());
      return;
    case Command::Clock:
      return engine::WallClock::Advance(numbers[0]);
    case Command::Seed:
      return engine::Random::Seed(static_cast<std::uint64_t>(numbers[0]));
    case Command::Spoil:
      return Spoil(step.text);
    case Command::Block:
      return Block(step.text);
    case Command::Unblock:
      return Unblock(step.text);
    case Command::Written:
      return ExpectWritten(step.text);
    case Command::Opens:
      return ExpectOpened(step.text);
    case Command::Moved:
      return ExpectMoved(targets[0], static_cast<float>(numbers[0]), numbers[1]);
    case Command::Keep:
      return KeepFile(step.text);
    case Command::Same:
      return ExpectSame(step.text);
    default:
      return;
  }
}

// Measures how far the target gets from where it was first seen, in a straight line, and passes as
// soon as one look finds it far enough away. A target that goes there and back between two looks
// is not noticed, and one that leaves the screen fails.
void Run::ExpectMoved(const Target& target, float distance, double seconds) {
  constexpr double kLookSeconds = 0.05;
  const auto where = [&] {
    const std::vector<Sighting> seen = Find(target);
    if (seen.empty()) throw Failure(Format("{0} is not on the screen", target.Describe()));
    return seen.front().point;
  };
  const engine::Vec2 start = where();
  float farthest = 0;
  for (double waited = 0; waited < seconds; waited += kLookSeconds) {
    _player.Wait(kLookSeconds);
    // The farthest look counts, not the last, so a target that swings back still gets credit and
    // the message tells how near it came.
    farthest = std::max(farthest, glm::distance(where(), start));
    if (farthest >= distance) return;
  }
  throw Failure(
      Format("{0} moved {1:f0} on the screen in {2} s, not {3:f0}", target.Describe(), farthest, seconds, distance));
}

double Run::NumberShown(const Target& target) {
  const std::vector<Sighting> seen = Find(target);
  if (seen.empty()) throw Failure(Format("{0} is not on the screen", target.Describe()));
  std::string digits;
  // All digits of the text are joined, so separators and words drop out: "1,250 coins" reads as
  // 1250, but "3/10" as 310. A minus counts only before the first digit.
  for (const char character : seen.front().text) {
    if (std::isdigit(static_cast<unsigned char>(character)) || (character == '-' && digits.empty()))
      digits += character;
  }
  const std::optional<double> number = engine::ParseNumber(digits);
  if (!number) throw Failure(Format("{0} shows no number: \"{1}\"", target.Describe(), seen.front().text));
  return *number;
}

void Run::ExpectChange(const Step& step, double noted) {
  constexpr double kLookSeconds = 0.1;
  const Target& target = step.targets[0];
  const auto noteOf = [&] {
    return Format("{0} was noted as {1}", target.Describe(), static_cast<std::int64_t>(noted));
  };
  // That the number is unchanged is checked once and at once; only a change is waited for.
  if (step.negated) {
    const double now = NumberShown(target);
    if (now != noted) throw Failure(Format("{0}, and shows {1}", noteOf(), static_cast<std::int64_t>(now)));
    return;
  }
  // Looks before it checks the time, so a number that has already changed passes without waiting,
  // and each further look comes 0.1 s later.
  for (double waited = 0; NumberShown(target) == noted; waited += kLookSeconds) {
    if (waited >= step.numbers[0]) throw Failure(Format("{0}, and shows it still", noteOf()));
    _player.Wait(kLookSeconds);
  }
}

/// Stops early when the monkey quits the game, and goes on in the next run. Ends for good when the save has left for
/// another device.
void Run::PlayMonkey(double& secondsPlayed, double seconds) {
  // The frame and the run go into the seed, so that turns begun at different frames do not repeat
  // the same gestures. The screen watch belongs to the Run, so all its monkeys share it.
  Monkey monkey(_player, _settings.seed + engine::Time::Frame() + _progress->runs, _screenWatch);
  // The seconds are the step's shared counter, so they add up over runs: after 40 s of 60 and a
  // quit, the next run plays 20 more.
  while (secondsPlayed < seconds && !Application::QuitRequested()) {
    if (Monkey::PlayHasEnded()) {
      std::fprintf(stderr, "%s: the save has left for another device; the monkey stops after %.1f minutes\n",
                   SourceAt(_script, _progress->step), secondsPlayed / kSecondsPerMinute);
      // Marks the time as used up, so the step counts as done and the script goes on behind it.
      secondsPlayed = seconds;
      return;
    }
    // Gestures differ in length, so their time is measured rather than counted. The last one may
    // run past the limit.
    const double before = engine::Time::UnscaledNow();
    monkey.Act();
    secondsPlayed += engine::Time::UnscaledNow() - before;
  }
  std::fprintf(stderr, "%s: the monkey played in %s\n", SourceAt(_script, _progress->step),
               monkey.Places().Describe().c_str());
}

/// What earlier runs announced still holds, and so does what stands before this run's first frame.
void Run::AnnounceErrors(std::size_t end) {
  while (end < _script.size() && _script[end].command == Command::Allow) ++end;
  // Goes through all lines before that point, including those in branches that were not taken. An
  // Allow further on takes effect only when its step is reached.
  for (std::size_t i = 0; i < end; ++i) {
    if (_script[i].command == Command::Allow) _errors.Allow(_script[i].text);
  }
}

void Run::Save(const engine::Image& picture, const std::string& name) const {
  SavePicture(picture, Format("{0}/{1}.png", _settings.shotsFolder, name));
}

void Run::Keep(const std::vector<float>& mix, const std::string& name) const {
  const std::string path = Format("{0}/{1}.wav", _settings.shotsFolder, name);
  // The sound is written first, so its levels are printed only if the file could be saved.
  if (const engine::Result<> written = engine::files::Write(path, EncodeWave(mix)); !written) {
    throw Failure(written.Message());
  }
  std::fputs(DescribeLevels(mix).c_str(), stdout);
}

void Run::Report(const Failure& failure, bool withPicture) const {
  std::fprintf(stderr, "%s: %s\n", SourceAt(_script, _progress->step), failure.what());
  if (!withPicture) return;
  // A picture that cannot be taken or saved is only mentioned, so the failure that led here is
  // still the one that counts.
  try {
    // The name is fixed, so a later failure with the same folder replaces the picture, as it does
    // a script's own shot called "failure".
    Save(TakePicture(engine::Screen::PixelHeight()), "failure");
    std::fprintf(stderr, "%sThe screen is in %s/failure.png\n", DescribeScreen().c_str(),
                 _settings.shotsFolder.c_str());
  } catch (const Failure& noPicture) {
    std::fprintf(stderr, "No picture was saved: %s\n", noPicture.what());
  }
}

int PlayScript(const Script& script, const RunSettings& settings, engine::DateTime clock) {
  // Made before the first fork, so that every child shares the same memory with the parent.
  Progress progress(script.size());
  progress->clock = clock;
  for (;;) {
    const pid_t child = fork();
    if (child == 0) {
      // Has the kernel kill the child when its parent dies, so that no game plays on alone after
      // the playtest is stopped.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      std::exit(static_cast<int>(Run(script, settings, progress).Play()));
    }

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) {
      std::perror("playtest");
      return EXIT_FAILURE;
    }
    // A crash ends the script instead of starting the next run. The shared step still tells which
    // line was being played.
    if (WIFSIGNALED(status)) {
      std::fprintf(stderr, "%s: the game crashed (%s)\n", SourceAt(script, progress->step),
                   strsignal(WTERMSIG(status)));
      return EXIT_FAILURE;
    }
    // Only Restart leads to another round; any other exit status, also one that the game itself
    // exits with, becomes the result of the whole script.
    if (WEXITSTATUS(status) != static_cast<int>(Run::Outcome::Restart)) return WEXITSTATUS(status);
  }
}

}  // namespace playtest
