#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

/// Shows a sprite, or plain colour without one. A sprite with a border is sliced; any other keeps its shape and is
/// fitted into the rectangle, unless `stretch` is set.
class SpriteImage final : public Graphic {
 public:
  /// Which part `fillAmount` leaves: from the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  void Declare(Fields& fields) override;
  void Paint(Painter& painter, const Rect& rect) override;
  bool IsOpaque() const override;

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> disabledSprite;  ///< Shown in a disabled control; without it the sprite is paled.
  float radius = 0;                        ///< How wide a sliced sprite's left border is drawn; 0 for as it was made.
  bool stretch = false;
  bool hiddenWhenEmpty = false;  ///< Without a sprite it shows nothing: for an icon that is still loading.
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
};

}  // namespace engine
