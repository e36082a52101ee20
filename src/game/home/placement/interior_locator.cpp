/*
 * Gives each marker node an empty twin that stays active, and shows one marker at a time by
 * switching the markers themselves on and off.
 */
#include "game/home/placement/interior_locator.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_COMPONENT(InteriorLocator);

void InteriorLocator::Declare(engine::Fields& fields) { fields.Required("locator", _locator); }

void InteriorLocator::Init() {
  // Both an outside caller and `Start` may run this; without the check the places would be created
  // twice.
  if (!_objParents.empty()) return;
  for (const engine::Ref<engine::Node>& marker : _locator) {
    engine::Node& place = engine::Node::Create(marker->Name() + "Parent", &GetNode());
    place.SetPosition(marker->Position());
    place.SetRotation(marker->Rotation());
    _objParents.emplace_back(place);
  }
}

void InteriorLocator::ChangeTarget(int place) {
  if (place < 0 || place >= std::ssize(_locator)) return;
  // -1 means that no marker has been shown yet, so there is none to hide.
  if (_target >= 0) _locator[_target]->SetActive(false);
  _locator[place]->SetActive(true);
  _target = place;
}

engine::Ref<engine::Node> InteriorLocator::GetTransform(int place) const {
  return place >= 0 && place < std::ssize(_objParents) ? _objParents[place] : engine::Ref<engine::Node>();
}

}  // namespace game
