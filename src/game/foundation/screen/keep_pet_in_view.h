#pragma once

#include "engine/scene/component.h"

namespace game {

/// For a panel that covers the lower part of the screen. While the canvas group on this node shows, the main camera's
/// picture slides up, so that the pet stays in view above the panel. The camera itself does not move.
class KeepPetInView final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override { fields("lift", _lift); }
  engine::Result<> Validate() const override;

 private:
  void Update() override;

  float _lift = 440;  ///< Screen units. Of several panels, the one that asks for most decides.
};

}  // namespace game
