#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace game {

class RopeCustomGravity;

/// A rope as a chain of small bodies, the joints, whose two ends are moved by the program. The bodies between them
/// hang under gravity while the ends are nearer than the rope is long, and lie on the straight line once they are not.
///
/// The chain is solved by positions: each step moves the free bodies by their velocity and gravity, then pulls every
/// pair of neighbours back to at most a joint's length apart, bends the chain straighter the farther apart its ends
/// are, and pushes it out of the spheres that it must not pass through. So no body ever strays from its neighbours,
/// however fast the ends move. A rope model whose bones follow the bodies, and ornaments that hang from a body, may
/// go with it.
class RopeSimple : public engine::Component {
 public:
  enum class FixedType { NONE, START, END };

  /// A sphere that the hanging chain is pushed out of, such as a pet's body.
  struct Obstacle {
    engine::Ref<engine::Node> centre;
    float radius = 0;
  };

  void Declare(engine::Fields& fields) override;

  /// Builds the rope anew, its first joint at the rope object and laid out along its rotation.
  virtual void CreateRope();
  /// Builds the rope anew from `position`, laid out along `rotation`. Each build makes it 1% longer.
  virtual void CreateRope(engine::Vec3 position, engine::Quat rotation);
  /// The active length, never more than the length of the build.
  virtual void SetRopeRange(float range);
  float GetRopeRange() const { return RopeRange; }
  void SetRopeFixedType(FixedType type);

  /// Places both ends; a rope pulled longer than it is gives way at the end that `FixedType` leaves free, and the
  /// arguments then hold where the ends went. Nothing happens without both ends.
  virtual void SetEdgePositions(engine::Vec3& start, engine::Vec3& end);
  /// Moves both ends by these steps, and answers the steps they made.
  virtual void MoveEdgePositions(engine::Vec3& start, engine::Vec3& end);
  void GetEdgePositions(engine::Vec3& start, engine::Vec3& end) const;
  void GetEdgeRotations(engine::Quat& start, engine::Quat& end) const;

  /// The joints in chain order, and the indices of the two that are the ends now.
  const std::vector<engine::Ref<engine::Node>>& Joints() const { return _jointInstance; }
  int StartEdgeIndex() const { return _startEdgeIndex; }
  int EndEdgeIndex() const { return _endEdgeIndex; }
  /// Metres between neighbours at most.
  float JointSpacing() const { return _ropeUnitScale * _ropeInterval; }
  void AddObstacle(Obstacle obstacle) { _obstacles.push_back(obstacle); }

  /// Steps the chain by one frame: the ends where they were placed, the free bodies solved. Runs in the late update.
  void StepRope(float seconds);

  std::shared_ptr<engine::Template> JointInstance;
  std::shared_ptr<engine::Template> RopeInstance;
  std::string RopeRootName = "Root";
  float RopeRange = 0;  ///< Metres.
  float PhysicsMass = 10;
  float AngularMax = 10000;
  float SpringRate = 0.5f;
  bool IsCustomGravity = false;
  engine::Vec3 CustomGravity{0};
  float AttractionScale = 70;
  float AttractionLimit = 0.1f;  ///< Metres; never 0.

 protected:
  virtual void OnCreateRope() {}
  virtual void OnReleaseInternal() {}
  virtual void PreLateStep() {}
  virtual void CreateRopeJoint(engine::Vec3 position);
  virtual void LateCreateRopeJoint() {}

  void AdjustGravityAttraction();
  void AdjustEdgeRotation();
  void SetKinameticSpring(bool kinematic);
  void LinkRopeInstance(engine::Vec3 position);
  void InitalizeColliders() {}

  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;

  engine::Quat _ropeRotation{1, 0, 0, 0};
  float _ropeUnitScale = 0.02f;
  float _ropeMaxRange = 0;
  engine::Ref<engine::Node> _ropeInstance;
  engine::Ref<engine::Node> _ropeRootTransform;
  std::vector<engine::Ref<engine::Node>> _jointInstance;
  float _ropeInterval = 1.01f;
  engine::Ref<engine::Node> _startEdge, _endEdge;
  int _startEdgeIndex = 0, _endEdgeIndex = 0;
  std::map<int, std::vector<engine::Ref<engine::Node>>> _linkRope;  ///< By joint index.
  float _tensitonLerp = 0;
  std::vector<engine::Vec3> _tensionLerpPosition;  ///< By joint index.
  FixedType _fixedType = FixedType::NONE;

 private:
  struct Body {
    engine::Vec3 position{0};
    engine::Vec3 previous{0};
    bool kinematic = false;
    engine::Ref<RopeCustomGravity> gravity;
  };

  void DestroyRope();
  void SetKinematic(int index, bool kinematic);
  void Solve(float seconds);
  void KeepLengths();
  void Tighten();
  void Bend(float stiffness);
  void PushOut();
  float BendStiffness() const;

  std::vector<Body> _bodies;  ///< By joint index.
  std::vector<Obstacle> _obstacles;
  bool _laidStraight = false;  ///< The inner bodies lie on the line, as the taut rope wants.
  float _angularSpring = 0;
};

}  // namespace game
