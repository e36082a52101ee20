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
  void SetParam(const IconParam& param, bool marksOnly = false);

 protected:
  /// Everything but the picture.
  virtual void DrawMarks(const IconParam& param) = 0;

  engine::Ref<engine::Node> _check;

 private:
  engine::Ref<engine::SpriteImage> _image;
  engine::Ref<engine::Animator> _animator;
};

}  // namespace game
