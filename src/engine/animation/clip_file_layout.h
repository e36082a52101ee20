#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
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

/// A rotation keeps the three smallest elements of its quaternion, with the largest made positive, in steps of
/// 1 / `kSmallestUnit`, and the place of the largest (x, y, z, w) as its fourth element. None but the largest can pass
/// the square root of a half.
using PackedRotation = std::array<std::int16_t, 4>;
inline constexpr float kSmallestUnit = 32767 * glm::root_two<float>();

/// A translation may be kept as steps between the least and the greatest value of each element, which the accessor's
/// extras give as `kFrom` and `kTo`.
using PackedPosition = std::array<std::uint16_t, 3>;
inline constexpr const char* kFrom = "from";
inline constexpr const char* kTo = "to";
inline constexpr float kPositionSteps = 65535;

inline PackedRotation Pack(const Quat& rotation) {
  const Quat mirrored = gltf::Mirrored(rotation);
  const std::array<float, 4> q{mirrored.x, mirrored.y, mirrored.z, mirrored.w};
  const auto largest = std::ranges::max_element(q, {}, [](float x) { return std::abs(x); }) - q.begin();
  const float sign = q[largest] < 0 ? -1.0f : 1.0f;
  PackedRotation packed{0, 0, 0, static_cast<std::int16_t>(largest)};
  for (int element = 0, kept = 0; element < 4; ++element) {
    if (element == largest) continue;
    packed[kept++] = static_cast<std::int16_t>(std::lrint(std::clamp(sign * q[element], -1.0f, 1.0f) * kSmallestUnit));
  }
  return packed;
}

/// The writer measures what it leaves out with these, so they are the reader's own. The place of the largest element
/// must be 0 to 3.
inline Quat Unpack(const PackedRotation& packed) {
  std::array<float, 4> q{};
  float others = 0;
  for (int element = 0, kept = 0; element < 4; ++element) {
    if (element == packed[3]) continue;
    q[element] = static_cast<float>(packed[kept++]) / kSmallestUnit;
    others += q[element] * q[element];
  }
  q[packed[3]] = std::sqrt(std::max(0.0f, 1 - others));
  return gltf::Mirrored(glm::normalize(Quat(q[3], q[0], q[1], q[2])));
}

/// Rotations lie in the file as planes: for each element in turn, its differences from the sample before, first
/// their low bytes and then their high bytes. Deflate finds far more to shorten in that than in the samples.
template <typename Packed>
std::vector<std::uint8_t> ToPlanes(const std::vector<Packed>& samples) {
  constexpr std::size_t kElements = std::tuple_size_v<Packed>;
  const std::size_t count = samples.size();
  std::vector<std::uint8_t> planes(2 * kElements * count);
  for (std::size_t element = 0; element < kElements; ++element) {
    std::uint16_t before = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const auto value = static_cast<std::uint16_t>(samples[i][element]);
      const auto difference = static_cast<std::uint16_t>(value - before);
      before = value;
      planes[2 * element * count + i] = static_cast<std::uint8_t>(difference & 0xff);
      planes[(2 * element + 1) * count + i] = static_cast<std::uint8_t>(difference >> 8);
    }
  }
  return planes;
}

/// `planes` must hold a whole number of samples.
template <typename Packed>
std::vector<Packed> FromPlanes(std::span<const std::uint8_t> planes) {
  constexpr std::size_t kElements = std::tuple_size_v<Packed>;
  const std::size_t count = planes.size() / (2 * kElements);
  std::vector<Packed> samples(count);
  for (std::size_t element = 0; element < kElements; ++element) {
    std::uint16_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      value += static_cast<std::uint16_t>(planes[2 * element * count + i] | planes[(2 * element + 1) * count + i] << 8);
      samples[i][element] = static_cast<typename Packed::value_type>(value);
    }
  }
  return samples;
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
inline constexpr engine::gltf::Layout engine::gltf::kLayout<std::uint8_t>{TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                                                          TINYGLTF_TYPE_SCALAR};
template <>
inline constexpr engine::gltf::Layout engine::gltf::kLayout<engine::clip_file::PackedPosition>{
    TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC3};
template <>
inline constexpr engine::gltf::Layout engine::gltf::kLayout<engine::clip_file::SampleNumber>{
    TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR};
template <>
inline constexpr engine::gltf::Layout engine::gltf::kLayout<float>{TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR};
