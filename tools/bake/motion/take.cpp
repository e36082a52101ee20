/*
 * Turns a score into a take, a full set of control values for each frame. SampleScore works out
 * every frame from its time alone: it eases between the two keys around it, lifts stepping paws,
 * adds the waves and then sets the step cycle and the ground. Scaling and mirroring come last,
 * because they must act on the finished pose.
 */
#include "bake/motion/take.h"

#include <algorithm>
#include <cmath>

#include "bake/geometry/shaping.h"
#include "bake/motion/score.h"

namespace bake {
namespace {

constexpr float kFullTurn = glm::two_pi<float>();
constexpr float kFramesPerSecond = 30;
constexpr float kFramesPerWave = 7;
constexpr float kFramesPerStride = 20;

/// The slope of one control at a key. It is flat at a turning point, so that no curve overshoots its keys.
float SlopeAt(const Score& score, int key, int control) {
  const int last = static_cast<int>(score.keys.size()) - 1;
  if (!score.loop && (key == 0 || key == last)) return 0;
  // Wraps round, so in a loop the segment before the first key is the last one. The first and last
  // keys then get the same slope, and the join is smooth.
  const auto secant = [&](int segment) {
    const KeyPose& from = score.keys[(segment + last) % last];
    const KeyPose& to = score.keys[(segment + last) % last + 1];
    return (to.pose.values[control] - from.pose.values[control]) / (to.time - from.time);
  };
  const float before = secant(key - 1);
  const float after = secant(key);
  // The harmonic mean leans to the gentler side: slopes of 2 and 6 give 3, not 4.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// Lifts each paw that the two keys place on different spots of the ground. Diagonal pairs take turns.
void StepBetween(const Controls& from, const Controls& to, float progress, Controls& pose) {
  constexpr float kShortestStep = 0.3f;
  constexpr float kLiftPerLength = 0.45f;
  constexpr float kLowestLift = 0.6f;
  constexpr float kHighestLift = 2.2f;
  constexpr float kSwingShare = 0.65f;
  const auto distance = [&](Leg leg) {
    if (!IsPlanted(from, leg) || !IsPlanted(to, leg)) return 0.0f;
    return std::hypot(to(leg, Paw::Out) - from(leg, Paw::Out), to(leg, Paw::Forward) - from(leg, Paw::Forward));
  };
  for (const Leg leg : kLegs) {
    if (distance(leg) < kShortestStep) continue;
    const bool leads = leg == Leg::LeftFore || leg == Leg::RightHind;
    // The leading pair swings from 0 to 0.65 of the way and the other from 0.35 to 1, so they
    // overlap in the middle.
    const float swing = (progress - (leads ? 0 : 1 - kSwingShare)) / kSwingShare;
    if (swing <= 0 || swing >= 1) continue;
    const float lift = std::clamp(distance(leg) * kLiftPerLength, kLowestLift, kHighestLift);
    pose(leg, Paw::Up) += lift * std::sin(swing * kFullTurn / 2);
  }
}

Controls EaseKeys(const Score& score, float time) {
  // Stops at the last but one key, so that `key + 1` exists even at the very end. The score needs
  // at least two keys, with rising times.
  int key = 0;
  while (key + 2 < std::ssize(score.keys) && score.keys[key + 1].time <= time) ++key;
  const KeyPose& from = score.keys[key];
  const KeyPose& to = score.keys[key + 1];
  const float seconds = to.time - from.time;
  const float u = std::clamp((time - from.time) / seconds, 0.0f, 1.0f);

  Controls pose = Mix(from.pose, to.pose, Ramp(0, 1, u));
  for (int control = 0; control < kControlCount; ++control) {
    if (from.pose.values[control] == to.pose.values[control]) continue;
    // Adds the slopes as a cubic Hermite curve does. The term is 0 at both keys, so their values
    // stay exact; `seconds` turns slopes per second into slopes per segment.
    const float leaving = SlopeAt(score, key, control) * (1 - u);
    const float arriving = SlopeAt(score, key + 1, control) * u;
    pose.values[control] += (leaving - arriving) * u * (1 - u) * seconds;
  }
  StepBetween(from.pose, to.pose, u, pose);
  return pose;
}

float WaveValue(const Score& score, const Wave& wave, float time) {
  constexpr float kSwellSeconds = 0.12f;
  const Span span = wave.during;
  // Fading at the ends would make a loop pause at each join, so a wave as long as the loop keeps
  // its full strength.
  const bool endless = score.loop && span.Length() == score.length;
  const float swell =
      endless ? 1 : Ramp(span.from, span.from + kSwellSeconds, time) * Ramp(span.to, span.to - kSwellSeconds, time);
  const float swing = std::sin(kFullTurn * ((time - span.from) / span.Length() * wave.cycles - wave.phase));
  return wave.amplitude * swell * (wave.pulses ? std::max(swing, 0.0f) : swing);
}

float GroundHeight(const std::vector<engine::Vec2>& ground, float distance) {
  // Needs at least one point, in order of distance. Beyond the ends the ground stays level. The
  // point before is never further than `distance` and the one after always is, so the division
  // below cannot be by 0.
  const auto after = std::ranges::find_if(ground, [&](engine::Vec2 point) { return point.x > distance; });
  if (after == ground.begin()) return ground.front().y;
  if (after == ground.end()) return ground.back().y;
  const engine::Vec2 before = *(after - 1);
  return std::lerp(before.y, after->y, (distance - before.x) / (after->x - before.x));
}

/// Sets the pet on the line from the ground under its hind paws to the ground under its forepaws.
void FollowGround(const std::vector<engine::Vec2>& ground, float size, Controls& pose) {
  const float halfLength = 10 * size;
  const float fore = GroundHeight(ground, pose[Control::TravelZ] + halfLength);
  const float hind = GroundHeight(ground, pose[Control::TravelZ] - halfLength);
  pose[Control::TravelY] = (fore + hind) / 2;
  pose[Control::Slope] = glm::degrees(std::atan2(hind - fore, 2 * halfLength));
}

int IntervalsFor(const Score& score) {
  float rate = kFramesPerSecond;
  // A wave of 12 cycles in 2 seconds needs 7 * 12 / 2 = 42 frames a second, more than the usual
  // 30.
  for (const Wave& wave : score.waves) rate = std::max(rate, kFramesPerWave * wave.cycles / wave.during.Length());
  if (score.steps.cycles > 0) {
    rate = std::max(rate, kFramesPerStride * score.steps.cycles / score.steps.during.Length());
  }
  return static_cast<int>(std::ceil(score.length * rate));
}

}  // namespace

void Take::Retime(float seconds) {
  // Needs the old length, so the events move before it is replaced.
  for (engine::ClipEvent& event : events) event.time *= seconds / length;
  length = seconds;
}

Take SampleScore(const Score& score, float size, int intervals) {
  Take take{score.name, score.length, score.loop, score.additive, {}, score.events};
  take.frames.resize((intervals > 0 ? intervals : IntervalsFor(score)) + 1);
  for (int frame = 0; frame <= take.Intervals(); ++frame) {
    const float time = take.Progress(frame) * score.length;
    Controls pose = EaseKeys(score, time);
    for (const Wave& wave : score.waves) pose[wave.control] += WaveValue(score, wave, time);

    if (const Steps& steps = score.steps; steps.cycles > 0) {
      const float progress = (time - steps.during.from) / steps.during.Length();
      // Holds at 0 before the span and at the full count after it. With 4 cycles from 1 to 3
      // seconds, it is 1 at 1.5 seconds.
      pose[Control::StepCycle] = steps.cycles * std::clamp(progress, 0.0f, 1.0f);
    }
    if (!score.ground.empty()) FollowGround(score.ground, size, pose);
    // FollowGround reads the distance in the world's measure, so the division by size must wait
    // until it is done.
    if (score.worldHeight) pose[Control::TravelY] /= size;
    if (score.worldRange) {
      pose[Control::TravelX] /= size;
      pose[Control::TravelZ] /= size;
    }
    take.frames[frame] = score.mirrored ? Mirrored(pose) : pose;
  }
  return take;
}

}  // namespace bake
