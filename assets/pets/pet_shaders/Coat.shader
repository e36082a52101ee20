// What the skin and the fur share: the coat, the dirt on it, and where a painted pattern lies.
#property texture _MainTex white
#property vec4 _Albedocolor 1 1 1 0
#property float _Dirty 0
// The pattern's width in metres, its turn in degrees, and its centre in the mesh's second coordinates. A negative x
// stands for the left side.
#property float _scale 0
#property float _rotator 0
#property float _transform_x 0
#property float _transform_y 0
varying vec2 uv;
varying vec4 light;
varying float dirt;

#vertex
void LightCoat() {
  uv = aUv0;
  light = SurfaceLight();
  light.rgb *= _Albedocolor.rgb;
  dirt = min(_Dirty * 8., 1.) * (aCustom.y + _Dirty * .9 - .64) * 2.2;
}

// The place in the pattern's picture, and how much this point faces the pattern's side.
vec3 PatternPlace() {
  if (_scale <= 0.) return vec3(0);
  float side = sign(_transform_x), angle = radians(_rotator);
  vec2 offset = (aUv1 - vec2(abs(_transform_x), _transform_y)) / _scale * vec2(side, -1);
  return vec3(mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * offset + .5, max(aCustom.x * side, 0.));
}

#fragment
// Alpha is the height of the hairs, whose partings hold more dirt than their crests.
vec3 Shaded(vec4 coat) {
  const vec3 kMud = vec3(.5, .39, .29);
  float mud = clamp(dirt * (1.6 - coat.a * 1.2), 0., .78);
  return mix(coat.rgb, kMud * (.8 + .4 * coat.a), mud) * light.rgb + uRimColor * light.a;
}
