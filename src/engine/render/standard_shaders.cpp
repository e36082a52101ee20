/*
 * Holds the built-in shaders as text in the shader-file format and hands them out as one list.
 * Surface supplies vertex placement and the texel fetch; Lit and Unlit include it and add their
 * own colour, and the variants wrap those two with a define or with other drawing state.
 * GroundShadow, Flat, Copy and Cover include nothing, and the last two have only a fragment part
 * that reads `screenUv`.
 */
#include "engine/render/standard_shaders.h"

namespace engine {
namespace {

/// What the surface shaders share. Without a texture they neither fetch nor interpolate coordinates.
constexpr std::string_view kSurface = R"glsl(
#name Surface
#property vec4 _Color 1 1 1 1
#property texture _MainTex white
#property vec4 _MainTex_ST 1 1 0 0
varying vec2 uv;
#vertex
void Place() {
  uv = aUv0 * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = uViewProjection * vec4(WorldPosition(), 1);
}
#fragment
vec4 Texel() {
#ifdef HAS_MainTex
  return texture(_MainTex, uv, -.8);  // Keeps floors sharp at a glancing angle.
#else
  return vec4(1);
#endif
}
)glsl";

// Light and glint are worked out per vertex and interpolated, so the fragment part only multiplies
// and adds. `_Emission` mixes the light toward white: at 1 the surface shows its own colour
// whatever light falls on it. When transparent, shine also raises alpha, so a glint shows on thin
// glass: alpha .4 with shine .25 gives .4 * 1.5 = .6.
constexpr std::string_view kLit = R"glsl(
#name Lit
#include "Surface"
#property float _Gloss 0 switch  // most surfaces have no glint, and neither work it out nor pass it on
#property float _Emission 0
varying vec3 tint;
#ifdef HAS_Gloss
varying float glint;
#endif
#vertex
void main() {
  Place();
#ifdef HAS_Gloss
  vec3 normal = WorldNormal();
  vec3 toCamera = normalize(uCameraPosition - WorldPosition());
  float facing = max(dot(normal, normalize(toCamera + uKeyDirection)), 0.);
  float edge = 1. - abs(dot(normal, toCamera));
  glint = _Gloss * aColor.a * (.6 * pow(facing, 12. + 28. * _Gloss) + .18 * edge * edge * edge);
#endif
  tint = aColor.rgb * _Color.rgb * mix(SurfaceLight().rgb, vec3(1), _Emission);
}
#fragment
float Glint() {
#ifdef HAS_Gloss
  return glint;
#else
  return 0.;
#endif
}

void main() {
  vec4 texel = Texel();
  float shine = Glint();
  fragColor = vec4(texel.rgb * tint + shine * uTint, _Color.a);
#if defined(CUTOUT)
  if (texel.a < .5) discard;
#elif defined(TRANSPARENT)
  fragColor.a = min(_Color.a * texel.a * (1. + 2. * shine), 1.);
#endif
}
)glsl";

// The define must precede the include, because Lit's text tests it. Texel alpha only decides what
// is discarded; the alpha written is `_Color.a`.
constexpr std::string_view kLitCutout = R"glsl(
#name LitCutout
#define CUTOUT
#include "Lit"
#queue cutout
#cull off
)glsl";

constexpr std::string_view kTransparent = R"glsl(
#name Transparent
#define TRANSPARENT
#include "Lit"
#queue transparent
#blend alpha
#depth test
)glsl";

// `_Daylight` sets how far `uTint` colours the result: at .5, a tint channel of .6 multiplies by
// .8. Unless TRANSPARENT is defined, texture and vertex alpha are dropped for `_Color.a`.
constexpr std::string_view kUnlit = R"glsl(
#name Unlit
#include "Surface"
#property float _Daylight 0
varying vec4 tint;
#vertex
void main() {
  Place();
  tint = aColor * _Color * vec4(mix(vec3(1), uTint, _Daylight), 1);
}
#fragment
void main() {
  fragColor = Texel() * tint;
#ifndef TRANSPARENT
  fragColor.a = _Color.a;
#endif
}
)glsl";

constexpr std::string_view kUnlitTransparent = R"glsl(
#name UnlitTransparent
#define TRANSPARENT
#include "Unlit"
#queue transparent
#blend alpha
#depth test
)glsl";

constexpr std::string_view kParticle = R"glsl(
#name Particle
#include "UnlitTransparent"
#queue 3100
#cull off
)glsl";

constexpr std::string_view kParticleAdditive = R"glsl(
#name ParticleAdditive
#include "Particle"
#blend add
)glsl";

// Positions go straight to the view projection, so the mesh must already be in world space. Only
// the alpha of the texture and of the vertices counts.
constexpr std::string_view kGroundShadow = R"glsl(
#name GroundShadow
#queue 2499
#blend alpha
#depth test
#property texture _MainTex clear
varying vec2 uv;
varying float strength;
#vertex
void main() {
  uv = aUv0;
  strength = aColor.a;
  gl_Position = uViewProjection * vec4(aPosition, 1);
}
#fragment
void main() { fragColor = vec4(vec3(.24, .13, .11) * uTint, texture(_MainTex, uv).a * strength); }
)glsl";

/// `_PixelsToClip` is a scale and an offset.
constexpr std::string_view kFlat = R"glsl(
#name Flat
#blend premultiplied
#cull off
#depth off
#property texture _MainTex white
#property vec4 _PixelsToClip 1 1 0 0
varying vec2 uv;
varying vec4 tint;
#vertex
void main() {
  uv = aUv0;
  tint = vec4(aColor.rgb * aColor.a, aColor.a);
  gl_Position = vec4(aPosition.xy * _PixelsToClip.xy + _PixelsToClip.zw, 0, 1);
}
#fragment
void main() {
  fragColor = tint;
#ifdef HAS_MainTex
  fragColor *= texture(_MainTex, uv, -.5);  // Never a level that has to be magnified.
#endif
}
)glsl";

// Level 0 is named outright, so smaller mip levels are never read.
constexpr std::string_view kCopy = R"glsl(
#name Copy
#property texture _MainTex white
#fragment
void main() { fragColor = textureLod(_MainTex, screenUv, 0.); }
)glsl";

// `_Crop` is the share of the source (xy) and where it begins (zw).
constexpr std::string_view kCover = R"glsl(
#name Cover
#property texture _MainTex white
#property vec4 _Crop 1 1 0 0
#fragment
void main() { fragColor = textureLod(_MainTex, screenUv * _Crop.xy + _Crop.zw, 0.); }
)glsl";

// Order matters: a text must come after the one it includes, as Surface, Unlit, UnlitTransparent,
// Particle, ParticleAdditive do.
constexpr std::string_view kTexts[] = {
    kSurface,          kLit,          kLitCutout, kTransparent, kUnlit, kUnlitTransparent, kParticle,
    kParticleAdditive, kGroundShadow, kFlat,      kCopy,        kCover};

}  // namespace

// The span views constant storage, so it stays valid for the whole run and callers own nothing.
std::span<const std::string_view> StandardShaderTexts() { return kTexts; }

}  // namespace engine
