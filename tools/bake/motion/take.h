#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/motion/controls.h"
#include "engine/animation/clip.h"

namespace bake {

struct Score;

/// The component that hears the events of a pet's clips.
constexpr std::string_view kEventReceiver = "AnimalController";

/// A clip as the values of the controls in every frame, before any body performs it.
struct Take {
  std::string name;
  float length = 0;  ///< Seconds.
  bool loop = false;
  bool additive = false;
  std::vector<Controls> frames;  ///< Spread evenly from the start to the end, both included.
  std::vector<engine::ClipEvent> events;

  int Intervals() const { return static_cast<int>(frames.size()) - 1; }
  float FrameSeconds() const { return length / static_cast<float>(Intervals()); }
  /// How far through the take a frame lies, from 0 to 1.
  float Progress(int frame) const { return static_cast<float>(frame) / static_cast<float>(Intervals()); }

  /// Plays the same frames in another time.
  void Retime(float seconds);
};

/// Eases between the keys of `score`, and adds its waves and the small steps by which a paw gets from key to key.
/// `size` is the scale that furniture measures must cancel. With `intervals` 0 the frame rate suits the score.
Take SampleScore(const Score& score, float size, int intervals = 0);

}  // namespace bake
