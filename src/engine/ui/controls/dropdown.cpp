/*
 * Opens a copy of the list under the dropdown, gives it one toggle for each option, and turns a
 * change of a toggle into a new value. `Open` makes the copy, adds the items, sizes and places it,
 * and scrolls to the chosen item last, because that depends on the final size. `_openList` holds
 * the copy until `Close`.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_COMPONENT(Dropdown);

void Dropdown::Declare(Fields& fields) {
  Control::Declare(fields);
  fields("options", _options);
  fields("value", _value);
  fields.Required("caption", _caption);
  fields.Required("list", _list);
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Open();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  SetValueSilently(_value);
}

void Dropdown::SetValue(int value) {
  const int before = _value;
  SetValueSilently(value);
  if (_value != before) onValueChanged.Emit(_value);
}

void Dropdown::SetValueSilently(int value) {
  // With three options, 7 becomes 2. With none, the upper bound is -1 and the outer `max` gives 0,
  // which `ShowCaption` finds out of range and shows as an empty caption.
  _value = std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
  ShowCaption();
}

void Dropdown::Open() {
  // An empty list would have no item for `Children()[_value]` below.
  if (_openList || _options.empty()) return;
  _openList = Instantiate(*_list, &GetNode());
  _openList->SetActive(true);
  _openList->GetInChildren<Button>()->onClick.Add(Bind(&Dropdown::Close));

  ScrollArea& area = *_openList->GetInChildren<ScrollArea>();
  AddItems(area);
  PlaceOnScreen(area);
  area.Reveal(*area.Content().GetNode().Children()[_value]->Get<RectTransform>());
  OnListOpened(area);
}

void Dropdown::Close() { Destroy(std::exchange(_openList, nullptr)); }

void Dropdown::ShowCaption() {
  if (_caption) _caption->SetText(_value >= 0 && _value < std::ssize(_options) ? _options[_value] : "");
}

void Dropdown::AddItems(ScrollArea& area) {
  Node& content = area.Content().GetNode();
  while (content.Children().size() < _options.size()) Instantiate(*content.Children()[0], &content);

  for (int i = 0; i < std::ssize(_options); ++i) {
    Node& item = *content.Children()[i];
    item.GetInChildren<Text>()->SetText(_options[i]);
    Toggle& toggle = *item.Get<Toggle>();
    // Marked silently and before the handler is added, or showing the current option would itself
    // close the list.
    toggle.SetOnSilently(i == _value);
    toggle.onValueChanged.Add(Bind([this, i](bool) {
      // Closes first, so listeners to `onValueChanged` find the list already closed.
      Close();
      SetValue(i);
    }));
  }
  // Arranged at once, because `PlaceOnScreen` reads the content's height in this same call.
  content.Get<LayoutGroup>()->Arrange();
}

/// Shortens the list to its items, and opens it upwards when it would leave the screen.
void Dropdown::PlaceOnScreen(ScrollArea& area) const {
  // A view of 400 with 250 of items has 150 to spare, which the list loses. Longer content gives a
  // negative number, and the list keeps its size and scrolls.
  const float spare = area.Content().GetNode().Parent()->Get<RectTransform>()->Size().y - area.Content().Size().y;
  RectTransform& list = *_openList->Get<RectTransform>();
  list.SetSize(list.Size() - Vec2(0, std::max(spare, 0.0f)));
  if (list.ScreenRect().min.y >= 0) return;

  const float gap = -list.AnchoredPosition().y;
  // Mirrors the gap for a list whose top hangs from the dropdown's bottom edge: 60 high, a gap of
  // 10 and a list of 200 put its top at 270, so its bottom is at 70, 10 above the dropdown.
  list.SetAnchoredPosition({list.AnchoredPosition().x, GetNode().Get<RectTransform>()->Size().y + gap + list.Size().y});
}

}  // namespace engine
