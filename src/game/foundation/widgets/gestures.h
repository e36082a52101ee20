#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game {

/// An area to drag on. Positions run from -1 to 1 across it, about its pivot; the real ones are in screen units.
class SwipeInput final : public engine::Component, public engine::PressHandler, public engine::DragHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  engine::Callback<void(const engine::PointerEvent&)> OnTapDown, OnTapUp, OnSwipe;

  bool IsHolding = false;
  engine::Vec2 StartPosition, CurrentPosition;
  engine::Vec2 Delta;  ///< The movement of this frame.
  engine::Vec2 RealStartPosition, RealCurrentPosition;

 private:
  void Update() override;
  void OnDisable() override;

  void Follow(const engine::PointerEvent& event);
  void ForgetPositions();

  engine::Vec2 _prevPos;
};

/// Reads the first two fingers as a pinch.
class PinchInOut final : public engine::Component {
 public:
  engine::Action OnStart, OnEnd;

  bool IsInputing = false;
  float GetScale = 1;  ///< Of the fingers' distance, since the pinch began.
  float Delta = 0;     ///< Its change in this frame.

 private:
  void Update() override;

  float _startDist = -1;
};

}  // namespace game
