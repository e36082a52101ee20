// The eyes, and the other glossy parts of the face. The lids are the coat itself: each eye's dome turns transparent
// outside a lined opening, which narrows to an arc as it shuts.
#name Animal/DogEye
#queue cutout
#blend alpha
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
  vec2 glint = disc - gaze * .7 + vec2(0, .5 * max(lid.x, 0.));
  float light = Below(.25, .035, length(glint - vec2(.28, .36))) + .6 * Below(.1, .035, length(glint - vec2(-.3, -.3)));
  return mix(color * tint, vec3(1), light * .96);
}

vec4 Eye(vec3 normal) {
  float x = part.x, y = part.y, shut = clamp(lid.x, -.1, 1.), smile = lid.y;
  float bow = 1. - x * x, round = .95 * sqrt(max(1. - x * x / .92, 0.));
  // Where the lids meet: a sleeper's curve, or an arch when smiling.
  float seam = mix(-.05 - .42 * bow, -.22 + .55 * bow, smile);
  float upper = round - 1.25 * max(shut, 0.) * (1. - .6 * smile) + .2 * min(-shut, 0.) * (1. - bow) * (1. - shut);
  upper = min(upper, mix(1.4, .62 - .5 * sign(lid.z) * x, min(abs(lid.z) * 1.2, 1.)));
  upper = mix(upper, seam, smoothstep(.55, 1., shut));
  float lower = mix(-round, seam, max(smoothstep(.3, 1., shut), .42 * smile));
  upper = max(upper, lower);

  float corner = length(vec2(x, y * (1. - shut)));
  float soft = .03 + .5 * fwidth(y);
  float open = Below(upper, soft, y) * Below(-lower, soft, -y) * Below(.95, soft, corner) * smoothstep(.02, .1, upper - lower);
  // The liner is a ring when open, and follows the lids as they move in.
  float steep = 1. + 3. * x * x * x * x * (1. - shut);
  float lined = Below(upper + .13 * steep, soft, y) * Below(-lower + .08 * steep, soft, -y) *
                Below(1.08, soft, length(vec2(x, (y - .03) * (1. - max(shut, 0.)))));
  vec3 liner = vec3(.16, .1, .09) * tint;
  return vec4(mix(liner, Eyeball(vec2(x * part.z, y), normal, upper + .4 * (1. - bow)), open), lined);
}

void main() {
  vec3 normal = normalize(viewNormal);
  if (part.z == 0.) {
    float glint = pow(max(dot(normal, normalize(vec3(-.25, .65, -.72))), 0.), 16.);
    fragColor = vec4(tint * (.88 + .25 * normal.y) + glint * part.w * .58 * uTint, 1);
  } else {
    fragColor = Eye(normal);
  }
  fragColor *= _Color;
}
