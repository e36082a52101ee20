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

/// Puts the material's program, properties and state in force. Null if its shader does not compile.
Program* BindMaterial(const Material& material, const RenderState& state, const BindingOptions& options);

}  // namespace engine
