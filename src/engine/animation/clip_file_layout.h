#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/gltf_conventions.h"

/// What the writer and the reader of a clip set agree on, beyond plain glTF.
namespace engine::clip_file {

/// The node whose translation is the root motion.
inline constexpr const char* kRootNode = "RootMotion";

/// Keys of an animation's extras. `kYaw` is the accessor of the root's unwrapped yaw; `kEvents` is a list of
/// [seconds, function, argument, receiver].
inline constexpr const char* kLength = "length";
inline constexpr const char* kLoop = "loop";
inline constexpr const char* kYaw = "yaw";
inline constexpr const char* kEvents = "events";
/// How many evenly spread samples every channel of the animation stands for. A channel keeps some of them: its input
/// numbers those that it keeps, rising from 0 to the last, and the samples between follow a straight line from one
/// to the next. A channel of one sample is a constant.
inline constexpr const char* kSamples = "samples";
using SampleNumber = std::uint16_t;
inline constexpr std::size_t kMostSamples = 65535;

inline constexpr const char* kTranslation = "translation";
inline constexpr const char* kRotation = "rotation";
inline constexpr const char* kScale = "scale";

/// x, y, z and w, with `kRotationUnit` standing for 1.
using PackedRotation = std::array<std::int16_t, 4>;
inline constexpr float kRotationUnit = 32767;

/// A translation may be kept as steps between the least and the greatest value of each element, which the accessor's
/// extras give as `kFrom` and `kTo`.
using PackedPosition = std::array<std::uint16_t, 3>;
inline constexpr const char* kFrom = "from";
inline constexpr const char* kTo = "to";
inline constexpr float kPositionSteps = 65535;

/// The writer measures what it leaves out with these, so they are the reader's own.
inline Quat Unpack(const PackedRotation& packed) {
  const auto& [x, y, z, w] = packed;
  return gltf::Mirrored(glm::normalize(Quat(w, x, y, z)));
}

inline Vec3 Unpack(const PackedPosition& packed, const Vec3& from, const Vec3& to) {
  const Vec3 step = (to - from) / kPositionSteps;
  return gltf::Mirrored(from + Vec3(packed[0], packed[1], packed[2]) * step);
}

inline Vec3 Between(const Vec3& a, const Vec3& b, float mix) { return a + (b - a) * mix; }
inline float Between(float a, float b, float mix) { return a + (b - a) * mix; }
inline Quat Between(const Quat& a, const Quat& b, float mix) {
  return glm::normalize(a * (1 - mix) + b * std::copysign(mix, glm::dot(a, b)));
}

inline RootSample Between(const RootSample& a, const RootSample& b, float mix) {
  return {Between(a.position, b.position, mix), Between(a.yaw, b.yaw, mix)};
}

/// The `count` evenly spread samples of a channel that keeps `values` at the sample numbers `kept`, which rise from 0
/// to `count - 1`.
template <typename T, typename Mix>
std::vector<T> Expand(const std::vector<std::size_t>& kept, const std::vector<T>& values, std::size_t count, Mix mix) {
  std::vector<T> samples;
  samples.reserve(count);
  samples.push_back(values.front());
  for (std::size_t key = 1; key < kept.size(); ++key) {
    const float span = static_cast<float>(kept[key] - kept[key - 1]);
    for (std::size_t i = kept[key - 1] + 1; i < kept[key]; ++i) {
      samples.push_back(mix(values[key - 1], values[key], static_cast<float>(i - kept[key - 1]) / span));
    }
    samples.push_back(values[key]);
  }
  return samples;
}

}  // namespace engine::clip_file

template <>
inline constexpr engine::gltf::Layout engine::gltf::kLayout<engine::clip_file::PackedRotation>{
    TINYGLTF_COMPONENT_TYPE_SHORT, TINYGLTF_TYPE_VEC4};
template <>
inline constexpr engine::gltf::Layout engine::gltf::kLayout<engine::clip_file::PackedPosition>{
    TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC3};
template <>
inline constexpr engine::gltf::Layout engine::gltf::kLayout<engine::clip_file::SampleNumber>{
    TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR};
template <>
inline constexpr engine::gltf::Layout engine::gltf::kLayout<float>{TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR};
