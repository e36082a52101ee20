#pragma once

#include <memory>
#include <optional>

#include "game/pet/moves/animal_move_common.h"
#include "game/pet/moves/lottery.h"

namespace game {

class AnimalDataAccessor;
class Interior_Base;

/// What every play with furniture shares. Its main routine is always leaving, approaching or staying.
///
/// Every hand-over, the first and the last too, starts the kind's leave. That undoes whatever the kind's flags say
/// has been done, and ends in `TakeOver`, which either approaches the next object or reports that the pet has left.
class FurnitureMove : public AnimalMoveCommon {
 public:
  /// Null leaves. The object that is being played with changes nothing.
  void SetInterior(Interior_Base* interior);
  void SetAnimalAccessor(std::shared_ptr<AnimalDataAccessor> accessor) { _animalAccessor = std::move(accessor); }
  /// Lets the pet leave by itself, and then calls `autoNotify`. Called again during the stay, it leaves a bare
  /// duration where the deadline was, so that the pet leaves at its next check.
  virtual void SetAutomatic(engine::Action autoNotify);

  void LeaveMove(engine::Action leaveNotify) final;
  void ForceIdle() final;

  /// For an object that is being destroyed. No routine reads it after this.
  void LoseInterior(const Interior_Base& interior);

 protected:
  static constexpr float kCreepMps = 0.3f;
  static constexpr float kWalkMps = 0.5f;
  static constexpr float kBriskMps = 0.7f;
  static constexpr float kTrotMps = 1;

  /// Degrees by which a heading or a bearing may be off.
  static constexpr float kExactly = 2;
  static constexpr float kClosely = 5;
  static constexpr float kRoughly = 10;

  /// Hands the kind's leave to `StartLeave`.
  virtual void OnSetInterior() = 0;
  /// The play ends here and now, without its leave: forget all that the leave would have undone.
  virtual void OnAbandon() = 0;
  /// How long a stay lasts. Nothing for a play that ends by itself.
  virtual std::optional<Spread> StaySeconds() const { return std::nullopt; }

  /// Makes `leave` the main routine. A jump that has been asked for comes first, since the flags count on it.
  void StartLeave(engine::Routine leave);
  /// The end of every leave. `approach` runs when there is a next object.
  void TakeOver(engine::Routine approach);

  /// Turns the stay's length into a deadline.
  void BeginStay();
  bool IsAutomatic() const { return _autoTime > 0; }
  bool IsTimeUp() const { return IsAutomatic() && engine::Time::Now() > _autoTime; }
  /// Stops the routine that calls it, which must return at once.
  void LeaveByItself() { LeaveMove(_autoNotify); }

  /// Walks until the pet is on the free floor, and does not brake. A pet without a mind stays where it is.
  engine::Routine OnBacktoActiveArea(float moveSpeed = kWalkMps);
  /// Walks to a point so that the next braking ends on it.
  engine::Routine WalkTo(engine::Vec3 point, float mps, float tolerance = 0);
  engine::Routine CircleTo(engine::Vec3 point, engine::Vec3 centre, float mps);
  /// Turns to `exit` if the pet faces the furniture, through which a walk would otherwise swing.
  engine::Routine TurnAwayToward(engine::Vec3 exit);
  bool IsAhead(engine::Vec3 point) const;
  /// Marks a request to the driver as a jump, and gives its report back.
  Report Leap(Report jump) { return *(_jump = std::move(jump)); }
  void PutOnFloor();
  bool HasMind() const;

  /// The head's routine runs beside the main one, and there is one at most.
  void StartNeck(engine::Routine routine);
  void StopNeck();
  engine::Routine LookAt(engine::Vec3 point);
  /// Holds the neck toward the ceiling.
  engine::Routine LookUp(float seconds);
  /// Leaves the neck to the clips, until `RestoreNeckWeight`.
  void LowerNeckWeight();
  void RestoreNeckWeight();

  /// An even chance, unless a test has fixed the outcome.
  static bool Toss(bool isFixed, bool outcome) { return isFixed ? outcome : DrawsNegative(); }
  /// One of `count` patterns, all but evenly.
  static int DrawPattern(int count) { return engine::Random::Range(0, 100) % count; }

  engine::Ref<Interior_Base> _currentInterior;
  std::shared_ptr<AnimalDataAccessor> _animalAccessor;
  engine::Action _autoNotify;

 private:
  void OnEnable() final;
  void Update() final;
  void OnDestroy() final { ReleaseAll(); }

  engine::Routine LandAndLeave(engine::Routine leave);
  void Abandon();
  void Release(engine::Ref<Interior_Base>& interior);
  void ReleaseAll();

  engine::Ref<Interior_Base> _nextInterior;  ///< Handed over, and not yet taken.
  double _autoTime = -1;  ///< Negative: it never leaves. Then the stay's seconds; then, in game time, its end.
  std::optional<Report> _jump;
  engine::Routine _neckRoutine;
  std::optional<float> _revertWeightMax;
  bool _isInteriorLost = false;
};

}  // namespace game
