#include "game/menus/shops/shop_preview.h"

#include "engine/scene/routine_slot.h"

namespace game {

ENGINE_COMPONENT(ShopPreview);

void RenderImageMove::Declare(engine::Fields& fields) {
  fields("renderImageLayout", _renderImageLayout);
  fields("renderImageMoveSpeed", _renderImageMoveSpeed);
}

void RenderImageMove::RememberHome() {
  if (_renderImageLayout) _renderImageTargetPos = _renderImageLayout->AnchoredPosition();
}

void RenderImageMove::Start(engine::Component& owner, bool toCentre) {
  if (!_renderImageLayout) return;
  const engine::Vec2 target = toCentre ? engine::Vec2(0) : _renderImageTargetPos;
  ReplaceRoutine(owner, _renderImageMoveAnimRoutine, RenderImageMoveAnim(target));
}

engine::Routine RenderImageMove::RenderImageMoveAnim(engine::Vec2 target) {
  const engine::Vec2 start = _renderImageLayout->AnchoredPosition();
  for (float t = 0; t < 1;) {
    t += engine::Time::Delta() * _renderImageMoveSpeed;
    _renderImageLayout->SetAnchoredPosition(engine::Lerp(start, target, glm::smoothstep(0.0f, 1.0f, t)));
    co_await engine::NextFrame();
  }
  _renderImageLayout->SetAnchoredPosition(target);
}

}  // namespace game
