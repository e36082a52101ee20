#include "game/ar/tracking/ar_view_control.h"

#include "engine/platform/ar_tracking.h"

namespace game {

ENGINE_COMPONENT(ARViewControl);

void ARViewControl::Declare(engine::Fields& fields) {
  fields.Required("swipe", swipe);
  fields.Required("pinch", pinch);
}

// The swipe's delta runs from -1 to 1 across the pad, so half of it is the share of the pad's size.
void ARViewControl::Update() {
  if (pinch->IsInputing) {
    engine::ARTracking::Move(pinch->Delta * kMetresPerPinch);
    return;
  }
  if (!swipe->IsHolding) return;
  const engine::Vec2 share = swipe->Delta * 0.5f;
  engine::ARTracking::Turn(-share.x * kYawPerWidth, share.y * kPitchPerHeight);
}

}  // namespace game
