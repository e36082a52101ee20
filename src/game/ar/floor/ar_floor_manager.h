#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace game {

class ARFloorScript;

/// Puts the pet and its shadow on a floor that the tracker found, and hides them when every floor is lost.
class ARFloorManager final : public engine::Component {
 public:
  static inline engine::Ref<ARFloorManager> Instance;

  void Declare(engine::Fields& fields) override;

  /// Faces the pet to the camera along the floor, or keeps its heading when the camera lies in the floor's plane.
  void toFloorAnimal(engine::Vec3 position, engine::Vec3 up);
  void disableAnimal();
  void addFloor(ARFloorScript& floor);
  void subFloor(ARFloorScript& floor);

  /// The direction along a floor with up direction `up` that faces `toCamera`, or none where the two leave no such
  /// direction.
  static std::optional<engine::Vec3> FacingAlong(engine::Vec3 toCamera, engine::Vec3 up);

  engine::Ref<engine::Node> ARShadow;  ///< Handed over by the scene, from its screen.
  engine::Ref<engine::Node> animal;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void SetShown(bool shown);
  void FollowWithShadow();

  engine::Ref<engine::Node> ARCamera;
  std::vector<engine::Ref<ARFloorScript>> floorList;
  bool isAnimal = false;
};

/// On each plane that the tracker makes; tells the floor manager that it came and went.
class ARFloorScript final : public engine::Component {
 private:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
