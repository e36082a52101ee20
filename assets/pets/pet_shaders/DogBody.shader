#name Animal/DogBody
#include "Skin"

#fragment
void main() { fragColor = SkinColor(); }
