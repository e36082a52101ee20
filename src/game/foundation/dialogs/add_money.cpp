/*
 * Answers a gain event with a short-lived popup. `CreateAddMoney` picks a vertical place from the
 * time since the last gain, puts an instance of the popup template there and has `PopAddMoney`
 * fill in the amount and icon; the end of the popup's animation removes it.
 */
#include "game/foundation/dialogs/add_money.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/foundation/dialogs/gains_place.h"
#include "game/foundation/flow/event_notifier.h"

namespace game {

ENGINE_COMPONENT(PopAddMoney);
ENGINE_COMPONENT(CreateAddMoney);
ENGINE_COMPONENT(GainsPlace);

void PopAddMoney::Declare(engine::Fields& fields) {
  fields.Required("iconImage", _iconImage);
  fields.Required("addPoint", _addPoint);
  fields.Required("ticketSprite", _ticketSprite);
}

void PopAddMoney::SetPoint(int point, int ticketType) {
  // -1 keeps the icon that is already set; a type past the end of the list makes `at` throw.
  if (ticketType != -1) _iconImage->sprite = _ticketSprite.at(ticketType);
  _addPoint->SetText(std::to_string(point));
}

void CreateAddMoney::Declare(engine::Fields& fields) {
  fields.Required("popup", _popup);
  fields("resetTime", _resetTime);
  fields("offsetY", _offsetY);
  fields("offsetDispMax", _offsetDispMax);
}

void CreateAddMoney::Start() {
  EventNotifier::AddListener(Event::UI_DispAddPoint, Bind(&CreateAddMoney::DispAddPoint));
}

void CreateAddMoney::DispAddPoint(const EventArg& argument) {
  const auto* info = argument.TryGet<PointInfo>();
  if (!info) return;
  const bool followsClosely = _prevTime >= 0 && engine::Time::Now() - _prevTime < _resetTime;
  // With 15 places, index 14 is followed by 0.
  _offsetIndex = !followsClosely ? 0 : _offsetDispMax > 0 ? (_offsetIndex + 1) % _offsetDispMax : _offsetIndex + 1;
  _prevTime = engine::Time::Now();

  engine::Node* parent = GetNode().Parent();
  // A `GainsPlace` in the scenes, the last one found, takes precedence over this node's parent.
  if (const auto places = engine::Scenes::FindComponents<GainsPlace>(); !places.empty()) {
    parent = &places.back()->GetNode();
  }
  const engine::Ref<engine::Node> offset = engine::Node::Create("Offset", parent);
  offset->SetLocalPosition({0, _offsetY * static_cast<float>(_offsetIndex), 0});
  const engine::Node& popup = Instantiate(*_popup, offset.Get());
  // The popup is a child of the offset node and goes with it.
  WaitForAnim(popup.Get<engine::Animator>(), 0, Bind([offset] { Destroy(offset); }));
  popup.Get<PopAddMoney>()->SetPoint(info->_point, info->_useTicket ? info->_ticketType : -1);
}

}  // namespace game
