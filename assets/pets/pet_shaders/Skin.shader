// The bare skin, for the two shaders that draw it solid and dithered.
#include "Coat"
#moves _MaskMap  // the skin shrinks under clothes
#property texture _MaskMap white
#property texture _Custompatten clear
#property vec4 _Color0 1 0 0 1
varying vec3 pattern;

#vertex
void main() {
  LightCoat();
  pattern = PatternPlace();
  vec3 position = WorldPosition();
#ifdef HAS_MaskMap
  // Under clothes the skin shrinks out of the way. Unlike cutting it away, that can never open a hole.
  const float kShrink = .009;
  position -= WorldNormal() * kShrink * (1. - textureLod(_MaskMap, aUv0, 0.).r);
#endif
  gl_Position = uViewProjection * vec4(position, 1);
}

#fragment
vec4 SkinColor() {
  vec4 coat = texture(_MainTex, uv);
#ifdef HAS_Custompatten
  vec2 frayed = clamp(pattern.xy + (coat.a - .5) * .03, .01, .99);
  float paint = textureLod(_Custompatten, frayed, 0.).a;
  coat.rgb = mix(coat.rgb, _Color0.rgb * (.88 + .22 * coat.a), paint * _Color0.a * pattern.z);
#endif
  return vec4(Shaded(coat), 1);
}
