#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace game {

/// Holds the main camera on one of the furniture places, and glides between them.
class InteriorCamera final : public engine::Component {
 public:
  static constexpr char kBundle[] = "interior_camera";
  static constexpr char kAsset[] = "InteriorCamera";

  void Declare(engine::Fields& fields) override;

  // A place without a pose is ignored.

  /// Cuts to the place.
  void Initialize(int place) { Go(place, 0); }
  /// Glides there from wherever the camera is.
  void SetTargetCameraIndex(int place) { Go(place, _blendTime); }

 private:
  void Go(int place, float seconds);
  engine::Routine Blend(engine::Ref<engine::Node> pose, float seconds);

  std::vector<engine::Ref<engine::Node>> _vcams;  ///< By place.
  float _fieldOfView = 45;
  float _blendTime = 0.5f;
  engine::Routine _blend;
};

}  // namespace game
