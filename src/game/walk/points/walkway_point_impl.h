#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/content/params/walkway_params.h"
#include "game/walk/points/walkway_point_type.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class WalkwayVisitingAnimal;
class AnimalAnimationCommon;

/// Something beside the route that the walking pet notices, walks to and acts at: a spot to dig, a post to mark, a
/// bush, a resting spot, a statue. Its forward axis faces back along the route, towards the pet that comes.
class WalkwayPointImpl : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

  virtual WalkwayPointType GetPointType() const { return MyPointType; }
  /// Whether the pet acts while it walks on, instead of stopping first.
  virtual bool IsPass() const { return true; }
  /// Whether the pet turns to face the point once it has stopped.
  virtual bool IsAttention() const { return false; }
  virtual float GetIrruptionRange() const { return IrruptionRange; }
  virtual float GetIrruptionAngle() const { return IrruptionAngle; }
  virtual float GetEncounterRange() const { return EncounterRange; }
  /// Where the pet walks to, coming from `current`.
  virtual engine::Vec3 GetEnconterPosition(engine::Vec3 current) const;
  /// Takes the table row that made the point; positive reach and angle replace the template's.
  virtual void SetParameters(const WalkwayPointParam& param);
  /// `finishNotify` runs exactly once, when the action ends, also when it ends early.
  void StartPointAction(engine::Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify);
  /// Re-arms the point after a visit.
  virtual engine::Routine OnReactivePoint(engine::Ref<WalkwayVisitingAnimal> animal);
  void OnCompletion(engine::Ref<WalkwayVisitingAnimal> animal) { StartRoutine(OnReactivePoint(animal)); }

  WalkwayPointType MyPointType = WalkwayPointType::NUM;
  float IrruptionRange = 2;  ///< Metres on the ground; 0 leaves the point unnoticed.
  float IrruptionAngle = 45;
  int GratificationPoint = 1;
  float EncounterRange = 0.5f;

 protected:
  virtual engine::Routine OnPointAction(engine::Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify);
  /// The pet's animation driver, or null when the pet or its walk attachment is gone.
  static AnimalAnimationCommon* AnimationOf(const engine::Ref<WalkwayVisitingAnimal>& animal);
  /// Waits until the pet is at least five of the point's reaches away, with the point unnoticeable meanwhile.
  engine::Routine ReArmWhenAway(engine::Ref<WalkwayVisitingAnimal> animal);

  std::optional<WalkwayPointParam> _myParam;
};

/// A spot to dig for treasure, marked by a balloon that rises when the pet has dug.
class WalkwayPointImpl_Search final : public WalkwayPointImpl {
 public:
  void Declare(engine::Fields& fields) override;
  bool IsPass() const override { return false; }
  engine::Vec3 GetEnconterPosition(engine::Vec3 current) const override;
  engine::Routine OnReactivePoint(engine::Ref<WalkwayVisitingAnimal> animal) override;

  engine::Ref<engine::Node> BallonObject;

 protected:
  engine::Routine OnPointAction(engine::Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) override;

 private:
  void Start() override;
  engine::Routine OnAnimationControl();

  engine::Ref<engine::Animator> _myAnimator;
  bool _enableTreasure = true;
};

/// A post to mark, from whichever side the pet comes.
class WalkwayPointImpl_Marking final : public WalkwayPointImpl {
 public:
  bool IsPass() const override { return false; }
  engine::Vec3 GetEnconterPosition(engine::Vec3 current) const override;

 protected:
  engine::Routine OnPointAction(engine::Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) override;
};

/// A bush that the pet pushes through, and comes out of dirty.
class WalkwayPointImpl_Avoidance final : public WalkwayPointImpl {
 protected:
  engine::Routine OnPointAction(engine::Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) override;
};

/// A resting spot that gives stamina back.
class WalkwayPointImpl_Recover final : public WalkwayPointImpl {
 public:
  void Declare(engine::Fields& fields) override;

  float Recover = 0.5f;  ///< Of the full bar.

 protected:
  engine::Routine OnPointAction(engine::Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) override;
};

/// A statue that the pet sits before and barks at.
class WalkwayPointImpl_Gratification final : public WalkwayPointImpl {
 public:
  bool IsPass() const override { return false; }
  bool IsAttention() const override { return true; }
  engine::Vec3 GetEnconterPosition(engine::Vec3 current) const override;
  engine::Routine OnReactivePoint(engine::Ref<WalkwayVisitingAnimal> animal) override;

 protected:
  engine::Routine OnPointAction(engine::Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) override;
};

}  // namespace game
