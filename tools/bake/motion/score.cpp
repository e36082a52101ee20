/*
 * Parses motion text into the named poses and clips of a ScoreBook. Read cuts the text into lines
 * and gives each to a Reader, which keeps a pointer to the pose or clip that is open. A heading
 * closes whatever was open, and the lines below it add to the new one. The parsing methods share
 * one Words cursor by reference and take from its front what they understand, so a word that is
 * left over is an error. The first problem ends the reading.
 */
#include "bake/motion/score.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "bake/motion/take.h"
#include "engine/core/format.h"

namespace bake {
namespace {

constexpr std::string_view kNeutralPose = "neutral";

/// The words of one line, taken from the front.
class Words {
 public:
  explicit Words(std::string_view line) : _rest(line.substr(0, line.find('#'))) {}

  // Drops the gaps in front, so it changes `_rest`, yet calling it again gives the same word. With
  // only gaps left the search finds nothing, and the min keeps the cut within the text.
  std::string_view Peek() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kGaps), _rest.size()));
    return _rest.substr(0, _rest.find_first_of(kGaps));
  }
  std::string_view Take() {
    const std::string_view word = Peek();
    _rest.remove_prefix(word.size());
    return word;
  }
  // Takes the word only if it matches, so callers can try one keyword after another.
  bool Take(std::string_view word) { return Peek() == word && !Take().empty(); }
  // The whole word must be a number: "2s" is refused and stays in place, for the caller to try as
  // something else.
  std::optional<float> TakeNumber() {
    const std::string_view word = Peek();
    float number = 0;
    if (word.empty() || std::from_chars(word.begin(), word.end(), number).ptr != word.end()) return std::nullopt;
    Take();
    return number;
  }
  bool AtEnd() { return Peek().empty(); }

 private:
  static constexpr std::string_view kGaps = " \t\r,";
  std::string_view _rest;
};

}  // namespace

/// Reads one file line by line, and remembers the first thing that is wrong with it.
class ScoreBook::Reader {
 public:
  explicit Reader(ScoreBook& book) : _book(book) {}

  const std::string& Problem() const { return _problem; }

  void ReadLine(Words words) {
    if (words.AtEnd()) return;
    if (words.Take("pose")) {
      BeginPose(words);
    } else if (words.Take("clip")) {
      BeginClip(words);
    } else if (words.Take("copy")) {
      CopyClip(words);
    } else if (_pose) {
      ReadSettings(words, *_pose);
    } else if (_score) {
      ReadClipLine(words);
    }
    // Also catches a line that stands before any heading. If a branch has failed already, Fail
    // keeps that earlier and more precise message.
    if (!words.AtEnd()) Fail(engine::Format("\"{0}\" is not expected here", words.Peek()));
  }

  /// Closes the pose or clip that is open. A clip ends in the pose of its heading unless it keys its last moment.
  void Finish() {
    // The heading has always made a key at 0, so back() exists. A clip of 2 seconds with no other
    // keys gets its second one here, at 2.
    if (_score && _score->keys.back().time < _score->length) AddKey(_score->length, _endPose);
    _pose = nullptr;
    _score = nullptr;
  }

 private:
  void Fail(std::string problem) {
    if (_problem.empty()) _problem = std::move(problem);
  }

  float Number(Words& words) {
    const std::optional<float> number = words.TakeNumber();
    if (!number) Fail(engine::Format("a number is expected in place of \"{0}\"", words.Peek()));
    return number.value_or(0);
  }

  void BeginPose(Words& words) {
    Finish();
    const auto [pose, isNew] = _book._poses.try_emplace(std::string(words.Take()));
    // ReadSettings looks for controls before poses, so a pose named like a control could never be
    // reached.
    if (!isNew || FindControls(pose->first)) Fail(engine::Format("the name \"{0}\" is taken", pose->first));
    _pose = &pose->second;
    ReadSettings(words, *_pose);
  }

  // Takes the score by value: CopyClip passes one that lives in `_scores`, which may move when it
  // grows. The reference returned holds only until the next clip is added.
  Score& AddScore(std::string_view name, Score score) {
    if (_book.Find(name)) Fail(engine::Format("there is a clip \"{0}\" already", name));
    score.name = name;
    return _book._scores.emplace_back(std::move(score));
  }

  void BeginClip(Words& words) {
    Finish();
    _score = &AddScore(words.Take(), {});
    _score->length = Number(words);
    if (_score->length <= 0) Fail("a clip must last longer than 0 seconds");
    // The flags are read in this order only. One that comes too late falls through to
    // ReadSettings, which takes it for a pose or control.
    _score->loop = words.Take("loop");
    _score->additive = words.Take("additive");
    _score->generator = words.Take("generator");
    _endPose.clear();
    ReadSettings(words, _endPose);
    AddKey(0, _endPose);
    // Without ">" the settings of the first key stay in `_endPose`, and the clip ends as it began.
    if (words.Take(">")) {
      _endPose.clear();
      ReadSettings(words, _endPose);
    }
  }

  void CopyClip(Words& words) {
    Finish();
    const std::string_view name = words.Take();
    const Score* original = words.Take("of") ? _book.Find(words.Take()) : nullptr;
    if (!original) return Fail("\"copy NAME of CLIP\" needs a clip that stands before it");
    Score& copy = AddScore(name, *original);
    if (words.Take("mirrored")) copy.mirrored = !copy.mirrored;
    std::vector<Setting> settings;
    ReadSettings(words, settings);
    // The first and last keys keep their poses, so the copy still joins the same neighbours. Of
    // four keys the second and third change; of two, none.
    for (size_t key = 1; key + 1 < copy.keys.size(); ++key) Apply(settings, copy.keys[key].pose);
  }

  void ReadClipLine(Words& words) {
    if (const std::optional<float> time = words.TakeNumber()) {
      // The heading's key stands at 0, so the first time written here must be greater. A key right
      // at the clip's length is allowed, and then Finish adds none.
      if (*time <= _score->keys.back().time || *time > _score->length) Fail("keys must rise in time, within the clip");
      std::vector<Setting> settings;
      ReadSettings(words, settings);
      AddKey(*time, settings);
    } else if (words.Peek() == "wave" || words.Peek() == "pulse") {
      ReadWave(words);
    } else if (words.Take("steps")) {
      _score->steps.cycles = Number(words);
      _score->steps.during = ReadSpan(words);
    } else if (words.Take("event")) {
      const float time = Number(words);
      const std::string function(words.Take());
      _score->events.push_back({time, function, std::string(words.Take()), std::string(kEventReceiver)});
    } else if (words.Take("world")) {
      _score->worldHeight = words.Take("height");
      _score->worldRange = words.Take("range");
    } else if (words.Take("sizes")) {
      while (const std::optional<float> size = words.TakeNumber()) _score->sizes.push_back(*size);
    } else if (words.Take("ground")) {
      while (const std::optional<float> distance = words.TakeNumber()) {
        _score->ground.emplace_back(*distance, Number(words));
      }
    }
  }

  Span ReadSpan(Words& words) {
    // WaveValue recognises a span as long as the clip and lets such a wave run through the join of
    // a loop.
    if (!words.Take("during")) return {0, _score->length};
    const float from = Number(words);
    return {from, Number(words)};
  }

  void ReadWave(Words& words) {
    const bool pulses = words.Take() == "pulse";
    const std::string_view name = words.Take();
    const std::optional<ControlGroup> group = FindControls(name);
    if (!group || group->size != 1) return Fail(engine::Format("\"{0}\" is not a single control", name));
    const float amplitude = Number(words);
    const float cycles = Number(words);
    const float phase = words.Take("phase") ? Number(words) : 0;
    const Span during = ReadSpan(words);
    // A control that each paw has gets one wave per paw, all with the same phase.
    for (int copy = 0; copy < group->copies; ++copy) {
      _score->waves.push_back({CopyOf(*group, copy), amplitude, cycles, phase, during, pulses});
    }
  }

  static Control CopyOf(const ControlGroup& group, int copy) {
    // The controls of one paw stand together, so the same control of the next paw lies Paw::Count
    // further on.
    return group.first + copy * static_cast<int>(Paw::Count);
  }

  /// Reads pose names and controls with their values, up to the end of the line or a ">".
  void ReadSettings(Words& words, std::vector<Setting>& settings) {
    while (!words.AtEnd() && words.Peek() != ">") {
      std::string_view word = words.Take();
      const bool relative = word.ends_with('+');
      if (relative) word.remove_suffix(1);

      if (word == kNeutralPose) {
        // Where the pet has got to is no part of its pose.
        for (auto control = Control::BodyX; control != Control::Count; control = control + 1) {
          // A setting to 0. Whatever follows on the line is applied later and so wins over it.
          settings.push_back({control});
        }
      } else if (const std::optional<ControlGroup> group = FindControls(word)) {
        ReadValues(words, *group, relative, settings);
      } else if (const auto pose = _book._poses.find(word); pose != _book._poses.end() && &pose->second != &settings) {
        // The settings are copied in, so the pose must have been read before. The open pose is in
        // the map already, and the last test stops it from being inserted into itself.
        settings.insert(settings.end(), pose->second.begin(), pose->second.end());
      } else {
        Fail(engine::Format("\"{0}\" is neither a pose nor a control", word));
      }
    }
  }

  void ReadValues(Words& words, const ControlGroup& group, bool relative, std::vector<Setting>& settings) {
    // Only the first value is required, and "_" leaves a member as it is. For a group of three, "_
    // 5" sets the second and leaves the others alone.
    for (int member = 0; member < group.size; ++member) {
      if (words.Take("_")) continue;
      const std::optional<float> value = member == 0 ? Number(words) : words.TakeNumber();
      if (!value) return;
      for (int copy = 0; copy < group.copies; ++copy) {
        settings.push_back({CopyOf(group, copy) + member, *value, relative});
      }
    }
  }

  /// A key starts from the one before it.
  void AddKey(float time, const std::vector<Setting>& settings) {
    // Every key holds a full pose, so controls that a line leaves out keep their value. After a
    // key with 3, a relative 2 gives 5.
    Controls pose = _score->keys.empty() ? Controls{} : _score->keys.back().pose;
    Apply(settings, pose);
    _score->keys.push_back({time, pose});
  }

  static void Apply(const std::vector<Setting>& settings, Controls& pose) {
    for (const Setting& setting : settings) {
      pose[setting.control] = setting.value + (setting.relative ? pose[setting.control] : 0);
    }
  }

  ScoreBook& _book;
  std::vector<Setting>* _pose = nullptr;
  // Points into a vector that may move when it grows. Finish clears it before another clip is
  // added.
  Score* _score = nullptr;
  std::vector<Setting> _endPose;
  std::string _problem;
};

engine::Result<> ScoreBook::Read(std::string_view fileName, std::string_view text) {
  Reader reader(*this);
  for (int line = 1; !text.empty(); ++line) {
    const size_t end = std::min(text.find('\n'), text.size());
    reader.ReadLine(Words(text.substr(0, end)));
    if (!reader.Problem().empty())
      return engine::Error{engine::Format("{0}:{1}: {2}", fileName, line, reader.Problem())};
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  // No heading follows the last clip, so it gets its closing key here.
  reader.Finish();
  return {};
}

// The pointer is good only until another clip is added.
const Score* ScoreBook::Find(std::string_view name) const {
  const auto score = std::ranges::find(_scores, name, &Score::name);
  return score == _scores.end() ? nullptr : &*score;
}

}  // namespace bake
