// Joins the fur masks of everything that a pet wears: the shortest fur wins, so white changes nothing.
#property texture tex0 white
#property texture tex1 white
#property texture tex2 white
#property texture tex3 white

#fragment
void main() {
  fragColor = min(min(texture(tex0, screenUv), texture(tex1, screenUv)), min(texture(tex2, screenUv), texture(tex3, screenUv)));
}
