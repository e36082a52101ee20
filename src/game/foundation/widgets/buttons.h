#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_area.h"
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

/// A drop-down that tells of clicks, and ticks as its list scrolls.
class DropdownEx final : public engine::Dropdown {
 public:
  void OnPointerClick(const engine::PointerEvent& event) override;

  engine::Action OnClick;
  engine::Ref<engine::ScrollArea> DropdownList;

 private:
  void OnListOpened(engine::ScrollArea& list) override;
  void Update() override;

  int _stepIndex = 0;
  float _stepOffset = -1;  ///< An item's height.
};

}  // namespace game
