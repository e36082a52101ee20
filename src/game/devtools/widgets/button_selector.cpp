/*
 * Turns button names into click calls. Start collects the buttons, checks that each name carries a
 * number, sorts them, finds the listening component by class name and wires each button to the
 * operation that its prefix names. The selection is a tint over colours recorded during Start, so
 * SetIndex just stores its value until Start has finished. The button and colour lists run
 * parallel and share the index.
 */
#include "game/devtools/widgets/button_selector.h"

#include <algorithm>
#include <charconv>

#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"

namespace game::devtools {

ENGINE_COMPONENT(ButtonSelector);

namespace {

const engine::Color kSelected{0.95f, 0.62f, 0.2f, 1};

/// Without the namespaces, which the full name may give or leave out.
std::string_view ClassOf(std::string_view name) {
  const std::size_t last = name.rfind("::");
  return last == name.npos ? name : name.substr(last + 2);
}

// The first component whose class name matches decides: if it is no ClickListener the cast gives
// null, and later components are not tried.
ClickListener* ListenerOn(engine::Node& node, std::string_view typeName) {
  for (const auto& component : node.Components()) {
    const std::string name = engine::TypeName(typeid(*component));
    if (ClassOf(name) == ClassOf(typeName)) return dynamic_cast<ClickListener*>(component.get());
  }
  return nullptr;
}

}  // namespace

void ButtonSelector::Declare(engine::Fields& fields) {
  fields("buttonParent", _buttonParent);
  fields.Required("listener", _listener);
  fields.Required("listenTypeFullName", _listenTypeFullName);
  fields("listenFieldName", _listenFieldName);
  fields("index", _index);
}

std::optional<int> ButtonSelector::NumberOf(std::string_view name) {
  const std::size_t first = name.find('_');
  if (first == name.npos) return std::nullopt;
  std::string_view digits = name.substr(first + 1);
  // With no second "_" find gives npos and substr keeps the rest, so "Room_3" and "Room_3_left"
  // both give 3.
  digits = digits.substr(0, digits.find('_'));
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Parsing must use up all the digits, so "Room_3b" gives none rather than 3.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return number;
}

std::string_view ButtonSelector::PrefixOf(std::string_view name) { return name.substr(0, name.find('_')); }

void ButtonSelector::Start() {
  std::vector<engine::Ref<engine::Button>> buttons = _buttonParent ? _buttonParent->GetAllInChildren<engine::Button>()
                                                                   : engine::Scenes::FindComponents<engine::Button>();
  for (const auto& button : buttons) {
    // One bad name ends the start before anything is bound: existing click handlers stay, and so
    // does the unstarted state. Past this loop the number can be dereferenced unchecked.
    if (!NumberOf(button->GetNode().Name())) {
      engine::LogError("The button {0} has no number after its first _; its binder stops", button->GetNode().Name());
      return;
    }
  }
  std::ranges::stable_sort(buttons, {}, [](const auto& button) { return *NumberOf(button->GetNode().Name()); });
  _buttons = std::move(buttons);
  // An index past the end falls back to the first button; a negative one stays and selects
  // nothing.
  if (_index >= std::ssize(_buttons)) _index = 0;

  ClickListener* listener = _listener ? ListenerOn(*_listener, _listenTypeFullName) : nullptr;
  if (listener && !_listenFieldName.empty()) {
    if (ClickListener* held = listener->FindField(_listenFieldName)) listener = held;
  }
  _colors.clear();
  for (const auto& button : _buttons) {
    const auto image = button->GetNode().Get<engine::SpriteImage>();
    // Recorded before ShowSelection tints anything, and pushed even without an image to keep the
    // indices in step with the buttons.
    _colors.push_back(image ? image->color : engine::kWhite);
    // Old handlers go even when no listener or operation is found, which leaves such a button
    // without a click.
    button->onClick.Clear();
    const std::string& name = button->GetNode().Name();
    if (!listener) continue;
    if (engine::Callback<void(int)> click = listener->FindClick("OnClick" + std::string(PrefixOf(name)))) {
      // The number is captured by value, so the click doesn't read the name again.
      button->onClick.Add(engine::Unowned([click, number = *NumberOf(name)] { click(number); }));
    }
  }
  _started = true;
  ShowSelection();
}

void ButtonSelector::OnEnable() {
  if (_started) ShowSelection();
}

void ButtonSelector::SetIndex(int index) {
  if (!_started) {
    _index = index;
    return;
  }
  if (index < 0 || index >= std::ssize(_buttons)) return;
  _index = index;
  ShowSelection();
}

void ButtonSelector::SetButtonText(int index, std::string_view text) {
  if (index < 0 || index >= std::ssize(_buttons) || !_buttons[index]) return;
  if (const auto label = _buttons[index]->GetNode().GetInChildren<engine::Text>()) label->SetText(text);
}

void ButtonSelector::ShowSelection() {
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    if (!_buttons[i]) continue;
    if (const auto image = _buttons[i]->GetNode().Get<engine::SpriteImage>()) {
      image->color = i == _index ? kSelected : _colors[i];
    }
  }
}

}  // namespace game::devtools
