/*
 * Edits a line of text by polling the keyboard each frame while the field is the one named by the
 * static `_editing`, so that one field at most is edited at a time. Typed and assigned text both
 * pass through `SetText`, which filters, shortens and emits it. `Show` rebuilds the label from the
 * text, the input method's unfinished composition and the caret.
 */
#include "engine/ui/controls/text_field.h"

#include <cctype>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr std::string_view kMask = "•";

}  // namespace

ENGINE_COMPONENT(TextField);

void TextField::Declare(Fields& fields) {
  Control::Declare(fields);
  fields("text", _text);
  fields("characterLimit", characterLimit);
  fields("content", content);
  fields("masked", masked);
  fields.Required("label", _label);
  fields("placeholder", _placeholder);
}

void TextField::OnDisable() {
  Control::OnDisable();
  StopKeyboard();
}

void TextField::Update() {
  Control::Update();
  if (!IsEditing()) return;
  if (Input::KeyDown(Key::Enter) || !IsInteractable() || WasTappedElsewhere()) return EndEditing();

  // Repeated each frame, because the composition and the blinking caret change while the text does
  // not.
  Show();
  if (Input::KeyDown(Key::Backspace)) {
    // Counts characters, not bytes, so that a letter of several bytes goes as a whole.
    SetText(FirstCharacters(_text, CountCharacters(_text) - 1));
  } else if (!Input::TypedText().empty()) {
    SetText(_text + std::string(Input::TypedText()));
  }
}

void TextField::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) BeginEditing();
}

void TextField::SetText(std::string_view text) {
  std::string accepted;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    // `NextCharacter` moves `offset` past the character, so the bytes from `start` to `offset` are
    // that character.
    const bool suits = Accepts(NextCharacter(text, offset));
    const std::string_view character = text.substr(start, offset - start);
    if (suits && !refuses(character)) accepted += character;
  }
  // The limit is in characters but `resize` takes bytes: a limit of 2 on "éab" keeps the 3 bytes
  // of "éa".
  if (characterLimit > 0) accepted.resize(FirstCharacters(accepted, characterLimit).size());
  if (accepted == _text) return;
  _text = accepted;
  _blinkStart = Time::UnscaledNow();
  Show();
  // Passes the local copy, so a listener that calls `SetText` does not change the string under
  // those that hear it next.
  onValueChanged.Emit(accepted);
}

void TextField::BeginEditing() {
  if (IsEditing()) return;
  // The other field ends in full, `onEndEdit` included, before this one takes its place.
  if (_editing) _editing->EndEditing();
  _editing = this;
  _blinkStart = Time::UnscaledNow();
  Input::StartTextInput(GetNode().Get<RectTransform>()->ScreenRect().min);
  Show();
}

void TextField::EndEditing() {
  if (!IsEditing()) return;
  // Comes before `Show`, which then draws neither caret nor composition, and before the signal, so
  // listeners find the field at rest.
  StopKeyboard();
  Show();
  onEndEdit.Emit(_text);
}

bool TextField::Accepts(char32_t character) const {
  constexpr char32_t kDelete = 0x7F;
  // The `<cctype>` functions are undefined for large values, so anything beyond ASCII becomes 0,
  // which is neither letter nor digit. Alphanumeric therefore refuses "é".
  const int ascii = character < kDelete ? static_cast<int>(character) : 0;
  switch (content) {
    case Content::Any:
      return character >= U' ' && character != kDelete && character != U'\uFFFD';
    case Content::Alphanumeric:
      return std::isalnum(ascii);
    case Content::Integer:
      return std::isdigit(ascii) || ascii == '-';
    case Content::Decimal:
      return std::isdigit(ascii) || ascii == '-' || ascii == '.';
  }
  return false;
}

bool TextField::WasTappedElsewhere() const {
  return Input::PointerDown() && !GetNode().Get<RectTransform>()->ScreenRect().Contains(Input::PointerPosition());
}

void TextField::StopKeyboard() {
  // Without this, disabling a field at rest would stop the typing in another one.
  if (!IsEditing()) return;
  _editing = nullptr;
  Input::StopTextInput();
}

void TextField::Show() {
  if (!_label) return;
  _shown = masked ? "" : std::string_view(_text);
  for (int i = masked ? CountCharacters(_text) : 0; i > 0; --i) _shown += kMask;
  if (IsEditing()) _shown += Input::Composition();
  _label->SetText(_shown);
  // Shown for the first half of each second since `_blinkStart`: at 2.3 s it is on, at 2.7 s off.
  _label->showsCaret = IsEditing() && std::fmod(Time::UnscaledNow() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
  if (_placeholder) _placeholder->SetActive(_text.empty() && !IsEditing());
}

}  // namespace engine
