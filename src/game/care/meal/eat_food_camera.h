#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace game {

/// Eases the main camera to a view of a dish, and keeps it there.
class EatFoodCamera : public engine::Component {
 public:
  struct EatFoodCameraSetting {
    void Declare(engine::Fields& fields);

    engine::Vec3 FocusOffset{0, 0.2f, -0.5f};  ///< From the dish, along the camera's own axes.
    engine::Vec3 FocusRotation{15, 0, 0};      ///< Degrees, after the dish's rotation.
  };

  struct View {
    engine::Vec3 position;
    engine::Quat rotation;
    float distance = 0;  ///< From the dish, along the line of sight.
  };

  void Declare(engine::Fields& fields) override;

  /// Follows the target in the fixed view, until the next call. Without a target it lets go.
  void StartFocusCamera(engine::Ref<engine::Node> target);
  /// A view drawn for that many dishes. It waits for as long as there is a focus.
  void StartViewCamera(engine::Ref<engine::Node> target, int count);
  void StopViewCamera();

  View GetCameraFixedPosition(const engine::Node& target) const;
  /// Without an index it draws one. All zero when there are no views for that count.
  EatFoodCameraSetting GetViewCameraSettings(int count, std::optional<int> index = {}) const;

 protected:
  virtual engine::Routine OnViewCamera(engine::Ref<engine::Node> target, int count);
  engine::Routine OnFocusCamera(engine::Ref<engine::Node> target) { return Follow(target, EatFoodSelectFood); }

  engine::Routine _focusRoutine;

 private:
  static View ViewOf(const engine::Node& target, const EatFoodCameraSetting& setting);
  /// Ends only with the target or the camera.
  engine::Routine Follow(engine::Ref<engine::Node> target, EatFoodCameraSetting setting);

  EatFoodCameraSetting EatFoodSelectFood;
  std::vector<EatFoodCameraSetting> EatFoodCameras_01, EatFoodCameras_02, EatFoodCameras_03;  ///< By dishes in view.
  engine::Routine _viewRoutine;
};

}  // namespace game
