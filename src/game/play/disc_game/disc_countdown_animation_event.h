#pragma once

#include "engine/scene/component.h"

namespace engine {
struct ClipEvent;
}

namespace game {

/// On the count-down of the competition's menu: its clip's events `CountdownStart` and `PlayStart` sound the beeps of
/// the count and the start signal.
class DiscCountdownAnimationEvent final : public engine::Component {
 public:
  static void CountdownStart();
  static void PlayStart();

 private:
  void OnCreate() override;
  void OnClipEvent(const engine::ClipEvent& event) const;
};

}  // namespace game
