// Lit, with the shade lifted and a warm edge, so that skin stays soft in any light. It writes depth even while it is
// translucent, so a faint hand does not show its own far side.
// It is drawn a little nearer than it is, along the line of sight, so that ears and folds do not swallow the fingers.
#property vec4 _Color 1 1 1 1
#property float _Lift 0.035
varying vec3 tint;
#vertex
void main() {
  vec3 toCamera = normalize(uCameraPosition - WorldPosition());
  float edge = 1. - abs(dot(WorldNormal(), toCamera));
  vec3 light = mix(SurfaceLight().rgb, uTint, .4);
  tint = aColor.rgb * _Color.rgb * light * mix(vec3(1), vec3(.93, .74, .68), edge * edge);
  gl_Position = uViewProjection * vec4(WorldPosition() + toCamera * _Lift, 1);
}
#fragment
void main() { fragColor = vec4(tint, _Color.a); }
