#pragma once

#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_area.h"

namespace game {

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
