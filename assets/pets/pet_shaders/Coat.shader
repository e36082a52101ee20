// What the skin and the fur share: the coat, the dirt on it, and where a painted pattern lies.
#property texture _MainTex white
#property vec4 _Albedocolor 1 1 1 0
#property float _Dirty 0 switch     // a clean coat does none of the dirt's work
#property texture _DirtyMap white   // where dirt sticks, in red from none to most; else the lower body gets most
// The pattern's width in metres, its turn in degrees, and its centre in the mesh's second coordinates. A negative x
// stands for the left side.
#property float _scale 0
#property float _rotator 0
#property float _transform_x 0
#property float _transform_y 0
varying vec2 uv;
varying vec4 light;
#ifdef HAS_Dirty
varying float dirt;
varying vec3 dirtPlace;
#endif

#vertex
void LightCoat() {
  uv = aUv0;
  light = SurfaceLight();
  light.rgb *= _Albedocolor.rgb;
#ifdef HAS_Dirty
  float exposed = aCustom.y;
#ifdef HAS_DirtyMap
  exposed = textureLod(_DirtyMap, aUv0, 0.).r;
#endif
  dirt = min(_Dirty * 8., 1.) * (exposed + _Dirty * .9 - .64) * 2.2;
  const float kClodsPerMetre = 45.;
  dirtPlace = aRestPosition * kClodsPerMetre;  // the rest pose, so that clods stay where they are on the moving body
#endif
}

// The place in the pattern's picture, and how much this point faces the pattern's side.
vec3 PatternPlace() {
  if (_scale <= 0.) return vec3(0);
  float side = sign(_transform_x), angle = radians(_rotator);
  vec2 offset = (aUv1 - vec2(abs(_transform_x), _transform_y)) / _scale * vec2(side, -1);
  return vec3(mat2(cos(angle), -sin(angle), sin(angle), cos(angle)) * offset + .5, max(aCustom.x * side, 0.));
}

#fragment
#ifdef HAS_Dirty
// The lattice's value at a cell: an exact integer hash, the same on every renderer.
float Lattice(vec3 p) {
  highp uvec3 q = uvec3(ivec3(p) + 4096);
  highp uint h = q.x * 73856093u ^ q.y * 19349663u ^ q.z * 83492791u;
  h = (h ^ (h >> 13u)) * 1274126177u;
  return float(h >> 8u) * (1. / 16777216.);
}

float ValueNoise(vec3 p) {
  vec3 cell = floor(p), f = fract(p);
  f = f * f * (3. - 2. * f);
  return mix(mix(mix(Lattice(cell), Lattice(cell + vec3(1, 0, 0)), f.x),
                 mix(Lattice(cell + vec3(0, 1, 0)), Lattice(cell + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Lattice(cell + vec3(0, 0, 1)), Lattice(cell + vec3(1, 0, 1)), f.x),
                 mix(Lattice(cell + vec3(0, 1, 1)), Lattice(cell + vec3(1, 1, 1)), f.x), f.y),
             f.z);
}
#endif

// Dirt sits in clods with hard edges, which grow and join as the coat gets dirtier, over a faint film. Alpha is the
// height of the hairs, whose partings hold more of it than their crests. Mud is darker than a light coat and dries
// paler than a dark one, so that it shows on both.
vec3 Shaded(vec4 coat) {
  vec3 color = coat.rgb;
#ifdef HAS_Dirty
  if (_Dirty > 0.) {
    float reach = clamp(dirt, 0., 1.2);
    float clods = .68 * ValueNoise(dirtPlace) + .32 * ValueNoise(dirtPlace * 2.9 + 7.);
    float grit = ValueNoise(dirtPlace * 9.);
    float clod = smoothstep(.84 - reach * .6, .93 - reach * .6, clods + (.5 - coat.a) * .12 + (grit - .5) * .1);
    float mud = max(clamp(reach * (.9 - coat.a * .6), 0., .4), clod * (.7 + .25 * grit));
    float brightness = dot(coat.rgb, vec3(.3, .59, .11));
    vec3 kMud = mix(vec3(.7, .63, .54), vec3(.34, .24, .15), smoothstep(.18, .5, brightness));
    color = mix(color, kMud * (.8 + .4 * coat.a), mud);
  }
#endif
  return color * light.rgb + uRimColor * light.a;
}
