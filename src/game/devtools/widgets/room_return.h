#pragma once

#include "engine/scene/component.h"

namespace game::devtools {

/// Sits on a button, which it takes back to the player's room. Only the first press counts, so that a second tap while
/// the room loads does not ask for it again.
class RoomReturn final : public engine::Component {
 public:
  /// What a press does; the back key calls it too.
  void OnClick();
  bool IsLocked() const { return isLock; }

 private:
  void Start() override;

  bool isLock = false;
};

}  // namespace game::devtools
