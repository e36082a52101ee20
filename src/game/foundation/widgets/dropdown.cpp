/*
 * Adds a click callback and a scrolling tick to the engine's drop-down. Opening the list measures
 * its first item, and Update then compares the scroll position with the last step that ticked.
 */
#include "game/foundation/widgets/dropdown.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/sound/audio.h"

namespace game {

ENGINE_COMPONENT(DropdownEx);

void DropdownEx::OnPointerClick(const engine::PointerEvent& event) {
  Dropdown::OnPointerClick(event);
  OnClick();
}

void DropdownEx::OnListOpened(engine::ScrollArea& list) {
  DropdownList = list;
  _stepIndex = 0;
  const engine::Node& content = list.Content().GetNode();
  if (content.ChildCount() > 0) _stepOffset = RectOf(content.Child(0)).Size().y;
}

void DropdownEx::Update() {
  Dropdown::Update();
  // Also keeps the division below from running before an item has been measured.
  if (!DropdownList || _stepOffset <= 0) return;
  const float y = DropdownList->Content().AnchoredPosition().y;
  // A tick needs a full item's travel from the last step, either way: with items 40 high, 39 is
  // silent and 40 ticks. A jump to 130 ticks once and sets step 3.
  if (std::abs(y - _stepOffset * static_cast<float>(_stepIndex)) < _stepOffset) return;
  Audio::PlaySE(Audio::SystemSE().snd_se_0041);
  _stepIndex = engine::FloorToInt(y / _stepOffset);
}

}  // namespace game
