#pragma once

#include "bake/clothes/cut.h"
#include "bake/pet/body.h"
#include "engine/assets/image.h"

namespace bake {

/// Paints the masks that keep a body out of its clothes. They follow the coat's layout, and white changes nothing.
class MaskPainter {
 public:
  explicit MaskPainter(const Body& body);

  /// Fur grows back gradually beyond the hems.
  engine::Image FurUnder(const Cut& cut) const;
  /// Skin shrinks only well within the hems, where nobody sees it.
  engine::Image SkinUnder(const Cut& cut) const;
  engine::Image FurUnderCollar() const;
  engine::Image FurUnderCap() const;

 private:
  engine::Image Paint(const std::function<float(const CoatPoint&)>& left) const;

  const Body& _body;
  std::vector<AtlasTexel> _texels;
};

}  // namespace bake
