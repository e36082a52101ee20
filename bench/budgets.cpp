#include "budgets.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "allocations.h"
#include "built/built.h"
#include "drawing.h"
#include "engine/audio/mixer.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/platform/background_task.h"
#include "engine/platform/files.h"
#include "engine/render/frame.h"
#include "engine/render/graphics_context.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scenes.h"
#include "game/menus/capture/recording_camera.h"
#include "game/walk/rope/rope_lead.h"
#include "playtest/run.h"
#include "playtest/screen_reader.h"
#include "voice.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using playtest::Player;

constexpr int kWidth = 540, kHeight = 960;
/// Frames that each scene is drawn for; the median counts.
constexpr int kDrawnFrames = 120;
/// Ten seconds of the camera mode, before a video, while it records and after it: the ratio of the medians compares
/// stretches of time, and over a second or less the machine's own swings moved it by a sixth either way.
constexpr int kFramesAroundAVideo = 600;
/// Ten seconds of the room without drawing.
constexpr int kStepOnlyFrames = 600;
/// While memory is measured, one frame in this many is drawn, so that all that the screen shows for a moment is
/// uploaded, as it is in the game.
constexpr int kFramesPerDrawing = 10;
/// The day on which the home is made, and the day after it is ready.
constexpr const char* kFirstMorning = "2027-01-10T09:00";
constexpr const char* kAfterAFortnight = "2027-01-24T13:00";
/// The evening of the day on which the journeys' cat's home was written.
constexpr const char* kCatsHomeDay = "2027-01-14T18:00";
/// What covers the screen while a scene loads, while the room changes over, and while content downloads.
constexpr const char* kLoadingScreens[] = {"/Cover/Cream", "/Wipe/Cream", "/Progress/Bar", "/Fade/Trot"};

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

/// The time that this thread has worked, without its waits: what of a frame the renderer's threads cannot share.
double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

std::string ScriptPath(const std::string& name) { return std::string(BENCH_SCENES) + "/" + name + ".play"; }

/// One line of the table: what, the figure, its budget, and whether it holds.
void Report(const char* what, const std::string& figure, const std::string& budget, bool holds,
            const std::string& detail = "") {
  std::printf("  %-44s %12s   %-10s %-6s %s\n", what, figure.c_str(), budget.c_str(), holds ? "ok" : "OVER",
              detail.c_str());
  std::fflush(stdout);
}

std::string Figure(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

/// The screen of the game's own size, made once the child that draws has its context.
engine::RenderTexture& Screen() {
  static engine::RenderTexture* screen = [] {
    if (const engine::Result<> opened = engine::OpenGraphics(); !opened) {
      std::fprintf(stderr, "bench: %s\n", opened.Message().c_str());
      std::exit(EXIT_FAILURE);
    }
    return new engine::RenderTexture(kWidth, kHeight);
  }();
  return *screen;
}

void StepAndDraw() {
  engine::StepFrame();
  engine::DrawFrame(Screen());
  engine::FinishDrawing();
  engine::EndFrame();
}

/// A frame as the game's window plays it at 60 frames a second: drawn, and then the wait for the display's next
/// refresh, in which what the frame handed on (a video's picture to its encoder) runs. Returns the frame's own time.
double PacedFrame() {
  const auto start = Clock::now();
  StepAndDraw();
  const double seconds = SecondsSince(start);
  std::this_thread::sleep_until(
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine::Time::kFrameSeconds)));
  return seconds;
}

bool UnderLoadingScreen() {
  for (const char* cover : kLoadingScreens) {
    if (!playtest::Find(*playtest::Target::Parse(cover)).empty()) return true;
  }
  return false;
}

/// What the screen says, shortly, to say where a frame was.
std::string WhatIsShown() {
  std::string words;
  for (const playtest::Sighting& text : playtest::VisibleTexts()) {
    if (words.size() > 60) break;
    words += (words.empty() ? "" : " | ") + text.text;
  }
  return words;
}

std::uint64_t ReadStatus(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::strtoull(line.c_str() + std::strlen(field), nullptr, 10) << 10;
  }
  return 0;
}

double Megabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

std::uint64_t FolderSize(const std::string& folder) {
  std::uint64_t bytes = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return bytes;
}

/// Plays a script in the game's own processes; the hooks run in them.
bool Play(const std::string& script, const std::string& dataFolder, const char* clock, playtest::RunSettings settings) {
  const engine::Result<playtest::Script> read = playtest::ReadScript(ScriptPath(script));
  if (!read) {
    std::fprintf(stderr, "bench: %s\n", read.Message().c_str());
    return false;
  }
  settings.game.dataFolder = dataFolder;
  settings.game.language = "en";
  settings.game.windowHeight = kHeight;
  settings.shotsFolder = dataFolder + "/..";
  const int exitCode = playtest::PlayScript(*read, settings, *engine::DateTime::Parse(clock));
  if (exitCode != 0)
    std::printf("  %-44s the script failed; %s/failure.png shows where\n", script.c_str(),
                settings.shotsFolder.c_str());
  return exitCode == 0;
}

// The scenes, each drawn for a while as it plays.

/// The machine's load over the last minute, which slows the software renderer down.
double Load() {
  double load[1] = {};
  return getloadavg(load, 1) == 1 ? load[0] : 0;
}

/// `frameBudget` is in seconds; 0 for a scene that has none.
void MeasureDrawing(const char* what, double budget, double frameBudget) {
  engine::BackgroundTask::SetLockstep(false);  // The script has arrived; from here on the frames take their real time.
  Screen();
  for (int frame = 0; frame < 10; ++frame) StepAndDraw();  // Shaders compile and textures upload.
  std::vector<double> quads, frames, scenes, ownWork;
  for (int frame = 0; frame < kDrawnFrames; ++frame) {
    quads.push_back(SecondsToDraw(DrawQuad, Screen()));
    engine::StepFrame();
    const double worked = ThreadSeconds();
    frames.push_back(SecondsToDraw(engine::DrawFrame, Screen()));
    ownWork.push_back(ThreadSeconds() - worked);
    scenes.push_back(SecondsToDraw(engine::DrawSeenCameras, Screen()));  // What of it is the 3D scene.
  }
  const double quad = Median(quads), drawing = Median(frames);
  const std::string load = Figure(", load %.1f", Load());
  Report(what, Figure("%.1f quads", drawing / quad), Figure("%.0f", budget), drawing / quad <= budget,
         Figure("%.1f ms a frame", drawing * 1e3) + Figure(" (the 3D scene %.1f,", Median(scenes) * 1e3) +
             Figure(" the calling thread's own work %.1f)", Median(ownWork) * 1e3) +
             Figure(", a quad %.2f ms", quad * 1e3) + load);
  if (frameBudget > 0) {
    Report("  its median frame", Figure("%.1f ms", drawing * 1e3), Figure("%.1f ms", frameBudget * 1e3),
           drawing <= frameBudget, "60 frames a second" + load);
  }
}

/// Whole frames paced as the game's window paces them, each one's own time in seconds, and the calling thread's own
/// work in each where asked.
std::vector<double> PacedFrames(int count, std::vector<double>* ownWork = nullptr) {
  std::vector<double> frames;
  for (int frame = 0; frame < count; ++frame) {
    const double worked = ThreadSeconds();
    frames.push_back(PacedFrame());
    if (ownWork) ownWork->push_back(ThreadSeconds() - worked);
  }
  return frames;
}

/// The camera mode's frames around a video: before it, while it records and after it. The machine's own speed drifts
/// over such stretches, so the frame without a video is the median of the frames on both sides of it.
struct AroundAVideo {
  std::vector<double> before, recording, ownWork, after;
  float detail = 0;       ///< At what share of its size the video's scene was drawn by the end.
  double gameBefore = 0;  ///< What the game measured of its frames before the video began.
};

/// A video is 15 s, and each frame steps the game by 1/60 s, so this keeps within it, and every other frame takes a
/// video picture, which costs more than the others: the slowest quarter shows them.
void MeasureRecording(AroundAVideo& around) {
  around.recording = PacedFrames(kFramesAroundAVideo, &around.ownWork);
  // A video gets coarser while its frames are longer than the game's before it began, which makes them cheaper: the
  // figure says at what detail, and what the game measured before.
  for (const auto& camera : engine::Scenes::FindComponents<game::CRecordingCamera>()) {
    if (!camera->IsRecording()) continue;
    around.detail = camera->VideoDetail();
    around.gameBefore = camera->FrameBeforeVideo();
  }
}

void ReportAroundAVideo(AroundAVideo& around) {
  around.after = PacedFrames(kFramesAroundAVideo);
  std::vector<double> without = around.before;
  without.insert(without.end(), around.after.begin(), around.after.end());
  const double withoutRecording = Median(without), recording = Median(around.recording);
  std::vector<double> frames = around.recording;
  const auto slowestQuarter = frames.begin() + std::ssize(frames) * 3 / 4;
  std::ranges::nth_element(frames, slowestQuarter);
  const double ratio = recording / withoutRecording;
  Report("camera mode's median frame while recording", Figure("%.2f x", ratio), "<= 1.3 x", ratio <= 1.3,
         Figure("%.1f ms a frame", recording * 1e3) +
             Figure(" (the calling thread's own work %.1f), ", Median(around.ownWork) * 1e3) +
             Figure("%.1f ms without", withoutRecording * 1e3) +
             Figure(" (%.1f before the video,", Median(around.before) * 1e3) +
             Figure(" %.1f after)", Median(around.after) * 1e3) +
             Figure("; its slowest quarter from %.1f ms", *slowestQuarter * 1e3) +
             Figure("; the video's scene at %.2f of its size", around.detail) +
             Figure(", the game's frame before the video %.1f ms", around.gameBefore * 1e3));
}

/// Ten seconds of the scene stepped without drawing, against real time, and the heap allocations of its median frame.
void MeasureWithoutDrawing(const char* what, const char* allocationsLine) {
  std::vector<double> allocations;
  const auto start = Clock::now();
  const double worked = ThreadSeconds();
  for (int frame = 0; frame < kStepOnlyFrames; ++frame) {
    const std::uint64_t before = AllocationsOnThisThread();
    engine::StepFrame();
    allocations.push_back(static_cast<double>(AllocationsOnThisThread() - before));
  }
  const double ownWork = (ThreadSeconds() - worked) / kStepOnlyFrames;
  const double speed = kStepOnlyFrames * engine::Time::kFrameSeconds / SecondsSince(start);
  const auto allocating = std::ranges::count_if(allocations, [](double count) { return count > 0; });
  const double median = Median(allocations);
  Report(what, Figure("%.0f x", speed), ">= 50 x", speed >= 50,
         Figure("%.2f ms a frame", 1e3 * engine::Time::kFrameSeconds / speed) +
             Figure(" (the calling thread's own work %.3f)", ownWork * 1e3) + Figure(", load %.1f", Load()));
  Report(allocationsLine, Figure("%.0f", median), "0", median == 0,
         Figure("%.0f of ", static_cast<double>(allocating)) + Figure("%.0f frames allocate", kStepOnlyFrames));
}

/// The leash's own work in a frame of the walk, stepped where it hangs: its median over many frames.
void MeasureRopeStep() {
  constexpr int kSteps = 600;
  const auto ropes = engine::Scenes::FindComponents<game::RopeLead>();
  if (ropes.empty()) return Report("the leash's step", "none", "0.5 ms", false, "the walk has no leash");
  game::RopeLead& rope = *ropes.front();
  std::vector<double> steps;
  for (int step = 0; step < kSteps; ++step) {
    const auto start = Clock::now();
    rope.StepRope(engine::Time::kFrameSeconds);
    steps.push_back(SecondsSince(start));
    engine::StepFrame();
  }
  const double median = Median(steps) * 1e3;
  const double longest = *std::ranges::max_element(steps) * 1e3;
  Report("the leash's step", Figure("%.3f ms", median), "0.5 ms", median <= 0.5,
         Figure("%.0f bodies", static_cast<double>(rope.EndEdgeIndex() - rope.StartEdgeIndex() + 1)) +
             Figure(", the longest step %.3f ms", longest));
}

// The first day, every frame drawn.

struct FrameLog {
  std::vector<double> uncovered;
  int covered = 0;
  int beforeFirstScreen = 0;  ///< The launch, which has a budget of its own.
  /// The longest frames, the longest first, each with where it was.
  std::vector<std::pair<double, std::string>> worst;
  Clock::time_point start;
};
/// The longest frames that the first day's line names.
constexpr std::size_t kWorstFramesNamed = 3;
FrameLog firstDay;

void StepDrawAndLog() {
  const auto start = Clock::now();
  if (firstDay.uncovered.empty() && firstDay.covered == 0 && firstDay.beforeFirstScreen == 0) firstDay.start = start;
  StepAndDraw();
  const double seconds = SecondsSince(start);
  if (firstDay.uncovered.empty() && playtest::VisibleTexts().empty()) {
    ++firstDay.beforeFirstScreen;
    return;
  }
  if (UnderLoadingScreen()) {
    ++firstDay.covered;
    return;
  }
  firstDay.uncovered.push_back(seconds);
  auto& worst = firstDay.worst;
  if (worst.size() < kWorstFramesNamed || seconds > worst.back().first) {
    const std::string place = Figure("at %.0f s: ", SecondsSince(firstDay.start)) + WhatIsShown();
    worst.emplace(std::ranges::upper_bound(worst, seconds, std::greater{}, &std::pair<double, std::string>::first),
                  seconds, place);
    if (worst.size() > kWorstFramesNamed) worst.pop_back();
  }
}

void ReportFirstDay(const char* what) {
  const double median = Median(firstDay.uncovered);
  const double worst = firstDay.worst.empty() ? 0 : firstDay.worst.front().first;
  std::string places;
  for (const auto& [seconds, place] : firstDay.worst) places += Figure("; %.0f ms ", seconds * 1e3) + place;
  Report(what, Figure("%.1f x", worst / median), "<= 3", worst <= 3 * median,
         Figure("%.0f ms", worst * 1e3) + Figure(" against %.1f ms", median * 1e3) +
             Figure(" over %.0f frames", static_cast<double>(firstDay.uncovered.size())) +
             Figure(" (%.0f under loading screens,", firstDay.covered) +
             Figure(" %.0f before the first screen)", firstDay.beforeFirstScreen) + places);
}

// From the launch to the first logo, in a process of its own.

Clock::time_point firstLogo;

void StepDrawAndLookForTheLogo() {
  StepAndDraw();
  if (firstLogo == Clock::time_point() && !playtest::Find(*playtest::Target::Parse("/Makers")).empty()) {
    firstLogo = Clock::now();
  }
}

void TimeLaunch(const std::string& program, const std::string& dataFolder, const char* what) {
  const auto start = Clock::now();
  const std::string since = std::to_string(start.time_since_epoch().count());
  const pid_t child = fork();
  if (child == 0) {
    execl(program.c_str(), program.c_str(), "--launch", since.c_str(), dataFolder.c_str(), what, nullptr);
    std::_Exit(EXIT_FAILURE);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

// Memory, over changes between the room, the outings and the shops.

/// Rounds of the hundred changes, each in a game of its own; the median counts.
constexpr int kMemoryRounds = 3;

/// What a round found, sent whole through a pipe from the game's process.
struct MemoryRound {
  double highest = 0;  ///< Megabytes, the most that was ever resident.
  double before = 0, after = 0;
  double mostAfterAFrame = 0;
  char where[200] = {};
};

struct MemoryWatch {
  int figures = -1;  ///< Where the round's figures go.
  MemoryRound round;
  int frameCount = 0;
} memoryWatch;

void StepAndSometimesDraw() {
  // Sounds are decoded as they play; here the mix goes nowhere, but it is made as for a sound device.
  if (memoryWatch.frameCount == 0) engine::Mixer::SetCapturing(true);
  std::ignore = engine::Mixer::TakeCaptured();
  const bool drawn = ++memoryWatch.frameCount % kFramesPerDrawing == 0;
  drawn ? StepAndDraw() : engine::StepFrame();
  // Every frame, since the most is often reached while something loads, between two drawings.
  if (const double resident = Megabytes(ReadStatus("VmRSS:")); resident > memoryWatch.round.mostAfterAFrame) {
    memoryWatch.round.mostAfterAFrame = resident;
    const std::string where =
        Figure("frame %.0f", memoryWatch.frameCount) + (drawn ? ", drawn: " : ": ") + WhatIsShown();
    std::snprintf(memoryWatch.round.where, sizeof memoryWatch.round.where, "%s", where.c_str());
  }
}

void MeasureMemory(const std::string& mark) {
  MemoryRound& round = memoryWatch.round;
  if (mark == "before") {
    round.before = Megabytes(ReadStatus("VmRSS:"));
    return;
  }
  round.after = Megabytes(ReadStatus("VmRSS:"));
  round.highest = Megabytes(ReadStatus("VmHWM:"));
  if (write(memoryWatch.figures, &round, sizeof round) != sizeof round) std::perror("bench");
}

double Growth(const MemoryRound& round) { return 100 * (round.after / round.before - 1); }

/// Plays the rounds side by side, each in a process of its own, and prints their medians.
void MeasureMemoryRounds(const std::function<std::string(const std::string&)>& copyOfHome) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::perror("bench");
  memoryWatch.figures = pipeEnds[1];
  std::vector<pid_t> players;
  for (int round = 1; round <= kMemoryRounds; ++round) {
    const std::string home = copyOfHome(Figure("memory%.0f", round));
    if (const pid_t player = fork(); player == 0) {
      close(pipeEnds[0]);
      playtest::RunSettings settings{.frame = StepAndSometimesDraw};
      settings.onEcho = [](Player&, const std::string& mark) { MeasureMemory(mark); };
      std::_Exit(Play("memory", home, kAfterAFortnight, settings) ? EXIT_SUCCESS : EXIT_FAILURE);
    } else if (player > 0) {
      players.push_back(player);
    }
  }
  close(pipeEnds[1]);
  std::vector<MemoryRound> rounds;
  for (MemoryRound round; read(pipeEnds[0], &round, sizeof round) == sizeof round;) rounds.push_back(round);
  close(pipeEnds[0]);
  for (const pid_t player : players) waitpid(player, nullptr, 0);
  if (rounds.empty()) return Report("resident memory, highest", "none", "< 400 MB", false, "no round finished");

  std::ranges::sort(rounds, {}, &MemoryRound::highest);
  const MemoryRound& median = rounds[rounds.size() / 2];
  std::string highest = "rounds", growths = "rounds";
  for (const MemoryRound& round : rounds) {
    highest += Figure(" %.0f", round.highest);
    growths += Figure(" %.1f", Growth(round));
  }
  Report("resident memory, highest, median of rounds", Figure("%.0f MB", median.highest), "< 400 MB",
         median.highest < 400,
         highest + Figure(" MB; in the median, %.0f MB", median.before) +
             Figure(" in the room before the changes, %.0f MB after; ", median.after) +
             Figure("the most after a frame, %.0f MB, at ", median.mostAfterAFrame) + median.where);
  std::vector<double> growth;
  for (const MemoryRound& round : rounds) growth.push_back(Growth(round));
  const double medianGrowth = Median(growth);
  Report("its growth over 100 changes of scene", Figure("%.1f %%", medianGrowth), "< 5 %", medianGrowth < 5,
         growths + " %");
}

/// Other programs on the machine slow the software renderer down, and a quad less than a scene.
void PrintLoad() {
  double load[3] = {};
  const char* threads = std::getenv("LP_NUM_THREADS");
  if (getloadavg(load, 3) == 3) {
    std::printf("  (the machine's load: %.1f over the last minute; the renderer draws on %s threads)\n", load[0],
                threads ? threads : "all its");
  }
}

}  // namespace

int ProbeLaunch(const char* since, const std::string& dataFolder, const std::string& what) {
  const Clock::time_point start{Clock::duration(std::strtoll(since, nullptr, 10))};
  playtest::RunSettings settings;
  settings.lockstep = false;
  settings.frame = StepDrawAndLookForTheLogo;
  settings.onEcho = [&](Player&, const std::string&) {
    const double seconds = std::chrono::duration<double>(firstLogo - start).count();
    Report(what.c_str(), Figure("%.2f s", seconds), "< 2 s", seconds < 2);
  };
  return Play("launch", dataFolder, kAfterAFortnight, settings) ? EXIT_SUCCESS : EXIT_FAILURE;
}

namespace {

/// The home of the feather journey, written by the same set-up, with the game's own save code.
bool WriteCatsHome(const std::string& program, const std::string& folder) {
  const std::string tests = std::filesystem::path(program).parent_path() / "tests";
  const std::string command = engine::Format(
      "JOURNEY_HOME='{0}' '{1}' --gtest_filter=JourneyHomes.ACatsHomeHoldsTheCatAndAWornWand > /dev/null", folder,
      tests);
  if (std::system(command.c_str()) == 0) return true;
  std::printf("  %-44s the cat's home could not be written by %s\n", "feather", tests.c_str());
  return false;
}

}  // namespace

void RunBudgets(const std::string& program, const std::string& madeHome, const std::string& only) {
  const std::vector<std::string_view> words = engine::Split(only, ',');
  const auto wanted = [&](std::string_view name) {
    return std::ranges::any_of(words, [&](std::string_view word) { return engine::Contains(name, word); });
  };
  std::string root = "/tmp/trellowin-budgets-XXXXXX";
  if (!mkdtemp(root.data())) return;
  const std::string home = madeHome.empty() ? root + "/home" : madeHome;
  const std::string bundles = built::BundlesFolder();
  const auto copyOfHome = [&](const std::string& name) {
    std::filesystem::copy(home, root + "/" + name, std::filesystem::copy_options::recursive);
    return root + "/" + name;
  };
  std::printf("Budgets: drawn at %d x %d with the default settings, in full-screen textured quads drawn beside them\n",
              kWidth, kHeight);
  PrintLoad();
  const double baked = Megabytes(FolderSize(bundles));
  Report("baked content", Figure("%.0f MB", baked), "< 150 MB", baked < 150,
         Figure("of which %.0f MB packaged", Megabytes(FolderSize(bundles + "/../packaged"))));

  // The matcher needs no home, and is timed before the machine is busy with one.
  if (wanted("voice")) ReportVoiceMatching(root + "/voice");

  if (!engine::files::Exists(home + "/SaveData/0.save")) {
    const auto made = Clock::now();
    if (!Play("home", home, kFirstMorning, {})) return;
    std::printf("  (a fortnight's home, with a slide and a dressed puppy, was played in %.0f s)\n", SecondsSince(made));
  }

  if (wanted("launch")) TimeLaunch(program, copyOfHome("launch"), "launch to the first logo");

  playtest::RunSettings firstDaySettings{.lockstep = false, .frame = StepDrawAndLog};
  const auto reportFirstDay = [](const char* what) {
    return [what](Player&, const std::string&) { ReportFirstDay(what); };
  };
  if (wanted("first_day")) {
    firstDaySettings.onEcho = reportFirstDay("first day, worst frame against the median");
    Play("first_day", root + "/first_day", kFirstMorning, firstDaySettings);
    // As on a machine that has never run the game: the driver keeps none of the programs that it builds, and builds
    // each as it is first drawn.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    firstDaySettings.onEcho = reportFirstDay("  on a machine new to the game");
    Play("first_day", root + "/first_day_new_machine", kFirstMorning, firstDaySettings);
    unsetenv("MESA_SHADER_CACHE_DISABLE");
  }

  struct Scene {
    const char* script;
    const char* what;
    double budget;
    double frameBudget = 0;    ///< Seconds, for a scene that must be drawn 60 times a second.
    bool isNewPlayer = false;  ///< Played from an empty data folder on the first morning, instead of in the home.
    bool isCatsHome = false;  ///< Played in a cat's home, which the kennel never makes: the journeys' set-up writes it.
    const char* withoutDrawing = nullptr;  ///< The line of a scene that is also stepped without drawing.
    const char* allocations = nullptr;     ///< The line of the heap allocations of its median frame, then.
  };
  constexpr double kSixtyASecond = 1.0 / 60;
  for (const Scene& scene :
       {Scene{"room", "furnished room, dressed puppy, the menu", 6, kSixtyASecond, false, false,
              "room without drawing, against real time", "room's median frame, heap allocations"},
        Scene{"touch", "stroking close-up", 9, kSixtyASecond},
        Scene{"toy_play", "toy play: room, puppy, toy in flight, menu", 7}, Scene{"kennel", "kennel", 8, kSixtyASecond},
        Scene{"title", "a new player's title", 8, kSixtyASecond, true}, Scene{"food_shop", "food shop", 7},
        Scene{"clothes_shop", "clothes shop", 7},
        Scene{"walk", "walk: pet, leash, points, screen", 8, 0, false, false, "walk without drawing, against real time",
              "walk's median frame, heap allocations"},
        Scene{"disc_play", "disc play: field, puppy, disc in flight, menu", 8, 0, false, false,
              "disc play without drawing, against real time", "disc play's median frame, heap allocations"},
        Scene{"disc_competition", "disc competition: three dressed dogs, one in view, a disc, menu", 9, 0, false, false,
              "disc competition without drawing", "disc competition's median frame, heap allocations"},
        Scene{"ar", "camera mode: backdrop, puppy, shadow, screen", 9},
        Scene{"feather", "feather play: room, cat close up, wand, menu", 9, 0, false, true}}) {
    if (!wanted(scene.script)) continue;
    playtest::RunSettings settings;
    AroundAVideo aroundAVideo;
    // From its measure on, the camera mode draws every frame, paced as the game's window paces them, since a video's
    // detail follows the frames that the game draws before and while it records, and its encoder works in the time
    // between them.
    bool drawsEveryFrame = false;
    if (std::string_view(scene.script) == "ar") {
      settings.frame = [&drawsEveryFrame] {
        if (!drawsEveryFrame) return engine::PlayFrame();
        std::ignore = PacedFrame();
      };
    }
    settings.onEcho = [&](Player&, const std::string& mark) {
      if (mark == "recording") return MeasureRecording(aroundAVideo);
      if (mark == "after") return ReportAroundAVideo(aroundAVideo);
      MeasureDrawing(scene.what, scene.budget, scene.frameBudget);
      if (std::string_view(scene.script) == "ar") {
        aroundAVideo.before = PacedFrames(kFramesAroundAVideo);
        drawsEveryFrame = true;
      }
      if (scene.withoutDrawing) MeasureWithoutDrawing(scene.withoutDrawing, scene.allocations);
      if (std::string_view(scene.script) == "walk") MeasureRopeStep();
    };
    if (scene.isNewPlayer) {
      Play(scene.script, root + "/" + scene.script, kFirstMorning, settings);
    } else if (scene.isCatsHome) {
      const std::string catsHome = root + "/" + scene.script;
      if (WriteCatsHome(program, catsHome)) Play(scene.script, catsHome, kCatsHomeDay, settings);
    } else {
      Play(scene.script, copyOfHome(scene.script), kAfterAFortnight, settings);
    }
  }

  if (wanted("memory")) MeasureMemoryRounds(copyOfHome);

  PrintLoad();
  std::ignore = engine::files::Remove(root);
}

}  // namespace bench
