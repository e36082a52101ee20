// Shows the picture as round tiles, each of one colour.
#name Mosaic Effect PPS
#property texture _MainTex white
#property float _TileSize 10
#property float _RadiusTweak 0.9
#property vec4 _InBetweenColor 0 0 0 0
#fragment
void main() {
  vec2 tiles = vec2(textureSize(_MainTex, 0)) / _TileSize;
  vec2 centre = (floor(screenUv * tiles) + 0.5) / tiles;
  float outside = step(_RadiusTweak, 2.0 * length((screenUv - centre) * tiles));
  fragColor = mix(texture(_MainTex, centre), _InBetweenColor, outside);
}
