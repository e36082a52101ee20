#pragma once

#include "game/home/furniture/interior_kind.h"

// Beds and cushions. Step 0 is the resting spot, its up point the take-off on the floor, and its down point the
// place from which the pet jumps off.

namespace game {

/// Jumps on, rests in changing poses with a yawn between them, and jumps off.
class AnimalMountRest : public FurnitureMove {
 public:
  /// For tests: every pose is `RelaxPattern`, where 0 lies, 1 sits and 2 sleeps.
  bool RelaxFix = false;
  int RelaxPattern = 0;

 protected:
  /// `poseCount` takes the first so many of the poses.
  explicit AnimalMountRest(int poseCount) : _poseCount(poseCount) {}

  virtual engine::Routine OnTurnToRest() = 0;
  /// Follows the beginning of the jump down.
  virtual engine::Routine OnDismounted() { return {}; }

 private:
  enum class Pose { Lie, Sit, Sleep };

  void OnSetInterior() final { StartLeave(OnLeaveBed()); }
  void OnAbandon() final { _isMountBed = _isApproachCencter = _isStay = false; }
  std::optional<Spread> StaySeconds() const final { return Spread{45, 60}; }

  engine::Routine OnMountBed();
  engine::Routine OnStayBed();
  engine::Routine OnLeaveBed();
  Report TakeNewPose();

  const int _poseCount;
  Pose _pose = Pose::Lie;
  bool _isMountBed = false;
  bool _isApproachCencter = false;  ///< Walking from the edge to the resting spot.
  bool _isStay = false;
};

/// Lies across the bed, may fall asleep, and stretches afterwards.
class AnimalMountBed final : public AnimalMountRest {
 public:
  AnimalMountBed() : AnimalMountRest(3) {}

 private:
  engine::Routine OnTurnToRest() override;
  engine::Routine OnDismounted() override;
};

/// Faces the room, and stays awake.
class AnimalMountCushion final : public AnimalMountRest {
 public:
  AnimalMountCushion() : AnimalMountRest(2) {}

 private:
  engine::Routine OnTurnToRest() override;
};

class Interior_MountBed final : public InteriorKind<AnimalMountBed, Interior_Base::InteriotType::BED, 1> {
 public:
  /// A metre to the bed's left or to its right, by chance.
  engine::Vec3 GetBedHorizontal() const;
};

class Interior_MountCushion final : public InteriorKind<AnimalMountCushion, Interior_Base::InteriotType::CUSHION, 1> {};

}  // namespace game
