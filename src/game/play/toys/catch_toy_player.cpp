/*
 * Runs the player's toy choice, loads the chosen toy into the hand and moves the hand as a throw
 * is drawn. `StartToyPlayer` starts two routines side by side: one places the hand for as long as
 * it runs, the other goes from the choice to the throw. The HUD reports ids to `SelectToy`, and
 * `_createToyRoutine` stays set while a toy is being made, so the choice routines wait for it to
 * clear before they go on. `FinishCatchToy` ends play, ends the toy cache and notifies the caller.
 */
#include "game/play/toys/catch_toy_player.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/content/master/asset_bundle_utils.h"
#include "game/foundation/flow/report.h"
#include "game/play/toys/catch_object_toy.h"
#include "game/play/toys/catch_toy_camera.h"
#include "game/play/toys/catch_toy_hand.h"
#include "game/play/toys/catch_toy_hud.h"
#include "game/play/toys/enjoy_toy_manager.h"

namespace game {

ENGINE_COMPONENT(CatchToyPlayer);

namespace {

constexpr float kHandRangeRate = 30;   ///< Metres per second of range that the hand's draw follows.
constexpr float kHandBlendRate = 4;    ///< Of the glide between hand places, per second.
constexpr float kHandTwistRate = 360;  ///< Degrees a second.
constexpr float kTwistStep = 5;        ///< Degrees.

}  // namespace

void CatchToyPlayer::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields("throwHoldPosition", ThrowHoldPosition);
  fields("standbyPosition", StandbyPosition);
  fields("positivePosition", PositivePosition);
  fields("negativePosition", NegativePosition);
  fields("throwRange", ThrowRange);
  fields("throwHoldMaxTime", ThrowHoldMaxTime);
  fields("positiveThrowPitch", PositiveThrowPitch);
  fields("slideShift", SlideShift);
  fields("strokeContinueCnt", StrokeContinueCnt);
  fields("collectTime", CollectTime);
  fields("focusWaitTargetTime", FocusWaitTargetTime);
}

engine::Result<> CatchToyPlayer::Validate() const {
  // Together these tests also keep `ThrowRange.y` above 0, by which `OnChangeThrowLocation`
  // divides.
  if (ThrowRange.x <= 0 || ThrowRange.y < ThrowRange.x) {
    return engine::Error{"throwRange must run from a launch speed above 0 up to one at least as fast"};
  }
  if (ThrowHoldMaxTime <= 0) return engine::Error{"throwHoldMaxTime must be above 0 seconds"};
  if (PositiveThrowPitch <= 0) return engine::Error{"positiveThrowPitch must throw upwards, above 0 degrees"};
  if (StrokeContinueCnt < 1) return engine::Error{"strokeContinueCnt must ask for at least one swing of the hand"};
  if (CollectTime < 0 || FocusWaitTargetTime < 0) return engine::Error{"collectTime and focusWaitTargetTime are times"};
  return {};
}

void CatchToyPlayer::Start() {
  _catchToyCamera = GetNode().Get<CatchToyCamera>();
  _toyHUD = GetNode().GetInChildren<CatchToyHUD>(engine::Inactive::Include);
  _toyEffects = GetNode().GetInChildren<CatchToyEffects>(engine::Inactive::Include);
  _toyHand = GetNode().GetInChildren<CatchToyHand>(engine::Inactive::Include);
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  // A child of the main camera, so the hand's local places move with the view; without a camera it
  // has no parent.
  engine::Node& location = engine::Node::Create("CatchPlayerPosition", camera ? &camera->GetNode() : nullptr);
  location.SetLocalPosition(ThrowHoldPosition);
  location.SetLocalRotation(engine::Quat{1, 0, 0, 0});
  _throwIdleLocation = location;
  OnStart();
  // Set last: the choice routines wait for it, and by then the HUD has been looked up and
  // `OnStart` has run.
  _initialized = true;
}

void CatchToyPlayer::OnStart() { _toyManager = GetNode().Get<EnjoyToyManager>(); }

void CatchToyPlayer::OnDestroy() {
  _toyCache->Terminate();
  // The place hangs below the camera and not below this node, so it would not go together with the
  // player.
  if (_throwIdleLocation) engine::Destroy(_throwIdleLocation);
}

void CatchToyPlayer::SetToyCamera(bool toyCamera) {
  _toyCamera = toyCamera;
  if (ToyCameraChanged) ToyCameraChanged(toyCamera);
}

// May be called before `Start`: one routine waits for the hand's place, the other for
// `_initialized`.
void CatchToyPlayer::StartToyPlayer(engine::Action finishNotify) {
  _finishNotify = std::move(finishNotify);
  _timeLimit = false;
  StartRoutine(OnChangeThrowLocation());
  StartRoutine(OnInitializeToySelect());
}

void CatchToyPlayer::CallTimeLimit() {
  // The cancel ends an open choice; the flag then tells `OnToySelect` to finish play instead of
  // going on to a throw.
  if (_toyHUD) _toyHUD->CancelToySelect();
  _timeLimit = true;
}

void CatchToyPlayer::SelectToy(int toyId) {
  // A creation that is still loading has already let go of the old toy, so stopping it leaves the
  // hand empty until the new one arrives.
  if (_createToyRoutine) _createToyRoutine.Stop();
  _createToyRoutine = CreateNewCurrentToy(toyId);  // Kept before it runs, since its first step may clear it.
  StartRoutine(_createToyRoutine);
}

engine::Routine CatchToyPlayer::OnInitializeToySelect() {
  const Report chosen;
  while (!_initialized) co_await engine::NextFrame();
  if (!_toyHUD) co_return;
  _toyHUD->InitializeToySelect(Bind(&CatchToyPlayer::SelectToy), chosen.Sender());
  // Two things must be over before a throw: the HUD's step, and the toy's creation, which can take
  // longer.
  co_await chosen;
  while (_createToyRoutine) co_await engine::NextFrame();
  StartRoutine(OnToyThrow());
}

engine::Routine CatchToyPlayer::OnToySelect() {
  const Report chosen;
  while (!_initialized) co_await engine::NextFrame();
  if (!_toyHUD) co_return;
  _toyHUD->StartToySelect(Bind(&CatchToyPlayer::SelectToy), chosen.Sender());
  // Polls instead of awaiting the report, so `PostToySelect` runs each frame while the choice is
  // open or a toy is being made.
  while (!chosen.HasCome() || _createToyRoutine) {
    PostToySelect();
    co_await engine::NextFrame();
  }
  if (_timeLimit) {
    // At the time limit there is no further throw: the toy glides back to the hand and play ends
    // without the HUD's closing step.
    TakeToyIntoHand();
    FinishCatchToy(true);
  } else {
    _choiceClosedEmpty = !_currentToy;
    StartRoutine(OnToyThrow());
  }
}

void CatchToyPlayer::TakeToyIntoHand() {
  if (_currentToy) {
    _currentToy->DoCatch(CatchObjectToy::kHandCatcher, _throwIdleLocation, /*isRelative=*/false, /*warp=*/false);
  }
}

engine::Routine CatchToyPlayer::CreateNewCurrentToy(int toyId) {
  // Shared with the callback: the loading is a routine of its own and may answer after this one
  // was stopped, when a plain local would be gone.
  const auto model = std::make_shared<std::shared_ptr<engine::Template>>();
  const Report loaded;
  const int id = std::max(toyId, 0);
  // The toy in hand is kept if it is chosen again. `OnToySelect` of the HUD reports the present id
  // whenever it opens, so this spares a reload each time.
  if (_currentToy && _currentToy->ToyID() == id) {
    _createToyRoutine = {};
    co_return;
  }
  if (_currentToy) engine::Destroy(_currentToy->GetNode());
  // Empty from here until the load succeeds, so other code must expect to find no toy while one is
  // being made.
  _currentToy = {};
  StartRoutine(LoadAssetBundle(id, engine::Unowned([model, loaded](std::shared_ptr<engine::Template> answer) {
                                 *model = std::move(answer);
                                 loaded.Send();
                               })));
  co_await loaded;
  // With no model the hand stays empty, and the creation still counts as over.
  if (*model) {
    engine::Node& toy = engine::Instantiate(**model, &GetNode());
    _currentToy = toy.Get<CatchObjectToy>();
    if (_currentToy) {
      _currentToy->SetToyID(id);
      // The new toy appears in the hand at once, whereas `TakeToyIntoHand` lets it glide.
      _currentToy->DoCatch(CatchObjectToy::kHandCatcher, _throwIdleLocation, /*isRelative=*/false, /*warp=*/true);
    } else {
      // A model without the toy component could not be held or thrown, so its instance is not left
      // in the scene.
      engine::Destroy(toy);
    }
  }
  _createToyRoutine = {};  // On every way out, so that a choice that waits for it goes on.
}

engine::Routine CatchToyPlayer::LoadAssetBundle(int toyId,
                                                engine::Callback<void(std::shared_ptr<engine::Template>)> loaded) {
  return AssetBundleUtils::WaitForModel(&AssetBundleUtils::LoadThrowToyCacheLoader, _toyCache, toyId,
                                        std::move(loaded));
}

void CatchToyPlayer::SetAnimalAttentionTransform(bool toToy) {
  if (!_toyManager) return;
  // With no toy in play the pets get an empty target, even if `toToy` is set.
  _toyManager->SetAttentionTransformToAnimals(toToy && _currentToy ? engine::Ref<engine::Node>(_currentToy->GetNode())
                                                                   : engine::Ref<engine::Node>());
}

// Ends play at once at the time limit or without a HUD; otherwise the HUD closes first and its
// answer decides between the end and another throw.
void CatchToyPlayer::FinishCatchToy(bool timeLimit) {
  if (timeLimit || !_toyHUD) {
    if (!_finishNotify) return;
    _toyCache->Terminate();
    // The callback is taken out of the member before it runs, so it is called once at most, and a
    // new one set by a `StartToyPlayer` from inside it is not lost.
    return std::exchange(_finishNotify, {})();
  }
  _toyHUD->FinishCatchToyHUD(Bind([this](bool finish) {
    if (!finish) return StartRoutine(OnToyThrow());
    _toyCache->Terminate();
    if (_finishNotify) std::exchange(_finishNotify, {})();
  }));
}

// Places the hand every frame, from `_throwStandby`, `_throwRange`, `_throwPosiNega` and
// `_throwTwist`, which it only reads. It has no end of its own.
engine::Routine CatchToyPlayer::OnChangeThrowLocation() {
  float blend = 0, shownRange = 0, shownTwist = 0;
  bool standby = _throwStandby;
  engine::Vec3 start;
  bool started = false;
  for (;;) {
    while (!_throwIdleLocation) co_await engine::NextFrame();
    engine::Node& hand = *_throwIdleLocation;
    // Each start or end of a draw begins a new glide from where the hand is now, even halfway
    // through the last one, so it does not jump. `started` forces this on the first pass, when no
    // change can be seen.
    if (!started || standby != _throwStandby) {
      started = true;
      standby = _throwStandby;
      start = hand.LocalPosition();
      blend = 0;
      shownRange = 0;
    }
    engine::Vec3 target = ThrowHoldPosition;
    if (_throwStandby) {
      // The shown range trails the real one: at 30 a second it needs 0.2 seconds to reach 6.
      shownRange = engine::MoveTowards(shownRange, _throwRange, kHandRangeRate * engine::Time::Delta());
      // With a top speed of 6, a shown range of 3 gives 0.5, halfway from the standby place to the
      // end place.
      const float t = engine::Clamp01(shownRange / ThrowRange.y);
      const engine::Vec3 end = _throwPosiNega ? PositivePosition : NegativePosition;
      target = StandbyPosition + t * (end - StandbyPosition);
    }
    if (blend < 1) {
      blend = std::min(blend + kHandBlendRate * engine::Time::Delta(), 1.0f);
      // The glide takes 0.25 seconds. The target may move meanwhile: at a blend of 1 the result is
      // the target of that frame, so the switch to following it directly is smooth.
      hand.SetLocalPosition(start + blend * (target - start));
    } else {
      hand.SetLocalPosition(target);
    }
    // Turns in whole steps toward zero: 13 degrees shows 10, -13 shows -10, and less than 5 either
    // way shows none. Outside a draw the hand turns back to 0 at the same rate.
    const float twist = _throwStandby ? std::trunc(_throwTwist / kTwistStep) * kTwistStep : 0;
    shownTwist = engine::MoveTowards(shownTwist, twist, kHandTwistRate * engine::Time::Delta());
    hand.SetLocalRotation(engine::AngleAxis(shownTwist, HandTwistAxis()));
    co_await engine::NextFrame();
  }
}

}  // namespace game
