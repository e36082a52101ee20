#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class RectTransform;

/// What buttons, toggles, sliders and fields share: they can be disabled, which pales them and everything below
/// them, and their face sinks under the finger. A derived class calls these methods from its own.
class Control : public Component, public PressHandler {
 public:
  void Declare(Fields& fields) override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

 private:
  void SinkTo(float depth);

  bool _interactable = true;
  Ref<RectTransform> _face;
  float _lip = 8;  ///< How far the face sinks.
  bool _isHeld = false;
  float _depth = 0;
};

}  // namespace engine
