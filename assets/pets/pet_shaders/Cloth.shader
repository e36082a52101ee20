// Clothes and accessories. A mesh says which of three tones lies where, and each material dyes it differently: the
// red, green and blue of its vertex colour stand for the main, accent and trim tones.
#name Animal/Cloth
#moves none
#property vec4 _Main 1 1 1 1
#property vec4 _Accent 1 1 1 1
#property vec4 _Trim 1 1 1 1
#property float _Gloss 0
// A print on the main tone: 0 none, 1 stripes, 2 dots, 3 checks. Its size is the repeat, in metres.
#property float _Print 0
#property float _PrintSize .03
#property vec4 _PrintColor 1 1 1 1
varying vec3 tones;
varying vec2 panels;
varying vec3 weave;
varying vec4 light;
varying float glint;

#vertex
void main() {
  tones = aColor.rgb;
  panels = aCustom.xy;  // how far inside a tailored garment's accent and hem
#ifdef SKINNED
  weave = aRestPosition / _PrintSize;
#else
  weave = aPosition / _PrintSize;
#endif
  light = SurfaceLight();
  glint = dot(WorldNormal(), normalize(uKeyDirection + normalize(uCameraPosition - WorldPosition())));
  gl_Position = uViewProjection * vec4(WorldPosition(), 1);
}

#fragment
float Above(float x) { return clamp(x / (fwidth(x) + 1e-4), 0., 1.); }
float Stripe(float x) { return Above(abs(fract(x) - .5) - .27); }

// Prints fill space, like the grain of wood, so they need no texture coordinates and have no seams.
float Print() {
  if (_Print < .5) return 0.;
  float along = weave.z + weave.y * .4;
  if (_Print < 1.5) return Stripe(along);
  if (_Print < 2.5) return Above(.25 - min(length(fract(weave) - .5), length(fract(weave + .5) - .5)));
  return .45 * (Stripe(along) + Stripe(abs(weave.x) * .8 - weave.y * .7));
}

void main() {
  vec3 color = mat3(mix(_Main.rgb, _PrintColor.rgb, Print()), _Accent.rgb, _Trim.rgb) * tones;
  color = mix(mix(color, _Trim.rgb, Above(panels.y)), _Accent.rgb, Above(panels.x) * (1. - Above(panels.y)));
  float shine = _Gloss * smoothstep(.9, 1., glint) * .5;
  fragColor = vec4(color * light.rgb + uRimColor * light.a + shine * uTint, 1);
}
