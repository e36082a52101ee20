// Softens the picture behind the pet in three steps: down to a quarter, to an eighth, and back up. A step down
// averages a disc of taps as wide as the pixel that it draws, spread further by "_BlurSize" texels of the picture that
// it reads; the step up reads the small picture through a cubic B-spline, which leaves no trace of its texels.
#name AR Blur
#property texture _MainTex white
#property float _BlurSize 0
#fragment
vec4 SplineWeights(float f) {
  vec4 n = vec4(1., 2., 3., 4.) - f;
  vec4 s = n * n * n;
  float x = s.x, y = s.y - 4. * s.x, z = s.z - 4. * s.y + 6. * s.x;
  return vec4(x, y, z, 6. - x - y - z) / 6.;
}

// Four bilinear reads that together weigh the sixteen texels around the point as a cubic B-spline does.
vec4 SplineRead(vec2 uv) {
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec2 at = uv * size - 0.5;
  vec2 f = fract(at);
  at -= f;
  vec4 wx = SplineWeights(f.x), wy = SplineWeights(f.y);
  vec4 corner = at.xxyy + vec2(-0.5, 1.5).xyxy;
  vec4 sums = vec4(wx.xz + wx.yw, wy.xz + wy.yw);
  vec4 reads = (corner + vec4(wx.yw, wy.yw) / sums) / size.xxyy;
  vec4 a = textureLod(_MainTex, reads.xz, 0.), b = textureLod(_MainTex, reads.yz, 0.);
  vec4 c = textureLod(_MainTex, reads.xw, 0.), d = textureLod(_MainTex, reads.yw, 0.);
  float sx = sums.x / (sums.x + sums.y), sy = sums.z / (sums.z + sums.w);
  return mix(mix(d, c, sx), mix(b, a, sx), sy);
}

void main() {
  const int kTaps = 24;
  const float kGoldenAngle = 2.39996;
  vec2 texel = 1. / vec2(textureSize(_MainTex, 0));
  vec2 footprint = fwidth(screenUv) / texel;
  if (max(footprint.x, footprint.y) <= 1.01) {
    fragColor = SplineRead(screenUv);
    return;
  }
  float radius = max(footprint.x, footprint.y) * 0.5 + _BlurSize * 0.5;
  vec4 sum = vec4(0.);
  float total = 0.;
  for (int i = 0; i < kTaps; ++i) {
    float t = (float(i) + 0.5) / float(kTaps);
    float angle = float(i) * kGoldenAngle;
    vec2 offset = vec2(cos(angle), sin(angle)) * sqrt(t) * radius;
    float weight = exp(-2. * t);
    sum += textureLod(_MainTex, screenUv + offset * texel, 0.) * weight;
    total += weight;
  }
  fragColor = sum / total;
}
