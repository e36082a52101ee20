#name Animal/DogFur
#include "Coat"
#queue transparent
#blend alpha
#depth test
#shells .001                      // hair shorter than a millimetre shows the skin's outline
#thins _FurMaskMap _custompatten  // only these shorten the hair of a shell, below
#property float _Alpha 1
// Both say how much fur is left: under clothes, and around a pattern, which is painted on the skin.
#property texture _FurMaskMap white
#property texture _custompatten white
varying float opacity;

#vertex
void main() {
  LightCoat();
  light *= vec4(vec3(.97 + .07 * uShell), .6 + .7 * uShell);
  float left = 1.;
#ifdef HAS_FurMaskMap
  left = textureLod(_FurMaskMap, aUv0, 0.).r;
#endif
#ifdef HAS_custompatten
  vec3 pattern = PatternPlace();
  left *= mix(1., textureLod(_custompatten, clamp(pattern.xy, .01, .99), 0.).r, pattern.z);
#endif
  opacity = _Alpha * smoothstep(0., .6, left) * mix(1., .55, uShell) * min(1., .4 + 2.4 / uShellCount);
  opacity *= smoothstep(kBareHair, 4. * kBareHair, length(aHair));
  gl_Position = uViewProjection * vec4(WorldPosition() + aHair * uShell * left, 1);
}

#fragment
void main() {
  vec4 coat = texture(_MainTex, uv, -1.5);  // unbiased mip levels would erase the tufts of the silhouette
  fragColor = vec4(Shaded(coat), clamp((coat.a - mix(.05, .62, uShell)) * 3.5, 0., 1.) * opacity);
}
