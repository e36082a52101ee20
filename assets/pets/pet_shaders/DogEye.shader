// The eyes, the whiskers, and the other glossy parts of the face. The lids are the coat itself: each eye's dome turns
// transparent outside a lined opening, which narrows to an arc as it shuts.
#name Animal/DogEye
#queue cutout
#blend alpha
#moves none
#property vec4 _Color 1 1 1 1
#property vec4 _Iris .36 .2 .11 1
#property vec2 _Pupil .62 .62
// Shut (negative is wide open), smiling, and worried (negative is cross), each up to 1.
#property vec3 _LeftLid 0 0 0
#property vec3 _RightLid 0 0 0
#property vec2 _Gaze 0 0
varying vec3 viewNormal;
varying vec3 tint;
varying vec4 part;
varying vec3 lid;
varying vec2 gaze;

#vertex
void main() {
  viewNormal = mat3(uView) * WorldNormal();
  tint = aColor.rgb * uTint;
  part = aCustom;
  lid = aCustom.z < 0. ? _LeftLid : _RightLid;
  // The eyes stray towards whoever is looking, as long as they are in front.
  vec3 toViewer = normalize((uCameraPosition - uFocusBone[3].xyz) * mat3(uFocusBone));
  vec2 glance = clamp((toViewer.xy - vec2(0, .1)) * .4, -.14, .14) * smoothstep(0., .4, toViewer.z);
  gaze = clamp(glance + _Gaze * .25, -.28, .28);
  gl_Position = uViewProjection * vec4(WorldPosition(), 1);
}

#fragment
float Below(float edge, float soft, float x) { return 1. - smoothstep(edge - soft, edge + soft, x); }

vec3 Eyeball(vec2 disc, vec3 normal, float upperLid) {
  vec2 fromPupil = disc - gaze + vec2(.08 * part.z, -.04);
  float radius = length(fromPupil);
  vec3 color = _Iris.rgb * (.5 + 1. * smoothstep(-.2, .8, -fromPupil.y));
  color = mix(color, vec3(.05, .03, .03), max(Below(1., .12, length(fromPupil / _Pupil)), 1. - Below(.94, .08, radius)));
  color = mix(color, vec3(.94, .9, .86), 1. - Below(1.14, .04, radius));
  color *= 1. - .55 * smoothstep(-.75, 0., disc.y - upperLid);
  color += vec3(.1, .12, .16) * smoothstep(.2, .6, normal.y);
  // The catch-light sinks with the lid: without it a drowsy eye looks smug.
  vec2 glint = disc - gaze * .7 + vec2(0, .4 * max(lid.x, 0.));
  float light = Below(.25, .035, length(glint - vec2(.28, .36))) + .6 * Below(.1, .035, length(glint - vec2(-.3, -.3)));
  return mix(color * tint, vec3(1), light * .96);
}

vec4 Eye(vec3 normal) {
  float x = part.x, y = part.y, shut = max(lid.x, 0.), smile = lid.y;
  float wide = 1. + .09 * max(-lid.x, 0.);
  float arch = .95 * sqrt(max(1. - x * x / .92, 0.)), bow = 1. - x * x;
  // Where the lids meet: a sleeper's curve, or an arch when smiling. The upper lid stays round on most of its way
  // there, since a flat one looks smug.
  float seam = mix(-.42 * bow, .5 * bow, smile) - .2 * shut;
  float fall = shut * mix(shut, 1., .5), rise = max(smoothstep(.3, 1., shut), .36 * smile);
  float upper = mix(arch * wide, seam, fall) - shut * (1. - shut) * .8 * x * bow;
  float lower = mix(-arch * wide, seam, rise) + .25 * smile * (1. - shut) * bow * bow;
  float brow = mix(1.5, .66 - .45 * sign(lid.z) * x, min(abs(lid.z) * 1.2, 1.));

  float soft = .03 + .5 * fwidth(y);
  // Towards the corners the lids run steeply, so the same width of liner is taller there.
  float slope = abs(x) / max(arch, .22);
  vec2 steep = sqrt(1. + slope * slope * vec2(1. - fall, 1. - rise) * vec2(1. - fall, 1. - rise));
  float open = Below(min(upper, brow), soft * steep.x, y) * Below(-lower, soft * steep.y, -y) * Below(.95, soft, abs(x)) *
               smoothstep(.03, .14, upper - lower);
  float lined = Below(min(upper + .14 * steep.x, brow + .14), soft * steep.x, y) *
                Below(-lower + .09 * steep.y, soft * steep.y, -y) *
                Below(1.08 * wide, soft, length(vec2(x, (y - .03 + .2 * shut) * (1. - .7 * shut))));
  vec3 liner = vec3(.16, .1, .09) * tint;
  return vec4(mix(liner, Eyeball(vec2(x * part.z, y), normal, mix(.95, min(upper, brow), bow)), open), lined);
}

// A whisker's ribbon: x runs across it from -1 to 1, y from 1 at the root to 2 at the tip. Soft at its edges and thin
// at its end, it reads as a fine hair however few pixels it covers.
float Whisker(vec2 at) {
  return .92 * (1. - smoothstep(.1, 1., abs(at.x))) * (1. - .65 * smoothstep(1.45, 2., at.y));
}

void main() {
  vec3 normal = normalize(viewNormal);
  if (part.z == 0.) {
    float glint = pow(max(dot(normal, normalize(vec3(-.25, .65, -.72))), 0.), 16.);
    fragColor = vec4(tint * (.88 + .25 * normal.y) + glint * part.w * .58 * uTint, part.y > .5 ? Whisker(part.xy) : 1.);
    if (fragColor.a < .03) discard;  // so that the fur behind a whisker's edge still draws
  } else {
    fragColor = Eye(normal);
  }
  fragColor *= _Color;
}
