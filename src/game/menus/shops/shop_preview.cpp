/*
 * Moves and scales a shop's picture between its remembered home and the middle. RememberHome must
 * run while the picture is at home, before the first Start, or the way back leads to the wrong
 * place.
 */
#include "game/menus/shops/shop_preview.h"

#include "engine/scene/node.h"
#include "engine/scene/routine_slot.h"

namespace game {

ENGINE_COMPONENT(ShopPreview);

void RenderImageMove::Declare(engine::Fields& fields) {
  fields("renderImageLayout", _renderImageLayout);
  fields("renderImageMoveSpeed", _renderImageMoveSpeed);
  fields("renderImageZoom", _renderImageZoom);
}

void RenderImageMove::RememberHome() {
  if (_renderImageLayout) _renderImageTargetPos = _renderImageLayout->AnchoredPosition();
}

void RenderImageMove::Start(engine::Component& owner, bool toCentre) {
  if (!_renderImageLayout) return;
  const engine::Vec2 target = toCentre ? engine::Vec2(0) : _renderImageTargetPos;
  ReplaceRoutine(owner, _renderImageMoveAnimRoutine, RenderImageMoveAnim(target, toCentre ? _renderImageZoom : 1));
}

engine::Routine RenderImageMove::RenderImageMoveAnim(engine::Vec2 target, float targetScale) {
  // Starting from the present place and scale lets a slide that replaces another go on without a
  // jump.
  const engine::Vec2 start = _renderImageLayout->AnchoredPosition();
  const float startScale = _renderImageLayout->GetNode().LocalScale().x;
  for (float t = 0; t < 1;) {
    t += engine::Time::Delta() * _renderImageMoveSpeed;
    // The last step may carry t past 1, say from 0.99 to 1.02; smoothstep clamps it, so the slide
    // ends on its target.
    const float eased = glm::smoothstep(0.0f, 1.0f, t);
    _renderImageLayout->SetAnchoredPosition(engine::Lerp(start, target, eased));
    _renderImageLayout->GetNode().SetLocalScale(engine::Vec3(engine::Lerp(startScale, targetScale, eased)));
    co_await engine::NextFrame();
  }
}

}  // namespace game
