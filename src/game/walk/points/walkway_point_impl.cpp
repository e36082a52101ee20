/*
 * Carries out what happens when the walking pet reaches a point: a dig, a marking, a brush with a
 * bush, a gain of stamina or a greeting. `StartPointAction` runs the kind's own `OnPointAction` as
 * a routine, and the visit waits for its `finishNotify`, so each way out makes that call. The pet
 * or its animation can vanish during a wait, so the driver is fetched again before its next use.
 * `OnReactivePoint` settles whether the point gets its reach back.
 */
#include "game/walk/points/walkway_point_impl.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/content/params/game_param.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/animation/animal_animation_attachment.h"
#include "game/pet/animation/animal_animation_common.h"
#include "game/walk/points/walkway_visiting_animal.h"

namespace game {

using engine::Ref;
using engine::Routine;
using engine::Vec3;

ENGINE_COMPONENT(WalkwayPointImpl_Search);
ENGINE_COMPONENT(WalkwayPointImpl_Marking);
ENGINE_COMPONENT(WalkwayPointImpl_Avoidance);
ENGINE_COMPONENT(WalkwayPointImpl_Recover);
ENGINE_COMPONENT(WalkwayPointImpl_Gratification);

namespace {

/// The ground-plane direction from `from` to `to`, or zero when they stand on one spot.
Vec3 FlatDirection(Vec3 from, Vec3 to) {
  constexpr float kSamePlace = 1e-5f;
  const Vec3 flat = engine::Flat(to - from);
  const float length = glm::length(flat);
  return length > kSamePlace ? flat / length : Vec3(0);
}

/// Negative when `direction` points to the left of `forward`.
float SideOf(Vec3 forward, Vec3 direction) { return forward.z * direction.x - forward.x * direction.z; }

}  // namespace

void WalkwayPointImpl::Declare(engine::Fields& fields) {
  fields("MyPointType", MyPointType);
  fields("IrruptionRange", IrruptionRange);
  fields("IrruptionAngle", IrruptionAngle);
  fields("GratificationPoint", GratificationPoint);
  fields("EncounterRange", EncounterRange);
}

// NUM counts as a kind not chosen. A reach of 0 passes, being also the value that a used point
// takes.
engine::Result<> WalkwayPointImpl::Validate() const {
  if (MyPointType == WalkwayPointType::NUM) return engine::Error{"MyPointType: say which kind of point this is"};
  if (IrruptionRange < 0) return engine::Error{"IrruptionRange: a reach is 0 or more metres"};
  return {};
}

Vec3 WalkwayPointImpl::GetEnconterPosition(Vec3 /*current*/) const { return GetNode().Position(); }

void WalkwayPointImpl::SetParameters(const WalkwayPointParam& param) {
  _myParam = param;
  // Zero or less means no override: a range of 0 with an angle of 60 keeps the point's own range
  // and changes only the angle.
  if (param.irruptRange > 0) IrruptionRange = param.irruptRange;
  if (param.irruptAngle > 0) IrruptionAngle = param.irruptAngle;
}

void WalkwayPointImpl::StartPointAction(Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) {
  StartRoutine(OnPointAction(animal, std::move(finishNotify)));
}

// The plain point has nothing to play, but it must still report, or the visiting pet would go on
// waiting.
Routine WalkwayPointImpl::OnPointAction(Ref<WalkwayVisitingAnimal> /*animal*/, engine::Action finishNotify) {
  finishNotify();
  co_return;
}

// Null covers three cases alike: the pet is gone, it has no attachment, or the attachment has no
// driver yet.
AnimalAnimationCommon* WalkwayPointImpl::AnimationOf(const Ref<WalkwayVisitingAnimal>& animal) {
  if (!animal) return nullptr;
  const AnimalAnimationAttachment* attachment = animal->GetAnimationAttachment();
  return attachment ? attachment->AnimalAnimation() : nullptr;
}

Routine WalkwayPointImpl::OnReactivePoint(Ref<WalkwayVisitingAnimal> animal) { return ReArmWhenAway(animal); }

// Takes the reach away until the pet is five times as far off, so a point with a reach of 3
// returns at 15 metres. This keeps it from drawing the pet back at once. If the pet vanishes, the
// reach is restored too.
Routine WalkwayPointImpl::ReArmWhenAway(Ref<WalkwayVisitingAnimal> animal) {
  constexpr float kReachesAway = 5;
  const float range = IrruptionRange;
  IrruptionRange = 0;
  co_await engine::Until([this, &animal, &range] {
    return !animal || glm::length(animal->GetNode().Position() - GetNode().Position()) >= kReachesAway * range;
  });
  IrruptionRange = range;
}

// Search.

void WalkwayPointImpl_Search::Declare(engine::Fields& fields) {
  WalkwayPointImpl::Declare(fields);
  fields("BallonObject", BallonObject);
}

void WalkwayPointImpl_Search::Start() {
  _myAnimator = GetNode().GetInChildren<engine::Animator>();
  StartRoutine(OnAnimationControl());
}

Routine WalkwayPointImpl_Search::OnAnimationControl() {
  if (!_myAnimator) co_return;
  constexpr float kRisen = 0.9f;
  const int layer = _myAnimator->GetLayerIndex("Base Layer");
  while (_enableTreasure) {
    // Restarting the clip every frame holds the balloon at its beginning. Once the treasure is dug
    // up the restarts stop, the clip runs on, and the balloon is hidden when 90 percent has
    // played.
    _myAnimator->Play("an_balloonUp", layer, 0);
    co_await engine::NextFrame();
  }
  co_await engine::Until(
      [this, &layer] { return !_myAnimator || _myAnimator->GetCurrentStateInfo(layer).normalizedTime > kRisen; });
  if (BallonObject) BallonObject->SetActive(false);
}

// The pet stops half a metre from the spot, on the side it comes from: with the spot at the origin
// and the pet at z = 4, it stops at z = 0.5.
Vec3 WalkwayPointImpl_Search::GetEnconterPosition(Vec3 current) const {
  constexpr float kBeside = 0.5f;
  const Vec3 at = GetNode().Position();
  return at + engine::LookRotation(current - at) * Vec3(0, 0, kBeside);
}

Routine WalkwayPointImpl_Search::OnPointAction(Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) {
  constexpr float kDigSeconds = 2;
  constexpr float kHundred = 100;
  AnimalAnimationCommon* driver = AnimationOf(animal);
  if (!driver) co_return finishNotify();
  bool found = false;
  // The pet's own bonus adds to the spot's chance: 30 plus 10 wins on draws below 40. Without
  // parameters nothing is found, which also guards the later use of `_myParam`.
  if (_myParam) found = engine::Random::Range(0.0f, kHundred) < _myParam->lottery + animal->GetTreasureCollection();
  co_await driver->OnShout(false, 0);
  if (!(driver = AnimationOf(animal))) co_return finishNotify();
  co_await driver->OnDig();
  // Lets the balloon go in `OnAnimationControl`, which polls this flag.
  _enableTreasure = false;
  for (float left = kDigSeconds; left > 0 && animal; left -= engine::Time::Delta()) {
    animal->CallDigSmoke(true);
    co_await engine::NextFrame();
  }
  if (animal) animal->CallDigSmoke(false);
  if (!(driver = AnimationOf(animal))) co_return finishNotify();
  co_await driver->OnIdle();
  if (!animal) co_return finishNotify();
  if (found) animal->GetTreasure(_myParam->treasureGroup);
  animal->IncreaseGratificationPoint(GratificationPoint);
  finishNotify();
}

// Unlike the base, it does not wait to give the reach back, so a searched spot stays quiet when
// the pet walks away.
Routine WalkwayPointImpl_Search::OnReactivePoint(Ref<WalkwayVisitingAnimal> /*animal*/) {
  IrruptionRange = 0;
  co_return;
}

// Marking.

Vec3 WalkwayPointImpl_Marking::GetEnconterPosition(Vec3 current) const {
  constexpr float kBeside = 0.25f;
  constexpr float kBehind = -0.1f;
  const engine::Node& post = GetNode();
  // Chooses the side the pet comes from. For a post at the origin facing +z and a pet at x = 3,
  // the direction to the post points left, the side is negative, and the pet stops at x = 0.25.
  const float side = SideOf(post.Forward(), FlatDirection(current, post.Position()));
  return post.Position() + post.Rotation() * Vec3(side < 0 ? kBeside : -kBeside, 0, kBehind);
}

Routine WalkwayPointImpl_Marking::OnPointAction(Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) {
  AnimalAnimationCommon* driver = AnimationOf(animal);
  if (!driver) co_return finishNotify();
  if (animal->IsMale()) {
    const engine::Node& pet = animal->GetNode();
    // For a male the flag tells on which side the post lies: true to the right or straight ahead,
    // false to the left. A female's animation does not depend on it.
    const float side = SideOf(pet.Forward(), FlatDirection(pet.Position(), GetNode().Position()));
    co_await driver->OnPee(side >= 0, false);
  } else {
    co_await driver->OnPee(false, true);
  }
  co_await engine::Seconds(1);
  if (!(driver = AnimationOf(animal))) co_return finishNotify();
  co_await driver->OnIdle();
  if (animal) animal->IncreaseGratificationPoint(GratificationPoint);
  finishNotify();
}

// Avoidance.

Routine WalkwayPointImpl_Avoidance::OnPointAction(Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) {
  const auto distance = [this, animal] { return glm::length(GetNode().Position() - animal->GetNode().Position()); };
  if (!animal) co_return finishNotify();
  float closest = distance();
  co_await engine::NextFrame();
  // Waits for the pet to pass its closest approach. With distances of 1.2, 0.8, 0.5 and 0.6 the
  // loop ends at 0.6; a pet standing still keeps it waiting. The pet is tested first because
  // `distance` dereferences it.
  while (animal && distance() <= closest) {
    closest = distance();
    co_await engine::NextFrame();
  }
  if (animal) {
    if (const auto source = GetNode().GetInChildren<engine::AudioSource>()) {
      source->group = &Audio::Mixer().se;
      source->PlayOneShot(Audio::GameSE().inDirtyBush);
    }
    animal->DirtyAnimalBody(GameParam::AnimalControlParam().dirtyInGrass, true);
    animal->IncreaseGratificationPoint(GratificationPoint);
  }
  finishNotify();
}

// Recover.

void WalkwayPointImpl_Recover::Declare(engine::Fields& fields) {
  WalkwayPointImpl::Declare(fields);
  fields("Recover", Recover);
}

// Nothing is played or awaited: the gain is applied and reported in one go, and a missing pet is
// reported just the same.
Routine WalkwayPointImpl_Recover::OnPointAction(Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) {
  if (animal) {
    animal->StaminaRecover(Recover);
    animal->IncreaseGratificationPoint(GratificationPoint);
  }
  finishNotify();
  co_return;
}

// Gratification.

Vec3 WalkwayPointImpl_Gratification::GetEnconterPosition(Vec3 /*current*/) const {
  constexpr float kInFront = 2.1f;
  return GetNode().Position() + GetNode().Rotation() * Vec3(0, 0, kInFront);
}

Routine WalkwayPointImpl_Gratification::OnPointAction(Ref<WalkwayVisitingAnimal> animal, engine::Action finishNotify) {
  AnimalAnimationCommon* driver = AnimationOf(animal);
  if (!driver) co_return finishNotify();
  co_await driver->OnSit();
  if (!(driver = AnimationOf(animal))) co_return finishNotify();
  co_await driver->OnShout(false, 0);
  if (!(driver = AnimationOf(animal))) co_return finishNotify();
  co_await driver->OnIdle();
  // The reward comes only after the whole greeting; if the animation is lost on the way, the visit
  // ends without it.
  if (animal) animal->IncreaseGratificationPoint(GratificationPoint);
  finishNotify();
}

// Gives up the reach with no wait to restore it, so one greeting does not lead to another.
Routine WalkwayPointImpl_Gratification::OnReactivePoint(Ref<WalkwayVisitingAnimal> /*animal*/) {
  IrruptionRange = 0;
  co_return;
}

}  // namespace game
