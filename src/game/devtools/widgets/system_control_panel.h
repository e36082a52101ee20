#pragma once

#include <string_view>

#include "engine/ui/text.h"
#include "game/devtools/kit/dev_panel.h"
#include "game/devtools/widgets/system_control.h"

namespace game::devtools {

/// Rows of a developer's panel that change the frame's pace and the time scale through the system settings'
/// operations, looked up by name, and say which settings reach the engine.
class SystemControlPanel final : public engine::Component {
 public:
  static constexpr float kSlowest = 0.125f, kFastest = 4;

  void Build(DevPanel& panel);

 private:
  void Change(std::string_view operation, void (*edit)(SystemControlParam&));
  void Show();

  engine::Ref<engine::Text> _state;
};

}  // namespace game::devtools
