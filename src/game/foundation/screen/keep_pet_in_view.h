#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace game {

/// For a panel that covers the lower part of the screen. While the canvas group on this node shows, the main camera's
/// picture slides up, so that the pet stays in view above the panel. The camera itself does not move.
class KeepPetInView final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  /// Where the faces of the pets on stage are; the pets' floor answers. No face without it.
  static inline std::function<std::vector<engine::Vec3>()> petFaces;

 private:
  void Update() override;
  /// The lift that brings the face nearest the camera to `_clear`, up to `_most`; `_lift` where no face is in view.
  float LiftFor(const engine::Camera& camera) const;

  float _lift = 440;  ///< Screen units. Of several panels, the one that asks for most decides.
  /// How high above the screen's bottom the face nearest the camera is brought, lower or higher as it stands: a pet
  /// close before a camera that looks down needs more than `_lift`, and one framed whole from afar less, or its head
  /// would go under the top of the screen. 0 lifts by `_lift` alone.
  float _clear = 0;
  float _most = 0;  ///< The farthest that a face lifts the picture.
};

}  // namespace game
