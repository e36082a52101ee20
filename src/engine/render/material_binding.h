#pragma once

#include "engine/render/material.h"
#include "engine/render/program.h"

namespace engine {

/// How one draw departs from what its material says.
struct BindingOptions {
  bool skinned = false;
  Texture::Use textureUse = Texture::Use::Surface;
  const Texture* mainTexture = nullptr;  ///< Takes the place of the material's own.
};

/// Uploads the material's textures and runs their pending passes. That changes the target, so it comes first.
void PrepareTextures(const Material& material, const BindingOptions& options);

/// Makes ready what drawing with the material needs, without drawing: its program, and those of its textures that
/// have not reached the driver while `pixels` lasts, which it lowers by their sizes.
void PrepareAhead(const Material& material, const BindingOptions& options, std::int64_t& pixels);

/// Puts the material's program, properties and state in force. Null if its shader does not compile.
Program* BindMaterial(const Material& material, const RenderState& state, const BindingOptions& options);

}  // namespace engine
