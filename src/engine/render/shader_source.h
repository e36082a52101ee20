#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace engine {

enum class Blend { Off, Alpha, Add, Multiply, Premultiplied };
enum class Cull { Back, Front, Off };
enum class Depth { Write, Test, Off };

/// Lower queues are drawn first. From `kTransparentQueue` on, what shares a queue is drawn far to near.
inline constexpr int kBackgroundQueue = 1000;
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kCutoutQueue = 2450;
inline constexpr int kGroundShadowQueue = 2499;
inline constexpr int kTransparentQueue = 2500;

struct RenderState {
  int queue = kOpaqueQueue;
  Blend blend = Blend::Off;
  Cull cull = Cull::Back;
  Depth depth = Depth::Write;
  bool shells = false;
};

struct ShaderProperty {
  bool IsTexture() const { return components == 0; }

  std::string name;
  int components = 1;   ///< Floats in the uniform; none for a texture.
  Vec4 fallback{0.0f};  ///< For a texture, the colour that it shows while unset.
  /// A number whose `HAS<name>` is defined only while it is not 0, so that what the shader does for it under
  /// `#ifdef` costs nothing while it is 0.
  bool isSwitch = false;
};

/// A shader file taken apart; docs/drawing.md describes the format.
struct ShaderSource {
  /// Finds what an #include names; null if there is nothing of that name.
  using Includes = std::function<const ShaderSource*(const std::string& name)>;

  static Result<ShaderSource> Parse(std::string_view text, const Includes& includes = {});

  std::string name;
  RenderState state;
  /// Metres of hair below which a shell of this shader draws nothing, as `kBareHair` in the shader; 0 if unstated.
  float bareHair = 0.0f;
  /// Whether the vertex stage leaves each vertex where the mesh has it (`#moves none`), or does so unless the texture
  /// `movedBy` is set (`#moves _Name`): only then can the driver be handed only what faces the camera.
  bool placed = false;
  std::string movedBy;
  /// Whether a shell puts each vertex exactly `uShell` of the way along its hair unless one of the textures
  /// `thinnedBy` is set (`#thins _Name ...`), which may shorten it: only then can each shell be handed only what faces
  /// the camera in it.
  bool keepsHair = false;
  std::vector<std::string> thinnedBy;
  std::vector<ShaderProperty> properties;
  std::string common;
  std::string vertex;  ///< Empty for a full-screen pass.
  std::string fragment;
};

}  // namespace engine
