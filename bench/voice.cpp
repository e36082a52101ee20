/*
 * Speaks words into a sound file, records them through the microphone that hears that file, and
 * measures how the game's matcher copes with them. ReportVoiceMatching first trains one recording
 * per word, then uses that set three times: to time passes on the worker, to time the main loop's
 * frames during a pass, and to tabulate which word other voices are taken for. A word's place in
 * kWords ties it all together, since its action number is that place plus one.
 */
#include "voice.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/platform/microphone.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/node.h"
#include "game/care/voice/analysis/voice_analizer.h"
#include "game/care/voice/input/voice_input_manager.h"
#include "game/save/voice/voice_data.h"
#include "playtest/speech.h"

namespace bench {
namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

constexpr int kRate = 44'100;
constexpr int kSeconds = 5;
constexpr float kFrame = 1.0f / 60;
constexpr float kPlayersNoise = 0.1f;  ///< The threshold that a new player's slider gives.

// One word for each trick that can be taught.
constexpr const char* kWords[] = {"sit",     "paw",     "spin",  "down",   "roll over", "shake",     "beg",
                                  "speak",   "stretch", "bow",   "sneeze", "stamp",     "sniff",     "yawn",
                                  "scratch", "lick",    "groom", "lie",    "belly",     "nap",       "sleep",
                                  "touch",   "tilt",    "bark",  "growl",  "wave",      "high five", "left",
                                  "right",   "turn",    "stay",  "come",   "play dead", "dance"};
// The table takes this many words from the start of kWords, both as the trained set and as the
// words spoken.
constexpr int kConfusionWords = 10;

const playtest::Speaker kTrainer{"en-us", 160};
const playtest::Speaker kOthers[] = {{"en-gb", 160}, {"en-us", 110}, {"en-us+f3", 190}};
constexpr const char* kOtherNames[] = {"British", "slow", "higher, fast"};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The budget is only printed; the caller compares the figure with it and passes the outcome in
// `holds`, so the two have to be changed together.
void Row(const char* what, const std::string& figure, const char* budget, bool holds, const std::string& detail = "") {
  std::printf("  %-44s %12s   %-10s %-6s %s\n", what, figure.c_str(), budget, holds ? "ok" : "OVER", detail.c_str());
  std::fflush(stdout);
}

std::string Ms(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", ms);
  return text;
}

/// What the microphone records while `speaker` says `word` a tenth of a second after it starts: five seconds,
/// normalised as the game does.
std::optional<std::vector<float>> Record(const std::string& air, const playtest::Speaker& speaker, const char* word) {
  if (!engine::Microphone::Start("", kSeconds, kRate)) return std::nullopt;
  // Six frames of a sixtieth of a second make the tenth of a second of silence before the word.
  for (int frame = 0; frame < 6; ++frame) engine::Microphone::Step(kFrame);
  if (!playtest::Speak(speaker, word, air)) return std::nullopt;
  while (engine::Microphone::IsRecording()) engine::Microphone::Step(kFrame);
  engine::Microphone::End();
  std::vector<float> recording = engine::Microphone::Samples();
  // The same noise level goes into the request's thresholds in RequestFor.
  CVoiceInputManager::Normalise(recording, kPlayersNoise);
  return recording;
}

// Copies as many samples as the saved form holds, from the start of the recording, which must be
// at least that long; the rest is dropped.
StoredSample Stored(const std::vector<float>& recording) {
  auto samples = std::make_shared<VoiceSaveData::Samples>();
  std::copy_n(recording.begin(), samples->size(), samples->begin());
  return {samples, static_cast<int>(samples->size())};
}

MatchingRequest RequestFor(std::shared_ptr<const std::vector<float>> recording,
                           const std::vector<std::vector<float>>& trained, int count) {
  MatchingRequest request{.currentSample = std::move(recording), .thresholds = {.noise = kPlayersNoise}};
  // Actions count from 1, so trained[0], "sit", is stored under action 1. `count` must not exceed
  // the number of trained words.
  for (int i = 0; i < count; ++i) request.analyzeSamples[static_cast<EActions>(i + 1)] = Stored(trained[i]);
  return request;
}

/// The wall time of one pass on the worker, from the request to the done flag.
double TimePass(const MatchingRequest& request) {
  VoiceMatchingWorker worker;
  // The clock starts after the worker is made, so its construction is not counted. The polling
  // below can add a tenth of a millisecond or a little more.
  const auto start = Clock::now();
  if (!worker.Request(request)) return -1;
  while (!worker.IsAnalyzeOver()) std::this_thread::sleep_for(std::chrono::microseconds(100));
  return MsSince(start);
}

/// The main loop's frames, as the game runs them, while the analyser answers a command.
void TimeFrames(const std::vector<std::vector<float>>& trained, const std::vector<float>& spoken) {
  VoiceData::Init();
  for (std::size_t i = 0; i < trained.size(); ++i) {
    VoiceSaveData stored;
    stored.SetData(0, trained[i]);
    VoiceData::AddVoiceData(static_cast<EActions>(i + 1), stored);
  }
  engine::Node& node = engine::Node::Create("VoiceRecognitionStatic");
  node.Add<CVoiceAnalizer>().NoiseAdjust(kPlayersNoise);
  // The worst of sixty frames before anything is asked. It is printed beside the result, to show
  // how much of the worst frame is there without a pass.
  double idle = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const auto start = Clock::now();
    engine::StepFrame();
    idle = std::max(idle, MsSince(start));
  }
  bool answered = false;
  double worst = 0;
  int frames = 0;
  const auto recording = std::make_shared<const std::vector<float>>(spoken);
  const auto asked = Clock::now();
  if (!CVoiceAnalizer::RecognizeVoice(recording, node.Bind([&answered](EActions) { answered = true; }))) return;
  // The request itself runs on the main thread, so its time is the first candidate for the worst
  // frame.
  worst = MsSince(asked);
  const auto passStart = Clock::now();
  // Gives up after ten seconds. `answered` is then still false, and the row says OVER however
  // quick the frames were.
  while (!answered && MsSince(passStart) < 10'000) {
    const auto start = Clock::now();
    engine::StepFrame();
    worst = std::max(worst, MsSince(start));
    ++frames;
    // The game's frames are a sixtieth of a second apart; the worker has the time between them.
    std::this_thread::sleep_until(start + std::chrono::microseconds(16'667));
  }
  Row("voice: main loop's worst frame during a pass", Ms(worst), "<= 2 ms", answered && worst <= 2,
      "the analyser alone in the world: " + Ms(idle) + " at most when idle, " + std::to_string(frames) +
          " frames to the answer");
  engine::DestroyImmediate(node);
}

/// The trick that the game would take for the best score: at once from 0.3, by lottery from 0.15, else none.
std::string Verdict(const std::vector<AnalyzeResult>& results) {
  // Looks at the first result alone, which is taken to be the best. For "sit", a rate of 0.41
  // gives "sit 0.41", 0.22 gives "sit? 0.22" and 0.10 gives "-".
  if (results.empty() || results[0]._rate < 0.15f) return "-";
  const int index = static_cast<int>(results[0]._action) - 1;
  char text[48];
  std::snprintf(text, sizeof text, "%s%s %.2f", kWords[index], results[0]._rate < 0.3f ? "?" : "", results[0]._rate);
  return text;
}

}  // namespace

void ReportVoiceMatching(const std::string& folder) {
  std::filesystem::create_directories(folder);
  const std::string air = folder + "/air.wav";
  // The microphone keeps hearing this file until told otherwise, so each way out of this function
  // resets it with an empty name.
  engine::Microphone::HearFile(air);
  std::vector<std::vector<float>> trained;
  for (const char* word : kWords) {
    std::optional<std::vector<float>> recording = Record(air, kTrainer, word);
    if (!recording) {
      std::printf("  voice: espeak-ng could not say \"%s\"; the matcher's figures are left out\n", word);
      engine::Microphone::HearFile({});
      return;
    }
    trained.push_back(std::move(*recording));
  }

  // The word comes from a voice other than the trainer's, so the timed pass does not compare a
  // recording with itself.
  const std::optional<std::vector<float>> first = Record(air, kOthers[0], kWords[0]);
  if (!first) return engine::Microphone::HearFile({});
  const auto spoken = std::make_shared<const std::vector<float>>(*first);
  std::vector<double> passes;
  // Each pass has a worker of its own. Once sorted, passes[1] is the median and passes[2] the
  // slowest.
  for (int i = 0; i < 3; ++i) passes.push_back(TimePass(RequestFor(spoken, trained, std::size(kWords))));
  std::ranges::sort(passes);
  Row("voice: a recognition pass against 34 samples", Ms(passes[1]), "<= 100 ms", passes[1] <= 100,
      "on the worker; median of 3, slowest " + Ms(passes[2]));
  TimeFrames(trained, *spoken);

  std::printf("  voice: ten words trained by %s at %d words a minute, and what the best score takes them for\n",
              kTrainer.voice.c_str(), kTrainer.wordsPerMinute);
  std::printf("    %-10s", "trained");
  for (const char* name : kOtherNames) std::printf(" %-22s", name);
  std::printf("\n");
  int right = 0;
  int taken = 0;
  for (int word = 0; word < kConfusionWords; ++word) {
    std::printf("    %-10s", kWords[word]);
    for (const playtest::Speaker& other : kOthers) {
      std::optional<std::vector<float>> recording = Record(air, other, kWords[word]);
      if (!recording) recording.emplace(kRate * kSeconds, 0.0f);  // Unsaid: silence, which no word matches.
      const auto heard = std::make_shared<const std::vector<float>>(std::move(*recording));
      // Match is called directly, as nothing is timed here. Only the first ten trained words
      // compete, not all 34.
      const std::vector<AnalyzeResult> results = Match(RequestFor(heard, trained, kConfusionWords));
      const std::string verdict = Verdict(results);
      std::printf(" %-22s", verdict.c_str());
      if (verdict != "-") ++taken;
      // A right word counts even when its score leaves it to the lottery, so `right` is never more
      // than `taken`. Both are out of 30: ten words in three voices.
      if (verdict != "-" && static_cast<int>(results[0]._action) == word + 1) ++right;
    }
    std::printf("\n");
  }
  std::printf("    best score on the right word %d of %d; a trick at all %d of %d (\"?\" is left to the lottery)\n",
              right, kConfusionWords * 3, taken, kConfusionWords * 3);
  engine::Microphone::HearFile({});
}

}  // namespace bench
