#pragma once

#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

namespace game {

/// One piece of food in a dish. It fades away when it is eaten.
class FoodContent final : public engine::Component {
 public:
  /// Destroys the piece when the fade is over. A second call starts the fade again, at twice the speed.
  void DoFadeOut();

 private:
  void OnCreate() override;
  engine::Routine FadeRoutine();

  engine::Ref<engine::Renderer> _meshRenderer;
  float _leftTime = 0;  ///< Seconds since the fade began.
};

}  // namespace game
