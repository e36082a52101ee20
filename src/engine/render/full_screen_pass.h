#pragma once

#include "engine/render/shader_source.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

/// Runs the material's fragment stage over all of `target`. `source`, if any, is its "_MainTex" and is not the target.
void DrawFullScreen(const Material& material, const Texture* source, const RenderTexture& target);

/// Stretches `source` over `target`.
void Blit(const Texture& source, const RenderTexture& target, Blend blend = Blend::Off);

}  // namespace engine
