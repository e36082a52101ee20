#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"

namespace game::devtools {

/// Tints the albedo of the room's first pet, for judging a coat under a scene's light. Held buttons step every
/// seventh frame, so that a short press moves a channel by one step.
class AnimalMaterialColorUI final : public engine::Component {
 public:
  static constexpr float kStep = 0.01f;
  static constexpr int frameCounte = 6;

  /// Channel 0 to 2 is red, green or blue; 3 moves all three.
  void Step(int channel, float sign);
  void Enter();
  void Clear();

  const std::array<float, 3>& Color() const { return materialColorList; }
  std::string Caption() const;

 private:
  void OnCreate() override;
  void Refresh();

  std::array<float, 3> materialColorList{1, 1, 1};
  int frameCounter = 0;
  engine::Ref<engine::SpriteImage> MaterialColorImage;
  engine::Ref<engine::Text> MaterialColorText;
};

/// Shows the panel from its bundle, or takes it away. A panel that went with its scene counts as gone.
void ToggleMaterialColorPanel();

}  // namespace game::devtools
