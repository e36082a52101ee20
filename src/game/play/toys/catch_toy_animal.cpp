/*
 * Runs a pet's side of a game of catch as coroutines that hand over to one another. Setting up
 * starts the walk to the base, which ends in the idle loop; the idle loop goes back to the walk
 * when the pet is displaced or its attention point moves aside. A throw stops the present move and
 * starts following or catching instead. The toy in play is _followToy, shared by all of these. The
 * jaw has a routine of its own beside the move, so letting go and finishing must stop it
 * separately.
 */
#include "game/play/toys/catch_toy_animal.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/content/master/item_params.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/shiba_dog_datas.h"
#include "game/play/toys/catch_object_toy.h"
#include "game/play/toys/catch_toy_move_settings.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(CatchToyAnimal);

namespace {

constexpr float kHomeFacing = 30;        ///< Degrees: the way home is reported once the base lies within this.
constexpr float kCarryTolerance = 5;     ///< Degrees of the last turn toward the player, carrying the toy.
constexpr float kIdleTolerance = 25;     ///< The same without toy, and how far the attention may move aside.
constexpr float kDisplacedSlack = 0.2f;  ///< Metres beyond the check range at which a waiting pet walks back.
constexpr float kReturnSlowdown = 0.9f;  ///< A pet without toy walks back a little slower.
constexpr int kTopLevel = 4;             ///< The way back always takes the top level's speed.

float Random(float min, float max) { return engine::Random::Range(min, max); }

}  // namespace

void CatchToyAnimal::SetCatchToyAnimal(PetData accessor, int infoid, engine::Vec3 basePosition) {
  // Cleared at once, because the new node is looked up only after the component has started; until
  // then GetCatchPosition answers with the pet's own position.
  _catchTransform = {};
  _animalDataAccessor = std::move(accessor);
  _infoID = infoid;
  _basePosition = basePosition;
  StartRoutine(OnSetCatchToyAnimal());
}

void CatchToyAnimal::SetCatchToyAnimal(PetData accessor, int infoid) {
  // Takes the place where the pet stands now as its base.
  SetCatchToyAnimal(std::move(accessor), infoid, GetNode().Position());
}

void CatchToyAnimal::SetMoveSettings(std::shared_ptr<const CatchToyMoveSettings> catched,
                                     std::shared_ptr<const CatchToyMoveSettings> follow,
                                     std::shared_ptr<const CatchToyMoveSettings> back) {
  _catchedSettings = std::move(catched);
  _followSettings = std::move(follow);
  _backSettings = std::move(back);
}

engine::Routine CatchToyAnimal::OnSetCatchToyAnimal() {
  // The setup waits for the start, so a caller must not expect the catch node or the walk home
  // right after SetCatchToyAnimal; IsReadyCatch tells when they are there.
  co_await UntilStarted();
  StopMoveRoutine();
  _gratificationPoint = 0;
  _catchTransform = GetNode().Search(CatchPositionName);
  // The reach grows with the pet: at scale 0.5 it is 0.135 metres. GetBasePositionCheckRange
  // returns the same value.
  if (_catchTransform) _catchPositionRange = kCatchReachAtSize1 * GetNode().WorldScale().x;
  _strokeTransform = GetNode().Search(StrokePositionName);
  StartActionRoutine(MoveBasePositionRoutine());
  _isReadyCatch = true;
}

bool CatchToyAnimal::IsCat() const { return _animalDataAccessor && _animalDataAccessor->data.animal == Animal::Cat; }

// Not the opposite of IsCat: a pet without record counts as a dog here, and one of another kind is
// neither.
bool CatchToyAnimal::IsDogOrUnknown() const {
  return !_animalDataAccessor || _animalDataAccessor->data.animal == Animal::Dog;
}

int CatchToyAnimal::ToyLevel() const { return _animalDataAccessor ? _animalDataAccessor->data.toyLv : 0; }

int CatchToyAnimal::GetAnimalType() const {
  return _animalDataAccessor ? _animalDataAccessor->data.typeInAnimal : CatchObjectToy::kHandCatcher;
}

engine::Vec3 CatchToyAnimal::GetCatchPosition() const {
  return _catchTransform ? _catchTransform->Position() : GetNode().Position();
}

// With neither attention nor camera, the point lies straight ahead, which asks for no turn.
engine::Vec3 CatchToyAnimal::AttentionPoint() const {
  if (_attentionTransform) return _attentionTransform->Position();
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  return camera ? camera->GetNode().Position() : GetNode().Position() + GetNode().Forward();
}

bool CatchToyAnimal::HoldsToy() const {
  if (!_followToy) return false;
  // The fallback to the pet's own node must match the holder that DoCatchedObject passes, or a pet
  // without catch node would never know that it holds the toy.
  return _followToy->IsCatchedMine(_catchTransform ? _catchTransform.Get() : &GetNode());
}

void CatchToyAnimal::NeckToAttentionPoint() {
  if (!_animalAnimation) return;
  const engine::Vec2 neck = _animalAnimation->GetNeckParameter(AttentionPoint());
  _animalAnimation->DoNeck(neck.x, neck.y);
}

float CatchToyAnimal::GetJawValue() const { return _followToy ? _followToy->GetJawValue() : 0; }

bool CatchToyAnimal::GetJumpTrigger(float range) const {
  // The pounce row is read by range, time and size; no time has passed at the decision.
  return ShibaDogDatas::JustJumpValuePounce(range, 0, GetNode().WorldScale().x) != ShibaDogDatas::kOutOfReach;
}

// Without settings each call draws a new speed, so a walk must ask once and keep the answer.
float CatchToyAnimal::GetBackBasePositionMps() const {
  return _backSettings ? _backSettings->GetMoveParameter(kTopLevel) : Random(0.7f, 1.0f);
}

// The notice goes out only after panting and stamping have ended, the two states in which
// IsSuddenLeave answers false.
engine::Routine CatchToyAnimal::OnStopAndLeave() {
  co_await OnStopIdleAction();
  _leaveNotify();
}

engine::Routine CatchToyAnimal::OnStopIdleAction() {
  while (!_animalAnimation) co_await engine::NextFrame();
  if (_isTired) {
    _animalAnimation->AddTired(false);
    _isTired = false;
  }
  if (_isIdleAction) {
    // The flag falls before the wait, so a second call during it does not ask for the idle pose
    // again.
    _isIdleAction = false;
    co_await _animalAnimation->OnIdle();
  }
}

engine::Routine CatchToyAnimal::WalkToBasePosition() {
  co_await OnStopIdleAction();
  while (!_animalAnimation) co_await engine::NextFrame();
  _animalAnimation->UnregisterAnimationSpeed("Turn");
  co_await engine::NextFrame();

  // Read once before the loop, to keep one speed for the whole way. At 1.0 m/s, a pet without toy
  // walks at 0.9.
  const float speed = GetBackBasePositionMps();
  SetSpeedAtMps(_returnToy ? speed : speed * kReturnSlowdown);
  for (;;) {
    const TargetParameter home = ToTargetParameter(_basePosition);
    SetTargetDirection(home.angle, home.IsLeft());
    // The callback is taken out of the member before it runs: it fires once, on the first frame
    // that faces within 30 degrees of home, and one registered during the call is kept.
    if (_returnStartNotify && home.angle < kHomeFacing) std::exchange(_returnStartNotify, {})(*this);
    // Stopping begins while the base is still one stopping distance away; the compensation then
    // brings the pet to rest on the base itself.
    if (home.range <= EstimateStopRange(0)) {
      SetCompensationStopPosition(_basePosition);
      co_await OnWaitStopped(true);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine CatchToyAnimal::MoveBasePositionRoutine() {
  co_await WalkToBasePosition();

  // With the player 20 degrees aside, a pet with the toy turns until it is under 5, while one
  // without stays as it is.
  const float tolerance = _returnToy ? kCarryTolerance : kIdleTolerance;
  TargetParameter facing = ToTargetParameter(AttentionPoint());
  if (facing.angle > tolerance) {
    for (;;) {
      NeckToAttentionPoint();
      facing = ToTargetParameter(AttentionPoint());
      if (facing.angle < tolerance) break;
      SetTargetDirection(facing.angle, facing.IsLeft());
      co_await engine::NextFrame();
    }
  }
  // The turn ends here, and the loop below lets the walk run out, so the finish is reported by a
  // pet that stands still.
  SetTargetDirectionDirect(0, 1);
  while (IsWalkMove()) {
    NeckToAttentionPoint();
    co_await engine::NextFrame();
  }
  if (_returnFinishNotify) std::exchange(_returnFinishNotify, {})(this, false);
  // Cleared only now, since both the walking speed and the turning tolerance above depend on it.
  _returnToy = false;
  StartActionRoutine(IdlePositionRoutine());
}

// The waiting loop. It ends only by handing back to MoveBasePositionRoutine, or when another move
// replaces it.
engine::Routine CatchToyAnimal::IdlePositionRoutine() {
  if (_animalAnimation) _animalAnimation->UnregisterAnimationSpeed("Turn");
  co_await engine::NextFrame();
  // A draw of 0 or less acts in the very first frame; the wide spread keeps pets that arrive
  // together from moving in step.
  float tiredTimer = Random(-0.2f, 1.5f);
  float actionTimer = Random(-0.2f, 3.0f);
  for (;;) {
    NeckToAttentionPoint();
    // Both timers stand still while the toy is in the mouth, so a carrying pet neither starts to
    // pant nor stamps.
    if (!HoldsToy() && _animalAnimation) {
      const bool isDog = IsDogOrUnknown();
      tiredTimer -= engine::Time::Delta();
      if (tiredTimer <= 0) {
        if (isDog) {
          _isTired = !_isTired;
          _animalAnimation->AddTired(_isTired);
        }
        // Drawn after the switch, so it reads the new state: panting lasts 4 to 6 seconds and the
        // rest between 3 to 5. For a pet that is not a dog the flag stays false and the timer
        // merely runs again.
        tiredTimer = _isTired ? Random(4.0f, 6.0f) : Random(3.0f, 5.0f);
      }
      actionTimer -= engine::Time::Delta();
      if (actionTimer <= 0) {
        // The awaits below hold up the whole loop, so the neck, both timers and the displacement
        // check pause during the change of pose.
        if (isDog && IsIdleStampAction()) {
          _isIdleAction = !_isIdleAction;
          // Two awaits, not one of a choice: the compiler would destroy the chosen report twice.
          if (_isIdleAction) {
            co_await _animalAnimation->OnStamp();
          } else {
            co_await _animalAnimation->OnIdle();
          }
        }
        actionTimer = _isIdleAction ? Random(5.0f, 6.0f) : Random(4.0f, 5.0f);
      }
    }
    // At size 1 with the default check range, the pet may be pushed 0.27 + 0.2 = 0.47 metres off
    // before it walks back.
    const bool displaced =
        glm::length(engine::Flat(GetNode().Position() - _basePosition)) > GetBasePositionCheckRange() + kDisplacedSlack;
    // This tolerance must not be below the one at which MoveBasePositionRoutine stops turning, or
    // the two routines would restart each other without end.
    if (displaced || ToTargetParameter(AttentionPoint()).angle > kIdleTolerance) {
      co_await OnStopIdleAction();
      StartActionRoutine(MoveBasePositionRoutine());
      co_return;
    }
    co_await engine::NextFrame();
  }
}

// A missing toy changes nothing and the present move goes on. A finish callback from an earlier
// call is left in place.
void CatchToyAnimal::StartFollowToy(engine::Ref<CatchObjectToy> toy, ReturnStartNotify returnStartNotify) {
  if (!toy) return;
  _followToy = toy;
  _returnStartNotify = std::move(returnStartNotify);
  StopMoveRoutine();
  StartActionRoutine(FollowCurrentObjectRoutine());
}

void CatchToyAnimal::DecideCatchToy(engine::Ref<CatchObjectToy> toy, ReturnStartNotify returnStartNotify,
                                    ReturnFinishNotify returnFinishNotify) {
  if (!toy) return;
  _followToy = toy;
  _returnStartNotify = std::move(returnStartNotify);
  DecideCatchToy(std::move(returnFinishNotify));
}

// Keeps _followToy and the start callback as they are, so it suits a pet that already has its toy.
void CatchToyAnimal::DecideCatchToy(ReturnFinishNotify returnFinishNotify) {
  _returnFinishNotify = std::move(returnFinishNotify);
  StopMoveRoutine();
  StartActionRoutine(CatchCurrentObjectRoutine());
}

void CatchToyAnimal::DoCatchedObject() {
  if (!_followToy) return;
  const engine::Ref<engine::Node> holder = _catchTransform ? _catchTransform : engine::Ref<engine::Node>(GetNode());
  // Fails when the toy already has a holder; the jaw and the listener are then left alone.
  if (!_followToy->DoCatch(GetAnimalType(), holder, /*isRelative=*/true, /*warp=*/false)) return;
  // A jaw routine still running serves the new toy as well, since it reads the value afresh each
  // frame; a second one would only double the work.
  if (!_jawRoutine || !_jawRoutine.IsRunning()) {
    _jawRoutine = OnJawControl();
    StartRoutine(_jawRoutine);
  }
  // Told last, so the listener finds the toy already held by this pet.
  if (_catchedNotify) _catchedNotify(*this, *_followToy);
}

engine::Routine CatchToyAnimal::OnJawControl() {
  while (_animalAnimation) {
    _animalAnimation->DoJaw(GetJawValue());
    co_await engine::NextFrame();
  }
  _jawRoutine = {};
}

// The toy is freed whoever holds it, so call this for a pet that has it in its mouth.
void CatchToyAnimal::DoReleaseObject() {
  if (!_followToy) return;
  _followToy->DoRelease();
  _followToy = {};
  if (_animalAnimation) _animalAnimation->DoJaw(0);
  if (_jawRoutine) std::exchange(_jawRoutine, {}).Stop();
}

void CatchToyAnimal::FinishCatchToy(bool game) {
  StopMoveRoutine();
  // Stopped before the jaw is shut: _followToy is kept here, so a running routine would open the
  // mouth again in the next frame.
  if (_jawRoutine) std::exchange(_jawRoutine, {}).Stop();
  if (_animalAnimation) {
    _animalAnimation->DoJaw(0);
    _animalAnimation->DoNeck(0, 0);
    if (_isTired) _animalAnimation->AddTired(false);
  }
  _isTired = false;
  // Comes last, so the mind takes over a pet whose jaw, neck and panting are already back to rest.
  if (!game) AnimalThinkBase::AttachThink(GetNode(), _animalDataAccessor, /*arMode=*/false);
}

void CatchToyAnimal::GiveReward(const ThrowToyParam& toyParam, bool posi_nega, bool stroke, bool current) {
  if (!_animalDataAccessor) return;
  constexpr int kFavouredLevel = 5;
  const AnimalSaveData& pet = _animalDataAccessor->data;
  const ToyThrowType style = posi_nega ? ToyThrowType::Normal : ToyThrowType::High;
  // Counts 0 to 4 matches with the pet's tastes. A level 3 toy of the favourite type, thrown in
  // the favourite style, gives 2 if its feature does not match.
  const int like = (pet.favoriteToyThrow == style) + (toyParam.type == pet.favoriteToyType) +
                   (toyParam.feature == pet.favoriteToyFeature) + (toyParam.lv >= kFavouredLevel);
  // Points go only to the pet that brought the toy; the others still get the toy's mood gain
  // below, but nothing for a stroke. The level becomes an index from 0 to 4: level 3 gives 2,
  // level 7 gives 4 and level 0 gives 0.
  if (current) {
    UserData::AddPoints(pet.id, PointActionType::Toy, std::clamp(toyParam.lv - 1, 0, 4), 0, like, 1.0f);
    if (stroke) UserData::AddPoints(pet.id, PointActionType::Praise, 0, 0, like, 1.0f);
  }
  _animalDataAccessor->AddMoodByAction(PointActionType::Toy, 0, like, 1.0f);
  if (stroke && current) _animalDataAccessor->AddMoodByAction(PointActionType::Praise, 0, like, 1.0f);
}

}  // namespace game
