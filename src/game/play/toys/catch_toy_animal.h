#pragma once

#include <memory>
#include <string>

#include "game/pet/moves/animal_move_common.h"

namespace game {

class AnimalDataAccessor;
class CatchObjectToy;
class CatchToyMoveSettings;
struct ThrowToyParam;

/// A pet that joins a play of catching, with its record; the room and the disc scenes hand pets over so.
struct CatchToyAnimalData {
  CatchToyAnimalData(engine::Ref<engine::Node> object, std::shared_ptr<AnimalDataAccessor> animalData)
      : _object(object), _animalData(std::move(animalData)) {}

  engine::Ref<engine::Node> _object;
  std::shared_ptr<AnimalDataAccessor> _animalData;
};

/// A pet playing catch. Between throws it waits at its base facing an attention point; at a throw it either runs for
/// the toy (picks it up or pounces, and carries it home in its mouth) or trots after it and turns back.
///
/// A cat never carries a room toy: it strikes it away and asks for a new lottery. The disc's pet derives from this
/// and replaces the routines and hooks marked virtual.
class CatchToyAnimal : public AnimalMoveCommon {
 public:
  using PetData = std::shared_ptr<AnimalDataAccessor>;
  using CatchedNotify = engine::Callback<void(CatchToyAnimal&, CatchObjectToy&)>;
  using ReturnStartNotify = engine::Callback<void(CatchToyAnimal&)>;
  /// False: the pet is home with the toy. True: it gave up, and a new lottery is wanted.
  using ReturnFinishNotify = engine::Callback<void(CatchToyAnimal*, bool)>;
  using FollowToyNotify = engine::Callback<void(engine::Node&)>;

  static constexpr float kCatchReachAtSize1 = 0.27f;  ///< Metres from the nose.

  std::string CatchPositionName = "Nose";
  std::string StrokePositionName = "Brow";

  int InfoID() const { return _infoID; }
  bool IsReadyCatch() const { return _isReadyCatch; }
  engine::Ref<CatchObjectToy> FollowToy() const { return _followToy; }

  bool IsSuddenLeave() const override { return !_isTired && !_isIdleAction; }

  virtual void OnUpdate() {}
  virtual void SetCatchToyAnimal(PetData accessor, int infoid, engine::Vec3 basePosition);
  void SetCatchToyAnimal(PetData accessor, int infoid);
  virtual void SetMoveSettings(std::shared_ptr<const CatchToyMoveSettings> catched,
                               std::shared_ptr<const CatchToyMoveSettings> follow,
                               std::shared_ptr<const CatchToyMoveSettings> back);
  /// Ends play for this pet. Unless `game`, the pet gets its mind back.
  virtual void FinishCatchToy(bool game);
  /// `posi_nega`: thrown in the positive style. `stroke`: the player stroked the pet. `current`: it brought the toy.
  virtual void GiveReward(const ThrowToyParam& toyParam, bool posi_nega, bool stroke, bool current);
  virtual void SetBasePosition(engine::Vec3 basePosition) { _basePosition = basePosition; }
  virtual float GetBackBasePositionMps() const;
  virtual float GetBasePositionCheckRange() const { return _catchPositionRange; }
  virtual bool IsIdleStampAction() const { return true; }
  /// Whether a catcher that gives up asks for a new lottery.
  virtual bool IsReLottery() const { return true; }
  virtual void StartFollowToy(engine::Ref<CatchObjectToy> toy, ReturnStartNotify returnStartNotify);
  virtual void DecideCatchToy(engine::Ref<CatchObjectToy> toy, ReturnStartNotify returnStartNotify,
                              ReturnFinishNotify returnFinishNotify);
  virtual void DecideCatchToy(ReturnFinishNotify returnFinishNotify);
  virtual void RegisterCatchedEvent(CatchedNotify catchedNotify) { _catchedNotify = std::move(catchedNotify); }
  virtual void RegisterFollowToyAnimal(FollowToyNotify eventNotify) { _followToyNotify = std::move(eventNotify); }
  /// The index of the toy's hold pose: the breed, or the hand's for a pet without record.
  virtual int GetAnimalType() const;

  void SetBaseAttentionTransform(engine::Ref<engine::Node> attention) { _baseAttentionTransform = attention; }
  /// None means the base attention.
  void SetAttentionTransform(engine::Ref<engine::Node> attention) {
    _attentionTransform = attention ? attention : _baseAttentionTransform;
  }
  engine::Vec3 GetCatchPosition() const;
  engine::Ref<engine::Node> GetStrokeTransform() const { return _strokeTransform; }
  void NeckToAttentionPoint();
  float GetJawValue() const;
  /// Whether a pounce reaches something `range` metres ahead.
  bool GetJumpTrigger(float range) const;
  void DoCatchedObject();
  /// The thrower takes the toy out of the mouth.
  void DoReleaseObject();
  void IncreaseGratificationPoint(const CatchObjectToy&) { _gratificationPoint = std::max(_gratificationPoint + 1, 0); }
  int GratificationPoint() const { return _gratificationPoint; }

 protected:
  void Update() override { OnUpdate(); }
  engine::Routine OnStopAndLeave() override;

  virtual engine::Routine MoveBasePositionRoutine();
  /// The way home of `MoveBasePositionRoutine`: ends any idle action and walks until the pet stops on its base.
  engine::Routine WalkToBasePosition();
  virtual engine::Routine OnStopIdleAction();
  virtual engine::Routine FollowCurrentObjectRoutine();
  virtual engine::Routine CatchCurrentObjectRoutine();
  /// How the catcher runs after the toy: its speed, and whether it barks and pounces.
  struct Chase {
    bool isCat = false;
    bool shout = false;
    bool pounce = false;
    float mps = 1;
  };
  /// Every frame while the toy lies free: the catcher closes in, and pounces on it or picks it up.
  engine::Routine ChaseLooseToy(Chase chase);
  /// Far from the toy and facing it: a dog near its stopping range slows, any other runs on and barks once.
  void RunAfterToy(const TargetParameter& goal, const Chase& chase, float& barkTimer);
  engine::Routine IdlePositionRoutine();
  engine::Routine DoPickup();
  engine::Routine PounceRoutine();
  engine::Routine OnJawControl();
  engine::Routine OnSetCatchToyAnimal();

  /// The pet's record says cat.
  bool IsCat() const;
  /// A dog, or a pet without record.
  bool IsDogOrUnknown() const;
  /// The point that the pet looks at: the attention, else the main camera.
  engine::Vec3 AttentionPoint() const;
  /// The toy is in this pet's mouth.
  bool HoldsToy() const;
  void StartActionRoutine(engine::Routine routine) { StartMoveRoutine(std::move(routine)); }
  int ToyLevel() const;

  std::shared_ptr<const CatchToyMoveSettings> _catchedSettings, _followSettings, _backSettings;
  engine::Ref<CatchObjectToy> _followToy;
  CatchedNotify _catchedNotify;
  ReturnStartNotify _returnStartNotify;
  ReturnFinishNotify _returnFinishNotify;
  FollowToyNotify _followToyNotify;
  PetData _animalDataAccessor;
  engine::Vec3 _basePosition;
  engine::Ref<engine::Node> _baseAttentionTransform;
  engine::Ref<engine::Node> _attentionTransform;
  engine::Ref<engine::Node> _catchTransform;
  float _catchPositionRange = 0;
  engine::Ref<engine::Node> _strokeTransform;
  engine::Routine _jawRoutine;
  int _infoID = 0;
  bool _isTired = false;
  bool _isIdleAction = false;
  bool _returnToy = false;
  int _gratificationPoint = 0;
  bool _isReadyCatch = false;
};

}  // namespace game
