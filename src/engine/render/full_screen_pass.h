#pragma once

#include "engine/render/shader_source.h"

namespace engine {

class Material;
class RenderTexture;
class Texture;

/// Runs the material's fragment stage over all of `target`. `source`, if any, is its "_MainTex" and is not the target.
void DrawFullScreen(const Material& material, const Texture* source, const RenderTexture& target);

/// Readies `source` for `CoverBound`, before a target is bound.
void PrepareCover(const Texture& source);
/// Covers the target that is bound now, of `targetSize` pixels, with the middle of `source` that has its shape, and
/// leaves its depth as it was.
void CoverBound(const Texture& source, Vec2 targetSize);

/// Stretches `source` over `target`.
void Blit(const Texture& source, const RenderTexture& target, Blend blend = Blend::Off);

}  // namespace engine
