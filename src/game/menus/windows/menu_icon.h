#pragma once

#include "engine/scene/component.h"
#include "game/menus/windows/icon_params.h"

namespace engine {
class Animator;
class RectTransform;
class SpriteImage;
class Text;
}  // namespace engine

namespace game {

/// Draws one record in an item window. It only ever reads the record.
class IMenuIcon : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::RectTransform> transform() const;
  /// Takes the button states of `AnimationUtil`.
  engine::Ref<engine::Animator> GetAnimator() const { return _animator; }
  /// A linked picture loads once the icon comes within a row of its list's view, and goes again when it has scrolled
  /// two rows away.
  void SetParam(const IconParam& param, bool marksOnly = false);

 protected:
  /// Everything but the picture.
  virtual void DrawMarks(const IconParam& param) = 0;

  engine::Ref<engine::Node> _check;

 private:
  void LateUpdate() override;
  /// Whether the icon lies within so many of its own heights of the view that clips its list; without one, it is.
  bool IsNearView(float heights) const;

  engine::Ref<engine::SpriteImage> _image;
  engine::Ref<engine::Animator> _animator;
  SpriteLink _link;  ///< The record's picture, when it is linked.
  LinkedPicture _linked;
};

}  // namespace game
