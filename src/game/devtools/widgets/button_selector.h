#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"

namespace game::devtools {

/// What a `ButtonSelector` binds buttons to: a component that names its click operations, each taking the number of
/// the button that was clicked, and perhaps objects of its own that do the same.
class ClickListener {
 public:
  virtual ~ClickListener() = default;
  /// The operation of that name ("OnClickRoom" for the buttons "Room_N"), or none.
  virtual engine::Callback<void(int)> FindClick(std::string_view name) = 0;
  /// The listener that a field of that name holds, or none.
  virtual ClickListener* FindField(std::string_view) { return nullptr; }
};

/// Binds buttons by their names: "Room_3" calls its listener's "OnClickRoom" with 3. The buttons are those under a
/// parent, or every button of the loaded scenes, in the order of their numbers, and the one at the index shows as
/// selected.
class ButtonSelector final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::Node> _buttonParent;
  engine::Ref<engine::Node> _listener;
  std::string _listenTypeFullName;  ///< The class of the listening component on `_listener`.
  std::string _listenFieldName;     ///< Optional: a field of it that holds the listener.
  int _index = 0;

  /// Before the start it only keeps the index; afterwards one that is not below the count is ignored.
  void SetIndex(int index);
  void SetButtonText(int index, std::string_view text);
  const std::vector<engine::Ref<engine::Button>>& Buttons() const { return _buttons; }

  /// The number after the first "_" of a button's name, up to the next "_"; none without one.
  static std::optional<int> NumberOf(std::string_view name);
  /// The text before the first "_".
  static std::string_view PrefixOf(std::string_view name);

 private:
  void Start() override;
  void OnEnable() override;
  void ShowSelection();

  std::vector<engine::Ref<engine::Button>> _buttons;
  std::vector<engine::Color> _colors;  ///< Each button's own, for when it is not selected.
  bool _started = false;
};

}  // namespace game::devtools
