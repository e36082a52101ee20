#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace game {

/// A button that goes on telling, once a frame, while it is held.
class LongTapButton final : public engine::Button {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  bool IsPress() const { return _isPush; }

  engine::Signal<> LongTapEvent, onTapDown, onTapUp;

 private:
  void Update() override;
  void OnDisable() override;

  bool _isPush = false;
};

/// A button that only a tap clicks: a finger that drags before it lifts goes for nothing, wherever it lifts.
class TapButton final : public engine::Button, public engine::DragHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent&) override { _dragged = true; }
  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  bool _dragged = false;
};

/// Makes the button on its node a switch whose label shows the state.
class SwitchingButton final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  bool isOn() const { return _isOn; }
  /// Tells nobody.
  void changeSwitchActive(bool on);

  /// A click tells of the state that it leaves.
  engine::Signal<> toOnEvent, toOffEvent;
  bool firstOn = false;
  std::string onText, offText;

 private:
  void Start() override;
  void onClick();

  bool _isOn = false;
  engine::Ref<engine::Text> _buttonText;
};

}  // namespace game
