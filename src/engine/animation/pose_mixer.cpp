/*
 * Blends sampled clips into a skeleton's pose by keeping weighted sums for each bone. Add samples
 * the tracks into the sums, and Override or AddDifference folds them into the pose through
 * EndLayer, which then clears them. The sums outlive each call, so a layer must be ended before
 * the next one adds to them.
 */
#include "engine/animation/pose_mixer.h"

#include <cmath>

#include "engine/animation/sampling.h"

namespace engine {
namespace {

Vec3 Sample(const std::vector<Vec3>& samples, float phase) {
  const SampleSpan span(samples.size(), phase);
  return samples[span.first] + (samples[span.second] - samples[span.first]) * span.mix;
}

/// Not normalised: neighbouring samples lie close together, and the layer's sum is normalised once.
Quat Sample(const std::vector<Quat>& samples, float phase) {
  const SampleSpan span(samples.size(), phase);
  const Quat& a = samples[span.first];
  const Quat& b = samples[span.second];
  // Takes b's sign from the dot product, so that the mix does not go the long way round when b is
  // stored as -q.
  return a * (1 - span.mix) + b * std::copysign(span.mix, glm::dot(a, b));
}

}  // namespace

// _pose and _sums are built from _rest, which works because _rest is declared first.
PoseMixer::PoseMixer(std::vector<BonePose> rest) : _rest(std::move(rest)), _pose(_rest), _sums(_rest.size()) {}

void PoseMixer::Add(const Clip& clip, std::span<const int> bones, float phase, float weight) {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i] < 0) continue;
    const BoneTrack& track = clip.bones[i];
    Sum& sum = _sums[bones[i]];
    // The 1 in w adds up the weights: clips at 0.25 and 0.5 leave w at 0.75. A channel without
    // samples claims no weight.
    if (!track.positions.empty()) sum.position += Vec4(Sample(track.positions, phase), 1) * weight;
    if (!track.rotations.empty()) sum.AddRotation(Sample(track.rotations, phase), weight);
    if (!track.scales.empty()) sum.scale += Vec4(Sample(track.scales, phase), 1) * weight;
  }
}

template <typename Apply>
void PoseMixer::EndLayer(std::span<const char> mask, Apply apply) {
  for (std::size_t bone = 0; bone < _sums.size(); ++bone) {
    Sum& sum = _sums[bone];
    if (sum.position.w == 0 && sum.scale.w == 0 && sum.rotationWeight == 0) continue;
    if (mask.empty() || mask[bone]) apply(sum, _pose[bone]);
    // Clears masked-out bones too, or their sums would leak into the next layer.
    sum = {};
  }
}

void PoseMixer::Override(std::span<const char> mask) {
  EndLayer(mask, [](Sum& sum, BonePose& pose) { sum.Resolve(pose); });
}

// Resolving against the neutral pose fades the difference by weight: scale 2 at weight 0.5 gives 2
// * 0.5 + 1 * 0.5 = 1.5.
void PoseMixer::AddDifference(std::span<const char> mask) {
  EndLayer(mask, [](Sum& sum, BonePose& pose) {
    BonePose difference;
    sum.Resolve(difference);
    pose.position += difference.position;
    pose.rotation = pose.rotation * difference.rotation;
    pose.scale *= difference.scale;
  });
}

void PoseMixer::Sum::AddRotation(const Quat& value, float weight) {
  // q and -q are the same turn; only the one on the side of the sum so far blends the short way round.
  rotation += value * (glm::dot(rotation, value) < 0 ? -weight : weight);
  rotationWeight += weight;
}

void PoseMixer::Sum::Resolve(BonePose& below) {
  below.position = Vec3(position) + below.position * (1 - position.w);
  below.scale = Vec3(scale) + below.scale * (1 - scale.w);
  // Without rotation tracks the rotation below stays exactly as it was.
  if (rotationWeight == 0) return;
  // The pose below takes the unclaimed weight, and goes through AddRotation so that its sign is
  // matched too.
  AddRotation(below.rotation, 1 - rotationWeight);
  below.rotation = glm::normalize(rotation);
}

}  // namespace engine
