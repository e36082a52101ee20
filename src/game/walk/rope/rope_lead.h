#pragma once

#include "game/walk/rope/rope_simple.h"

namespace game {

/// A rope that hangs from a pet's bone and whose other end, the hand, is led towards a target. The start stays with
/// the pet; a hand that goes too far is held back to the rope's length.
class RopeLead final : public RopeSimple {
 public:
  /// A sphere of the rope's model that goes onto a bone of the pet, for the hanging rope to keep out of.
  struct AddAnimalCollider {
    void Declare(engine::Fields& fields);

    engine::Ref<engine::Node> ColliderObject;
    std::string JointName;
    engine::Ref<engine::Node> _revrertTransform;
  };

  void Declare(engine::Fields& fields) override;

  void CreateRope(engine::Vec3 position, engine::Quat rotation) override;
  void SetRopeRange(float range) override;
  /// Only the end counts: the start follows the bone.
  void SetEdgePositions(engine::Vec3& start, engine::Vec3& end) override;
  void MoveEdgePositions(engine::Vec3& start, engine::Vec3& end) override;
  /// Ties the start to the pet's `LinkName` bone and puts the colliders on its bones.
  void LinkStartTransform(engine::Node& pet);

  std::string LinkName = "Neck";
  engine::Vec3 RelativeOffset{0};
  std::vector<AddAnimalCollider> AddAnimalColliders;
  std::shared_ptr<engine::Template> HandOrnament;

 protected:
  void OnCreateRope() override;
  void OnReleaseInternal() override;
  void PreLateStep() override;
  void CreateRopeJoint(engine::Vec3 position) override;
  void LateCreateRopeJoint() override;

 private:
  void JointHandOrnament();
  void TakeBaseGravity();

  engine::Ref<engine::Node> _linkTransform;
  float _animalScale = 1;
  engine::Vec3 _nextEndPosition{0};
  bool _isGetBaseGravity = false;
  engine::Vec3 _baseGravity{0};
  engine::Ref<engine::Node> _ornamentInstance;
};

/// A rope with one ornament part-way along it.
class RopeWithOrnament final : public RopeSimple {
 public:
  void Declare(engine::Fields& fields) override;
  void CreateRope() override;

  std::shared_ptr<engine::Template> JointOrnament;
  float JointOrnamentPoint = 0.8f;  ///< Of the rope's length, from the start.

 protected:
  void LateCreateRopeJoint() override;

 private:
  engine::Ref<engine::Node> _ornamentInstance;
};

}  // namespace game
