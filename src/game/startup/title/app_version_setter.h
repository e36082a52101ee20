#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// Writes the program's version into a label of the title screen.
class AppVersionSetter final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  engine::Ref<engine::Text> _text;
};

}  // namespace game
