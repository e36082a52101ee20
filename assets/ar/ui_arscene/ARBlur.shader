// Blurs by nine taps around each pixel, spread by "_BlurSize" pixels of the picture that it reads.
#name AR Blur
#property texture _MainTex white
#property float _BlurSize 0
#fragment
void main() {
  vec2 step = _BlurSize / vec2(textureSize(_MainTex, 0)) * 0.5;
  vec4 sum = textureLod(_MainTex, screenUv, 0.) * 4.;
  sum += textureLod(_MainTex, screenUv + vec2(step.x, 0.), 0.) * 2.;
  sum += textureLod(_MainTex, screenUv - vec2(step.x, 0.), 0.) * 2.;
  sum += textureLod(_MainTex, screenUv + vec2(0., step.y), 0.) * 2.;
  sum += textureLod(_MainTex, screenUv - vec2(0., step.y), 0.) * 2.;
  sum += textureLod(_MainTex, screenUv + step, 0.);
  sum += textureLod(_MainTex, screenUv - step, 0.);
  sum += textureLod(_MainTex, screenUv + vec2(step.x, -step.y), 0.);
  sum += textureLod(_MainTex, screenUv + vec2(-step.x, step.y), 0.);
  fragColor = sum / 16.;
}
