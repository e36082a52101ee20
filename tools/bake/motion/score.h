#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/motion/controls.h"
#include "engine/animation/clip.h"
#include "engine/core/result.h"

namespace bake {

/// A stretch of a clip, in seconds.
struct Span {
  float from = 0;
  float to = 0;

  float Length() const { return to - from; }
};

struct KeyPose {
  float time = 0;
  Controls pose;
};

/// An oscillation that is added to one control.
struct Wave {
  Control control;
  float amplitude = 0;
  float cycles = 0;  ///< Within `during`.
  float phase = 0;   ///< Share of a cycle by which it lags.
  Span during;
  bool pulses = false;  ///< Rests for half of each cycle instead of swinging the other way.
};

/// A run of footfalls, in the pattern that the controls `gait` and `beats` give.
struct Steps {
  float cycles = 0;
  Span during;
};

/// One clip as it is written down, for no breed in particular.
struct Score {
  std::string name;
  float length = 0;
  bool loop = false;
  bool additive = false;  ///< Stored as its difference from standing at ease.
  bool mirrored = false;
  bool generator = false;    ///< Not a clip itself: the gaits and jumps are made from it.
  bool worldHeight = false;  ///< The height of `travel` is that of furniture, whatever the pet's size.
  bool worldRange = false;   ///< And so is its distance.
  std::vector<float> sizes;  ///< One clip is made for each; without any, one for the breed's own size.
  std::vector<KeyPose> keys;
  std::vector<Wave> waves;
  Steps steps;
  std::vector<engine::Vec2> ground;  ///< Distance and height along a ramp, in the world's centimetres.
  std::vector<engine::ClipEvent> events;
};

/// The poses and clips of the `.motion` files.
class ScoreBook {
 public:
  /// Adds one file, which may use the poses and clips of those read before. An error names `fileName` and the line.
  engine::Result<> Read(std::string_view fileName, std::string_view text);

  const std::vector<Score>& Scores() const { return _scores; }
  const Score* Find(std::string_view name) const;

 private:
  class Reader;

  /// One control set to a value, or changed by it.
  struct Setting {
    Control control;
    float value = 0;
    bool relative = false;
  };

  std::map<std::string, std::vector<Setting>, std::less<>> _poses;
  std::vector<Score> _scores;
};

}  // namespace bake
