#pragma once

#include "game/foundation/screen/screen_util.h"

namespace game {

/// Keeps its rectangle within the safe part of the screen. A shop hangs the wallet under it.
class UIAdaptiveScreen final : public engine::Component {
 public:
  static float GetSafeTop() { return ScreenUtil::safeTop; }
  static float GetSafeBottom() { return ScreenUtil::safeBottom; }

 private:
  void OnCreate() override;
};

}  // namespace game
