#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class IkSolver;
}

namespace game {

/// Lets the hands take hold of the pet: by both cheeks, whose bones they pull along, or by a limb that the pet's
/// solver bends. Whatever the pet lacks is simply never offered.
class TouchCommunicationPicking final : public engine::Component {
 public:
  /// Where the point that lies at `base` is to go, within `range` of it.
  using Follow = engine::Callback<engine::Vec3(engine::Vec3 base, engine::Vec3 range)>;

  /// A limb to hold.
  struct IKSegment {
    void Declare(engine::Fields& fields) { fields("SegmentNames", SegmentNames); }

    std::vector<std::string> SegmentNames;  ///< Of the solver's segments, and so of bones.
    engine::Ref<engine::Node> _pickingObject;
    engine::Ref<engine::Node> _targetObject;
    float _targetWeight = 0;       ///< The objective's weight as it was authored.
    std::string _targetObjective;  ///< The segment that has the objective.
  };

  struct Hands {
    bool left = false;
    bool right = false;
  };

  struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
  };

  void Declare(engine::Fields& fields) override;
  void SetCommunicationTarget(engine::Ref<engine::Node> pet);

  // What the hands could take. The choice stands still while a picking runs. A hand may be null.

  /// In handheld play one finger does for both hands, and the cheeks are always within reach.
  void IsCheek(const engine::Node* left, const engine::Node* right, bool handheld);
  void IsIK(const engine::Node* touch);
  void CheckPickingTarget(const engine::Node* left, const engine::Node* right, bool handheld);
  bool IsPickingTarget() const { return IsPickCheek() || _pickingIK; }
  Hands GetPickingCheekHand() const { return {_rightCheek.canBeTaken, _leftCheek.canBeTaken || _pickingIK}; }
  /// Nothing unless a cheek can be taken.
  std::optional<Pose> GetReverseData() const;

  /// The pet faces the player, so the left hand pulls its right cheek. A limb follows the left hand if there is one.
  void StartPicking(Follow left, Follow right);
  void EndPicking() { _pickingNow = false; }
  bool IsPickingNow() const { return _pickingNow; }

  engine::Ref<engine::Node> LeftCheekTarget() const { return _leftCheek.bone; }
  engine::Ref<engine::Node> RightCheekTarget() const { return _rightCheek.bone; }

  std::string LeftCheekName;
  std::string RightCheekName;
  float PickingRange = 0.08f;  ///< Metres.
  std::vector<IKSegment> IKSegments;

 private:
  struct Cheek {
    engine::Ref<engine::Node> bone;
    bool canBeTaken = false;
    Pose rest;                             ///< Local, from before the picking.
    std::optional<engine::Vec3> pulledTo;  ///< In the world, while it is held.
  };

  void Start() override;
  void LateUpdate() override;

  bool IsPickCheek() const { return _leftCheek.canBeTaken || _rightCheek.canBeTaken; }
  void InitializeIKSolver();
  void EnableSegments(const IKSegment& grip, bool enabled);
  void SetPickingWeight(const IKSegment& grip, float weight);
  engine::Routine PickingRoutine(Follow left, Follow right);
  engine::Routine PickingIKRoutine(IKSegment grip, Follow follow);

  Cheek _leftCheek;
  Cheek _rightCheek;
  engine::Ref<engine::IkSolver> _ikSolverComponent;
  std::optional<size_t> _pickingIK;
  float _pickingIKWeight = 0;
  bool _pickingNow = false;
  bool _initialized = false;
  engine::Ref<engine::Node> _targetAnimal;
};

}  // namespace game
