#pragma once

#include <span>

#include "engine/animation/clip.h"

namespace engine {

/// Maps progress 0..1 through the curve. The back and elastic curves overshoot.
float Ease(Easing easing, float progress);

/// The point of the clip, 0..1, that a normalised time shows: a loop wraps and any other clip holds its end.
float PhaseOf(const Clip& clip, double normalizedTime);

/// `keys` must not be empty.
Vec4 SampleKeys(std::span<const PropertyKey> keys, float seconds);

/// How far the clip carries its root between two normalised times, seen from the root at the first.
RootSample RootTravel(const Clip& clip, double from, double to);

/// The two neighbours of a phase among `count` evenly spread samples.
struct SampleSpan {
  std::size_t first = 0;
  std::size_t second = 0;
  float mix = 0;

  SampleSpan(std::size_t count, float phase) {
    if (count < 2) return;
    const float place = phase * static_cast<float>(count - 1);
    first = glm::min(static_cast<std::size_t>(static_cast<int>(place)), count - 2);
    second = first + 1;
    mix = place - static_cast<float>(static_cast<int>(first));
  }
};

}  // namespace engine
