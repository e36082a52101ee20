/*
 * Evaluates clips at a point in time: easing curves, phases, property keys and root motion.
 * PhaseOf turns running time into a place within the clip. RootTravel builds on it and joins the
 * stretches of a loop, so that motion continues across the seam.
 */
#include "engine/animation/sampling.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cube(float x) { return x * x * x; }

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutElastic(float t) {
  constexpr float kPeriod = 0.3f;
  constexpr float kHalvings = 10;
  // The formula alone would end near 1.0005, so the end is set to exactly 1.
  return t >= 1 ? 1 : 1 - std::exp2(-kHalvings * t) * std::cos(2 * kPi * t / kPeriod);
}

/// A fall and three rebounds, each half as long as the one before.
float OutBounce(float t) {
  // The fall takes 1 and the rebounds 1, 0.5 and 0.25. For t = 0.8, x is 2.2, then 1.2, then 0.2
  // within the second rebound, giving 1 - 0.0625 + 0.0025 = 0.94.
  constexpr float kFalls = 2.75f;
  float x = t * kFalls;
  if (x < 1) return x * x;
  x -= 1;
  float half = 0.5f;
  for (int rebound = 0; rebound < 2 && x >= 2 * half; ++rebound) {
    x -= 2 * half;
    half /= 2;
  }
  return 1 - half * half + (x - half) * (x - half);
}

RootSample RootAt(const Clip& clip, float phase) {
  const SampleSpan span(clip.root.size(), phase);
  const RootSample& a = clip.root[span.first];
  const RootSample& b = clip.root[span.second];
  return {glm::mix(a.position, b.position, span.mix), glm::mix(a.yaw, b.yaw, span.mix)};
}

/// Adds the stretch between two phases to the end of `travel`.
void Append(RootSample& travel, const Clip& clip, float fromPhase, float toPhase) {
  const RootSample from = RootAt(clip, fromPhase);
  const RootSample to = RootAt(clip, toPhase);
  // Turns the step from the clip's heading to the heading reached so far, so it must come before
  // the yaw is advanced.
  travel.position += AngleAxis(travel.yaw - from.yaw, kUp) * (to.position - from.position);
  travel.yaw += to.yaw - from.yaw;
}

}  // namespace

float Ease(Easing easing, float progress) {
  const float t = Clamp01(progress);
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::Step:
      return t < 1 ? 0.0f : 1.0f;
    case Easing::In:
      return Cube(t);
    case Easing::Out:
      return 1 - Cube(1 - t);
    case Easing::InOut:
      return t * t * (3 - 2 * t);
    case Easing::InBack:
      return InBack(t);
    case Easing::OutBack:
      return 1 - InBack(1 - t);
    case Easing::OutElastic:
      return OutElastic(t);
    case Easing::OutBounce:
      return OutBounce(t);
  }
  return t;
}

float PhaseOf(const Clip& clip, double normalizedTime) {
  // Floor also wraps negative time: -0.25 shows 0.75.
  return static_cast<float>(clip.loop ? normalizedTime - std::floor(normalizedTime)
                                      : std::clamp(normalizedTime, 0.0, 1.0));
}

Vec4 SampleKeys(std::span<const PropertyKey> keys, float seconds) {
  // Needs keys sorted by time. A key exactly at `seconds` counts as the one before, so the
  // division below has a gap above zero.
  const auto after = std::ranges::upper_bound(keys, seconds, {}, &PropertyKey::time);
  if (after == keys.begin()) return after->value;
  const PropertyKey& before = *(after - 1);
  if (after == keys.end()) return before.value;
  // The later key's easing shapes the stretch that leads to it.
  const float eased = Ease(after->easing, (seconds - before.time) / (after->time - before.time));
  return before.value + (after->value - before.value) * eased;
}

RootSample RootTravel(const Clip& clip, double from, double to) {
  RootSample travel;
  if (clip.root.empty()) return travel;
  float phase = PhaseOf(clip, from);
  if (clip.loop) {
    // From 0.75 to 2.25 there are two wraps: 0.75 to 1, 0 to 1, then 0 to 0.25. Backwards from
    // 1.25 to 0.75 it goes 0.25 to 0, then 1 to 0.75.
    const int wraps = static_cast<int>(std::floor(to) - std::floor(from));
    const float leavesAt = wraps > 0 ? 1.0f : 0.0f;
    for (int i = 0; i < std::abs(wraps); ++i) {
      Append(travel, clip, phase, leavesAt);
      phase = 1 - leavesAt;
    }
  }
  Append(travel, clip, phase, PhaseOf(clip, to));
  return travel;
}

}  // namespace engine
