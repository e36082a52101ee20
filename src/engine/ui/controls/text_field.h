#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/controls/control.h"

namespace engine {

class Node;
class Text;

/// One line that the player types, with an input method if need be. A tap begins the editing; Enter, or a tap
/// elsewhere, ends it.
class TextField final : public Control {
 public:
  enum class Content { Any, Alphanumeric, Integer, Decimal };

  void Declare(Fields& fields) override;
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void Update() override;
  void OnPointerClick(const PointerEvent& event) override;

  const std::string& GetText() const { return _text; }
  /// Keeps what the field accepts, and tells `onValueChanged` of a change.
  void SetText(std::string_view text);

  bool IsEditing() const { return _editing == this; }
  void BeginEditing();
  void EndEditing();

  int characterLimit = 0;  ///< 0 for none.
  Content content = Content::Any;
  bool masked = false;  ///< Shows dots in place of the text.
  /// Is asked about each character, and keeps it out by answering true.
  Callback<bool(std::string_view)> refuses;
  Signal<const std::string&> onValueChanged;
  /// Hears the text as it stands when the editing ends.
  Signal<const std::string&> onEndEdit;

 private:
  bool Accepts(char32_t character) const;
  bool WasTappedElsewhere() const;
  void StopKeyboard();
  void Show();

  static inline Ref<TextField> _editing;

  std::string _text;
  Ref<Text> _label;
  Ref<Node> _placeholder;  ///< Active while the field is empty and at rest.
  std::string _shown;
  double _blinkStart = 0;  ///< The caret shows at once after a tap or a key.
};

}  // namespace engine
