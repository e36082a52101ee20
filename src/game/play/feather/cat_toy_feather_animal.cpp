/*
 * Runs the cat's side of the play as one state machine, `OnFeatherPlay`, with three loops beside
 * it that turn the neck, blend the excitement and lean towards a paw. The machine adds the wand's
 * motion to `_temptValue`; at 100 it awaits `OnFeatherAttack`, so its own gathering stands still
 * until that sequence is over. The loops do not steer the machine: they read the state it leaves
 * in the fields and ease the animator towards it. `GiveReward` is left to the caller.
 */
#include "game/play/feather/cat_toy_feather_animal.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/content/master/master.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/lottery.h"
#include "game/play/feather/cat_toy_feather.h"
#include "game/play/feather/cat_toy_feather_effects.h"
#include "game/play/feather/cat_toy_feather_hud.h"
#include "game/play/feather/cat_toy_feather_object.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

namespace {

constexpr float kFull = 100;
constexpr float kHungryCap = 50;     ///< A hungry cat is never tempted beyond this, so never swats.
constexpr float kTrembleFloor = 80;  ///< While it readies itself, the tempt value trembles between this and 100.
constexpr float kTrembleRate = 100;  ///< Per second.
constexpr float kMissRestart = 50;   ///< A sequence without a hit leaves the cat this tempted, and more.
// The window is 0.02 of the clip: one that plays for 2 seconds keeps it open for 0.04 seconds. The
// speed limit in `CatToyFeatherAttackSettings::Validate` therefore matters to these bounds.
constexpr float kHitFrom = 0.19f;    ///< The window of a swing, as a share of its clip, in which the paw lands.
constexpr float kHitTo = 0.21f;
constexpr int kFavouredLevel = 5;  ///< A wand from this level up is one that every cat likes.
constexpr const char* kAttackStates[] = {"SitPlayAttack", "SitPlayAttack2"};

/// The normalised time, within the current play, of the state that the base layer is in or on its way to.
float SwingPhase(const engine::Animator* animator, int layer) {
  if (!animator) return 0;
  // In a transition the next state is the one being entered, so a swing is timed from its own
  // start. Dropping the whole part turns 1.2 into 0.2 when a clip repeats.
  const engine::AnimatorStateInfo state =
      animator->IsInTransition(layer) ? animator->GetNextStateInfo(layer) : animator->GetCurrentStateInfo(layer);
  return state.normalizedTime - std::floor(state.normalizedTime);
}

}  // namespace

void CatToyFeatherAnimal::SetFeatherAnimal(engine::Ref<CatToyFeather> mode,
                                           std::shared_ptr<AnimalDataAccessor> accessor) {
  if (mode) {
    _featherEffects = mode->GetNode().GetInChildren<CatToyFeatherEffects>();
    _featherHUD = mode->GetNode().GetInChildren<CatToyFeatherHUD>();
  }
  _animalAccessor = std::move(accessor);
  _noseTransform = GetNode().Search(NosePositionName);
  StartRoutine(OnAttentionFeather());
  StartRoutine(OnExciteFeather());
  StartRoutine(OnHandLeftRight());
}

engine::Vec3 CatToyFeatherAnimal::GetNosePosition() const {
  return _noseTransform ? _noseTransform->Position() : GetNode().Position();
}

void CatToyFeatherAnimal::SetFeatherToy(engine::Ref<CatToyFeatherObject> feather) {
  if (feather.Get() == _currentToy.Get()) return;
  _currentToy = feather;
  _temptValue = 0;
}

void CatToyFeatherAnimal::StartFeatherPlay(engine::Action attacked, engine::Action idled) {
  _featherAttacked = std::move(attacked);
  _featherIdled = std::move(idled);
  StartMoveRoutine(OnFeatherPlay());
}

// `OnFeatherPlay` reads the flag only at the top of its loop, so lowering it does not by itself
// cut short an attack being awaited.
void CatToyFeatherAnimal::FinishFeatherPlay() {
  _temptValue = 0;
  _isFeatherPlay = false;
  AnimalThinkBase::AttachThink(GetNode(), _animalAccessor, /*arMode=*/false);
}

AnimalCharacter CatToyFeatherAnimal::Personality() const {
  return _animalAccessor ? _animalAccessor->data.character : AnimalCharacter::Honest;
}

// The clamp keeps the level a valid index into `AttackReadyTimes`, whatever the save data holds.
int CatToyFeatherAnimal::Level() const {
  return _animalAccessor ? std::clamp(_animalAccessor->data.featherLv, 0, CatToyFeatherAttackSettings::kLevels - 1) : 0;
}

bool CatToyFeatherAnimal::IsTempting() const { return _currentToy && !_currentToy->IsStandby(); }

// Drawn ahead of the attack, so that the cat can lean towards the paw while its excitement is
// still growing.
void CatToyFeatherAnimal::LotteryAttackedType() {
  _currentPattern = AttackSettings ? AttackSettings->GetAttackPattern(Personality(), Level()) : Pattern::LEFT_HAND;
  SetHandType();
}

void CatToyFeatherAnimal::SetHandType() {
  _isPrevMotion = true;
  switch (_currentPattern) {
    // The paw stays open here: the shown excitement sinks to 0, and `OnFeatherAttack` settles the
    // paw once the swing is drawn.
    case Pattern::NO_MOTION:
      _isPrevMotion = false;
      _handType = 0;
      break;
    case Pattern::RIGHT_HAND:
      _handType = -1;
      break;
    case Pattern::BOTH_HAND:
      _handType = 0;
      break;
    default:
      _handType = 1;
  }
}

engine::Routine CatToyFeatherAnimal::OnAttentionFeather() {
  co_await UntilStarted();
  for (;;) {
    if (_isFeatherPlay && IsTempting() && _animalAnimation) {
      const engine::Vec2 neck = _animalAnimation->GetNeckParameter(_currentToy->GetAttentionPosition());
      _animalAnimation->DoNeck(neck.x, neck.y);
    }
    co_await engine::NextFrame();
  }
}

engine::Routine CatToyFeatherAnimal::OnExciteFeather() {
  co_await UntilStarted();
  while (!_myAnimator) co_await engine::NextFrame();
  float shown = _myAnimator->GetFloat("Excite");
  _animationExcite = shown;
  while (_myAnimator) {
    const float dt = engine::Time::Delta();
    const float target = _temptValue / kFull;
    float rate = 0.5f;
    if (!_isFeatherAttack) {
      const float gap = std::abs(_animationExcite - target);
      // The rate follows the gap: 0.25 closes at 0.25 per second. Below 0.1 it stays at 0.1, so
      // that the value does arrive, and it never exceeds 0.4.
      rate = gap < 0.1f ? 0.1f : std::min(gap, 0.4f);
    }
    _animationExcite = engine::MoveTowards(_animationExcite, target, dt * rate);
    // Kept apart from `_animationExcite`, so that `TemptValue()` still reports the excitement when
    // the drawn pattern shows none.
    shown = engine::MoveTowards(shown, _isPrevMotion ? _animationExcite : 0, dt * 0.5f);
    _myAnimator->SetFloat("Excite", shown);
    co_await engine::NextFrame();
  }
  StartRoutine(OnExciteFeather());  // The body was rebuilt: follow its new animator from what that shows.
}

engine::Routine CatToyFeatherAnimal::OnHandLeftRight() {
  co_await UntilStarted();
  while (!_myAnimator) co_await engine::NextFrame();
  float shown = _myAnimator->GetFloat("LeftRight");
  while (_myAnimator) {
    shown = engine::MoveTowards(shown, _handType, 2 * engine::Time::Delta());
    _myAnimator->SetFloat("LeftRight", shown);
    co_await engine::NextFrame();
  }
  StartRoutine(OnHandLeftRight());
}

engine::Routine CatToyFeatherAnimal::OnFeatherPlay() {
  co_await UntilStarted();
  if (_animalAnimation) co_await _animalAnimation->OnSitPlay();
  bool standby = true;
  // Raised only after the cat has sat down, so that the neck does not follow the wand earlier.
  _isFeatherPlay = true;
  for (;;) {
    if (!_isFeatherPlay) {
      if (_animalAnimation) _animalAnimation->OnIdle();
      co_return;
    }
    if (!IsTempting()) {
      // Exact equality works because `_keepTime` was copied from `KeepTemptTime` on the last
      // tempting frame and shrinks right below. A value of 80 drops once to 40, holds there, and
      // becomes 0 when the time runs out.
      if (_keepTime == KeepTemptTime) _temptValue *= 0.5f;  // The first frame of rest after tempting.
      _keepTime -= engine::Time::Delta();
      if (_keepTime <= 0) _temptValue = 0;
      standby = true;
      co_await engine::NextFrame();
      continue;
    }
    if (standby) {
      standby = false;
      LotteryAttackedType();
    }
    const int favourite = _animalAccessor ? static_cast<int>(_animalAccessor->data.favoriteFeatherAction) : 0;
    _temptValue += _currentToy->PopLastTempValue(favourite);
    if (_animalAccessor && _animalAccessor->IsHunger()) _temptValue = std::min(_temptValue, kHungryCap);
    if (_temptValue >= kFull) {
      _temptValue = kFull;
      co_await OnFeatherAttack();
      // Motion gathered during the sequence would otherwise be added to the value it has just set.
      // The wand may have gone in the meantime, hence the test.
      if (_currentToy) _currentToy->ClearLastTempValue();
    }
    _keepTime = KeepTemptTime;
    co_await engine::NextFrame();
  }
}

engine::Routine CatToyFeatherAnimal::OnFeatherAttack() {
  _isFeatherAttack = true;
  if (_featherAttacked) _featherAttacked();
  const AnimalCharacter personality = Personality();
  const int level = Level();
  co_await OnAttackReady(engine::Random::Range(AttackReadyTimes[level].x, AttackReadyTimes[level].y));

  int swings = 1;
  float speed = 1;
  if (AttackSettings) {
    const bool both = AttackSettings->GetAttackSetting(personality, level, _currentPattern, swings, speed);
    // A two-paw draw leaves `_handType` at 0, which stands for both.
    if (!both && _currentPattern == Pattern::NO_MOTION) _handType = DrawsNegative() ? -1.0f : 1.0f;
  }
  for (const char* state : kAttackStates) {
    if (_animalAnimation) _animalAnimation->RegisterAnimationSpeed(state, speed);
  }
  const int layer = _myAnimator ? std::max(_myAnimator->GetLayerIndex("Base Layer"), 0) : 0;
  _isFeatherHit = false;
  while (swings > 0) {
    co_await OnAttackSwing(layer);
    if (--swings > 0) co_await engine::NextFrame();
  }

  if (_animalAnimation) {
    // The speeds stay registered until the swing states have been left, so that the last swing
    // keeps its speed to the end.
    co_await _animalAnimation->WaitAway(std::vector<std::string>(std::begin(kAttackStates), std::end(kAttackStates)));
    for (const char* state : kAttackStates) _animalAnimation->UnregisterAnimationSpeed(state);
  }
  if (_isFeatherHit) {
    _avoidanceContinue = 0;
    _temptValue = 0;
  } else {
    // Misses in a row bring the next attack nearer: 50 after the first, then 55, then 60. This
    // must follow the swings, since each of them sets the value to 0.
    _temptValue = AvoidnceContinueValue * _avoidanceContinue + kMissRestart;
    _avoidanceContinue += 1;
  }
  // Runs with the new tempt value in place, but while `IsFeatherAttack()` is still true.
  if (_featherIdled) _featherIdled();
  LotteryAttackedType();
  _isFeatherAttack = false;
}

engine::Routine CatToyFeatherAnimal::OnAttackReady(float ready) {
  bool reverse = _temptValue >= kFull;
  // Entered at 100, the value falls first: the 20 points down to 80 take 0.2 seconds, and the way
  // back as long. A dodge ends the wait early, and a `ready` of 0 skips it.
  while (ready > 0 && !(_currentToy && _currentToy->IsAvoidance())) {
    const float step = kTrembleRate * engine::Time::Delta();
    _temptValue += reverse ? -step : step;
    if (reverse && _temptValue <= kTrembleFloor) {
      _temptValue = kTrembleFloor;
      reverse = false;
    } else if (!reverse && _temptValue >= kFull) {
      _temptValue = kFull;
      reverse = true;
    }
    ready -= engine::Time::Delta();
    co_await engine::NextFrame();
  }
}

engine::Routine CatToyFeatherAnimal::OnAttackSwing(int layer) {
  bool hit = false;
  const Report swung = _animalAnimation ? _animalAnimation->OnAttack() : Report{};
  if (!_animalAnimation) swung.Send();
  for (;;) {
    // After a hit the phase counts as 1, which shuts the window for the rest of this swing and
    // leaves only the report to wait for.
    const float t = hit ? 1 : SwingPhase(_myAnimator.Get(), layer);
    if (!hit && t >= kHitFrom && t <= kHitTo) hit = StrikeFeather();
    if (t > kHitTo && swung.HasCome()) break;
    co_await engine::NextFrame();
  }
  _temptValue = 0;
  // One hit among several swings is enough for the whole sequence.
  _isFeatherHit |= hit;
}

bool CatToyFeatherAnimal::StrikeFeather() {
  if (_featherHUD) {
    using Scratch = CatToyFeatherHUD::ScratchType;
    _featherHUD->ShowAttack(_handType < 0 ? Scratch::LEFT : _handType > 0 ? Scratch::RIGHT : Scratch::BOTH);
  }
  engine::Vec3 point;
  if (!_currentToy || !_currentToy->CallHit(point)) return false;
  if (_featherEffects) _featherEffects->CallHit(point);
  return true;
}

void CatToyFeatherAnimal::GiveReward(int toyId) {
  if (!_animalAccessor) return;
  const auto toy = Master::Feather::GetParam(toyId);
  if (!toy) return;  // A wand that the tables no longer know earns nothing, rather than a guess.
  const AnimalSaveData& pet = _animalAccessor->data;
  // A level 5 wand with the cat's favourite feature gives 2 likes, a level 3 one with it gives 1.
  // The level is passed on counted from 0, here as 4 and 2.
  const int likes = (toy->lv >= kFavouredLevel) + (toy->feature == pet.favoriteFeatherFeature);
  UserData::AddPoints(pet.id, PointActionType::Feather, std::clamp(toy->lv - 1, 0, 4), 0, likes, 1);
  _animalAccessor->AddMoodByAction(PointActionType::Feather, 0, likes, 1);
}

engine::Routine CatToyFeatherAnimal::OnStopAndLeave() {
  if (_animalAnimation) co_await _animalAnimation->OnIdle();
  if (_leaveNotify) _leaveNotify();
}

}  // namespace game
