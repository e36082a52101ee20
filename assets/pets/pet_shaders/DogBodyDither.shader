#name Animal/DogBodyDither
#include "Skin"
// 0 is invisible and 2 solid.
#property float _Dither 2

#fragment
void main() {
  Dither(_Dither * .5);
  fragColor = SkinColor();
}
