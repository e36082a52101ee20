/*
 * Holds the GLSL text that shaders share: uniforms, vertex inputs and lighting, dithering and a
 * full-screen pass. `varying` becomes `out` in the vertex prelude and `in` in the fragment
 * prelude, so one line of common text such as `kFullScreenCommon` can serve both stages. Where
 * `SKINNED` is defined, positions, normals and light arrive finished as attributes; elsewhere they
 * are worked out for each vertex from the uniforms.
 */
#include "engine/render/standard_shaders.h"

namespace engine {

constexpr std::string_view kCommonPrelude = R"glsl(
precision highp float;
uniform mat4 uModel, uView, uViewProjection, uFocusBone;
uniform mat3 uNormalMatrix;
uniform vec3 uCameraPosition, uKeyDirection, uRimDirection, uKeyColor, uSkyColor, uBounceColor, uRimColor, uTint;
uniform float uTime, uShell, uShellCount;
)glsl";

// SurfaceLight has a twin for skinned meshes in vertex_lighting.cpp; the two must agree.
constexpr std::string_view kVertexPrelude = R"glsl(
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv0;
layout(location = 3) in vec2 aUv1;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec3 aHair;
layout(location = 6) in vec4 aCustom;
layout(location = 7) in vec3 aRestPosition;
layout(location = 8) in vec4 aLight;
invariant gl_Position;

#ifdef SKINNED
vec3 WorldPosition() { return aPosition; }
vec3 WorldNormal() { return aNormal; }
vec4 SurfaceLight() { return aLight; }
#else
vec3 WorldPosition() { return (uModel * vec4(aPosition, 1)).xyz; }
vec3 WorldNormal() { return normalize(uNormalMatrix * aNormal); }
vec4 SurfaceLight() {
  vec3 normal = WorldNormal();
  float open = aColor.a;
  float key = clamp((dot(normal, uKeyDirection) + .25) / 1.25, 0., 1.);
  vec3 ambient = mix(uBounceColor, uSkyColor, normal.y * .5 + .5) * mix(vec3(.52, .35, .26), vec3(1), open);
  float edge = 1. - clamp(dot(normal, normalize(uCameraPosition - WorldPosition())), 0., 1.);
  float fill = .6 * (1. - edge) * (1. - key) * (1. - key) * open;
  vec3 direct = uKeyColor * (key * mix(vec3(1, .85, .7), vec3(1), key) * mix(.5, 1., open) + fill);
  float rim = edge * edge * (.06 + .34 * clamp(dot(normal, uRimDirection) + .2, 0., 1.)) * open * open;
  return vec4(sqrt(ambient + direct), rim);
}
#endif
)glsl";

// `Dither` compares the opacity with a noise value from 0 up to 1 that depends on the pixel alone.
// An opacity of 1 keeps every pixel, 0 discards every one, and .5 keeps about half.
constexpr std::string_view kFragmentPrelude = R"glsl(
#define varying in
out vec4 fragColor;

void Dither(float opacity) {
  float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(.06711056, .00583715))));
  if (opacity <= noise) discard;
}
)glsl";

constexpr std::string_view kFullScreenCommon = "varying vec2 screenUv;\n";

// One triangle drawn without vertex inputs: ids 0, 1 and 2 give `screenUv` (0, 0), (2, 0) and (0,
// 2), so the corners (-1, -1), (3, -1) and (-1, 3) cover the screen.
constexpr std::string_view kFullScreenVertex = R"glsl(
void main() {
  screenUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.;
  gl_Position = vec4(screenUv * 2. - 1., 0, 1);
}
)glsl";

}  // namespace engine
