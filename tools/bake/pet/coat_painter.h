#pragma once

#include <map>

#include "bake/pet/body.h"
#include "engine/assets/image.h"

namespace bake {

/// Paints coat textures for one body: colour in RGB, and in alpha the height to which the fur shells show.
/// What all coats share (hairs, markings, lips, pads) is worked out once, so that a further coat costs little.
class CoatPainter {
 public:
  /// Paints pictures `size` texels on a side.
  explicit CoatPainter(const Body& body, int size = Body::kCoatSize);

  engine::Image Paint(const Coat& coat, const Palette& palette);
  /// Where mud sticks after a run through wet grass, from black for clean to white: up the legs, under the belly and
  /// in splashes along the right flank. It stands in for the dirt's own height rule when a coat is given it.
  engine::Image PaintDirt();

 private:
  struct Texel {
    int x, y;
    CoatPoint point;
    float relief;    ///< See `HairRelief`.
    float ragged;    ///< How far the hairs push a marking's edge.
    float height;    ///< The texture's alpha.
    float innerEar;  ///< How much bare skin shows.
    float shade;     ///< Creases and the rims of the eyes, from 0 to 1.
    Vec4 bare;       ///< Lips, mouth and pads, to be laid over the coat by its alpha.
  };

  const std::vector<float>& MaskOf(Marking marking);

  const Sculpt& _sculpt;
  int _size;
  std::vector<Texel> _texels;
  std::map<Marking, std::vector<float>> _masks;
};

}  // namespace bake
