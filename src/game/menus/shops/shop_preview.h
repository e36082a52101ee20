#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"

namespace game {

/// The panel that stands in for a shop's windows while the player takes a closer look.
class ShopPreview final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields.Required("backButton", _backButton); }

  engine::Ref<engine::Button> BackButton() const { return _backButton; }

 private:
  engine::Ref<engine::Button> _backButton;
};

/// Slides a shop's picture between its place above the window and the middle of the screen.
class RenderImageMove {
 public:
  /// Among its owner's fields. Without a picture nothing moves.
  void Declare(engine::Fields& fields);

  /// Where the picture is now is where it goes back to.
  void RememberHome();
  /// Takes over from a slide that is under way.
  void Start(engine::Component& owner, bool toCentre);

 private:
  engine::Routine RenderImageMoveAnim(engine::Vec2 target, float targetScale);

  engine::Ref<engine::RectTransform> _renderImageLayout;
  float _renderImageMoveSpeed = 2;  ///< Slides a second.
  float _renderImageZoom = 1;       ///< Its scale in the middle.
  engine::Vec2 _renderImageTargetPos{0};
  engine::Routine _renderImageMoveAnimRoutine;
};

}  // namespace game
