#pragma once

#include <array>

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

inline constexpr const char* kTranslation = "translation";
inline constexpr const char* kRotation = "rotation";
inline constexpr const char* kScale = "scale";

/// x, y, z and w, with `kRotationUnit` standing for 1.
using PackedRotation = std::array<std::int16_t, 4>;
inline constexpr float kRotationUnit = 32767;

}  // namespace engine::clip_file

template <>
inline constexpr engine::gltf::Layout engine::gltf::kLayout<engine::clip_file::PackedRotation>{
    TINYGLTF_COMPONENT_TYPE_SHORT, TINYGLTF_TYPE_VEC4};
template <>
inline constexpr engine::gltf::Layout engine::gltf::kLayout<float>{TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR};
