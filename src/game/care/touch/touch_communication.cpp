/*
 * Runs one touch session as a chain of routines. Start finds the parts and releases
 * OnSetCommunicationTarget, which takes over the pet, binds the parts to it and hands on to
 * OnCommunicationRoutine. That one awaits the approach, the first stance, the tutorial, the
 * touching loop and the closing in order, then reports the finish. Buttons and rewards do not
 * interrupt the chain; they set flags that TouchingLoop picks up on its next pass.
 */
#include "game/care/touch/touch_communication.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/care/touch/feedback/touch_effects.h"
#include "game/care/touch/feedback/touch_hud.h"
#include "game/care/touch/feedback/touch_pet_controller.h"
#include "game/care/touch/feedback/touch_sound.h"
#include "game/care/touch/feedback/touch_vibration.h"
#include "game/care/touch/hands/touch_collision.h"
#include "game/care/touch/hands/touch_hands.h"
#include "game/care/touch/hands/touch_picking.h"
#include "game/care/touch/humor/reactions.h"
#include "game/care/touch/humor/touch_humor.h"
#include "game/care/touch/pose/touch_moves.h"
#include "game/care/touch/tables/approach_table.h"
#include "game/care/touch/tables/stance_table.h"
#include "game/care/touch/touch_adjust.h"
#include "game/care/touch/touch_camera.h"
#include "game/foundation/cameras/animal_camera_controller.h"
#include "game/foundation/flow/heard.h"
#include "game/foundation/flow/until_or_seconds.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/status/pet_info.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/progress/tutorial/simple_tutorial.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Routine;
using engine::Time;
using enum StancePattern;

ENGINE_COMPONENT(TouchCommunication);

void TouchCommunication::Declare(engine::Fields& fields) {
  fields("StanceTimeInterval", StanceTimeInterval);
  fields("StanceChangePoint", StanceChangePoint);
  fields("UntouchRateTable", UntouchRateTable);
  fields("TouchRateTable", TouchRateTable);
  fields("TouchCharacterScaleTable", TouchCharacterScaleTable);
  fields("ApproachTable", ApproachTable);
  fields.Required("RequestSettings", RequestSettings);
  fields("StickControlSpeed", StickControlSpeed);
  fields("PickingCameraLimit", PickingCameraLimit);
  fields("BrushingRangeUnit", BrushingRangeUnit);
  fields("BrushingCleanUnit", BrushingCleanUnit);
  fields("TouchPickingScreenPoint", TouchPickingScreenPoint);
  fields("TouchPickingMax", TouchPickingMax);
}

engine::Result<> TouchCommunication::Validate() const {
  if (TouchRateTable.size() != kTouchLevels) return engine::Error{"TouchRateTable needs a place for each of 5 levels"};
  if (TouchCharacterScaleTable.size() != kCharacters || std::ranges::count(TouchCharacterScaleTable, nullptr) > 0) {
    return engine::Error{"TouchCharacterScaleTable needs a table for each of 3 characters"};
  }
  return {};
}

void TouchCommunication::Start() {
  const auto find = [this]<class Part>(Ref<Part>& part) { part = GetNode().GetInChildren<Part>(); };
  find(_communicationAdjust);
  find(_communicationCamera);
  find(_communicationEffects);
  find(_communicationCollision);
  find(_communicationHumor);
  find(_communicationHands);
  find(_communicationColliderUpdater);
  find(_communicationPicking);
  find(_communicationHUD);
  find(_communicationVibration);
  find(_communicationSound);
  _communicationReactions = GetNode().GetAllInChildren<TouchCommunicationReaction>();
  // Set last, because OnSetCommunicationTarget waits for this before it uses the parts.
  _initialized = true;
}

void TouchCommunication::Open(const engine::Template& activity, Ref<AnimalCameraController> rig, Opening opening,
                              engine::Action finish) {
  if (rig) rig->Terminate();
  const Ref<TouchCommunication> touch = engine::Instantiate(activity).Get<TouchCommunication>();
  touch->IsFromKennel = opening.fromKennel;
  // Has to precede StartCommunication, which reads the mode to decide on IsAfterBrushing.
  touch->SetBrushing(opening.brushing);
  const auto finished = [touch, finish = std::move(finish)] {
    finish();
    engine::Destroy(touch->GetNode());
  };
  touch->StartCommunication(opening.pet, std::move(opening.collision), std::move(opening.record), touch->Bind(finished),
                            opening.firstPlay);
}

void TouchCommunication::StartCommunication(Ref<Node> targetAnimal, CollisionModel collisionAnimal,
                                            std::shared_ptr<AnimalDataAccessor> accessor, engine::Action finish,
                                            bool inFirst) {
  constexpr float kRounding = 1e-6f;
  _isPlayingFirst = inFirst;
  _dataAccessor = std::move(accessor);
  _finishNotify = std::move(finish);
  if (!targetAnimal) return _finishNotify();

  // Cleanliness counts as full within a millionth of 1, so 0.9999995 passes and 0.999 does not.
  if (_isBrush && _dataAccessor && std::abs(1 - _dataAccessor->data.clean) < kRounding) IsAfterBrushing = true;
  SetCommunicationTarget(targetAnimal, std::move(collisionAnimal));
}

void TouchCommunication::SetBrushing(bool brush) {
  _isBrush = brush;
  if (_communicationHumor) _communicationHumor->SetBrush(brush);
  if (_communicationHands) _communicationHands->SetBrush(brush);
}

void TouchCommunication::SetCommunicationTarget(Ref<Node> targetAnimal, CollisionModel collisionAnimal) {
  _targetAnimal = targetAnimal;
  _collisionAnimal = std::move(collisionAnimal);
  StartRoutine(OnSetCommunicationTarget());
}

Routine TouchCommunication::OnSetCommunicationTarget() {
  co_await engine::Until([this] { return _initialized; });
  // Thinking is detached before the session starts to drive the pet, and FinishCommunicationTarget
  // attaches it again.
  AnimalThinkBase::DetachThink(_targetAnimal);
  BindParts(_targetAnimal);
  // Repeats a call that may have come before Start, when the humor and hands references were still
  // null and only the flag was kept.
  SetBrushing(_isBrush);
  StartRoutine(OnCommunicationRoutine());
}

// Binds the parts to a pet, or releases them when given null. The collider updater gets a plain
// pointer while _collisionAnimal goes on owning the model, and the HUD gets the record rather than
// the node.
void TouchCommunication::BindParts(Ref<Node> pet) {
  if (_communicationCamera) _communicationCamera->SetCommunicationTarget(pet);
  if (_communicationEffects) _communicationEffects->SetCommunicationTarget(pet);
  if (_communicationCollision) _communicationCollision->SetCommunicationTarget(pet);
  if (_communicationHumor) _communicationHumor->SetCommunicationTarget(pet);
  if (_communicationHands) _communicationHands->SetCommunicationTarget(pet);
  if (_communicationPicking) _communicationPicking->SetCommunicationTarget(pet);
  if (_communicationColliderUpdater) _communicationColliderUpdater->SetCommunicationTarget(pet, _collisionAnimal.get());
  if (_communicationHUD) _communicationHUD->SetCommunicationTarget(pet ? _dataAccessor : nullptr);
}

Routine TouchCommunication::OnCommunicationRoutine() {
  // Without a record the points start at -1, not at 0, the value on which TouchingLoop ends a
  // first play.
  _communicationPoint =
      _dataAccessor ? RequestSettings->GetRequestInitialize(_dataAccessor->data.touchLv, _dataAccessor->data.mood) : -1;
  SetCommunicationContinuationCount(0);
  _gratificationPoint = 0;
  // Cleared before the approach, so a back button pressed while the pet is coming is remembered
  // and ends TouchingLoop soon after it starts.
  _endTouchCommunication = false;

  co_await WaitApproach();
  // WaitApproach has already stored this stance in _currentStance, so the change is forced
  // although the two are equal.
  co_await ChangeStance(_currentStance, /*force=*/true);
  co_await PlayTutorial();
  OpenTouching();
  co_await TouchingLoop();
  co_await CloseTouching();
  _finishNotify();
}

Routine TouchCommunication::WaitApproach() {
  constexpr float kRangeWithoutCamera = 0.5f;
  TouchCommunicationApproachTable::Approach approach;
  if (_dataAccessor && ApproachTable) {
    approach = ApproachTable->GetApproachParameter(_dataAccessor->data.touchLv, _dataAccessor->data.mood);
  }
  _currentStance = approach.hind ? STANCE_HIND : STANCE_STAND;

  engine::Vec3 targetPos = engine::Camera::Main()->GetNode().Position();
  float relativeRange = kRangeWithoutCamera;
  if (_communicationCamera) {
    relativeRange = _communicationCamera->GetCameraRelativeRange(_currentStance);
    // The free orbit is switched off for the approach and comes back on at the end of this method.
    _communicationCamera->SetCameraActivate(false, false);
    targetPos = _communicationCamera->StartApproachCamera(_currentStance, relativeRange);
  }

  const Report arrived;
  AnimalMoveManager::GetMoveManager(*_targetAnimal)
      .ChangeAnimalMove<TouchCommunicationApproach>(Bind([=](TouchCommunicationApproach& move) {
        move.StartApproach(targetPos, approach.hind, approach.mps, relativeRange, arrived.Sender());
      }));
  co_await arrived;

  AnimalMoveManager::GetMoveManager(*_targetAnimal).ChangeAnimalMove<TouchCommunicationAnime>();
  // The attachment comes with the new move and may not be there yet, so each frame asks again. The
  // reactions are handed it right after the loop and depend on this wait.
  while (!_communicationAnime) {
    co_await engine::NextFrame();
    const auto* move = AnimalMoveManager::GetMoveManager(*_targetAnimal).GetCurrentMove<TouchCommunicationAnime>();
    if (move) _communicationAnime = move->GetAnimationAttachment();
  }

  for (const auto& reaction : _communicationReactions) reaction->SetTouchCommunicationAnime(_communicationAnime);
  ChangeAnimalAcceosriesDisp(!_isBrush);
  SetCameraActivate(true, true);
}

Routine TouchCommunication::PlayTutorial() {
  const Report closed;
  Tutorial::PlayIfDue(_isBrush ? TutorialType::Brushing : TutorialType::Touch, closed.Sender());
  co_await closed;
}

void TouchCommunication::OpenTouching() {
  if (_communicationHUD) {
    const auto hands = _communicationHands ? _communicationHands->GetHandTransform() : TouchCommunicationHands::Pair();
    _communicationHUD->OpenHUD(hands.left, hands.right, /*handheld=*/true);
    _communicationHUD->SetVisibleExchangeButton(true);
  }
  _inputRoutines = {UpdateGyroRoutine(), UpdateControllerRoutine(), UpdatePointerTouchRoutine()};
  for (const Routine& routine : _inputRoutines) StartRoutine(routine);
  _isPlaying = true;

  if (!_communicationHumor) return;
  _communicationHumor->RegisterChangeHumorNotify("TouchCommunication", Bind(&TouchCommunication::OnChangeHumor));
  if (!_dataAccessor) return;
  const AnimalSaveData& pet = _dataAccessor->data;
  _communicationHumor->RegisterFavoriteNode(pet.favoriteTouchNode, pet.favoriteBrushingNode);
  _communicationHumor->RegisterHateNode(pet.hateTouchNode, pet.hateBrushingNode);
}

/// The time to the next lottery stands still while anything is awaited here.
Routine TouchCommunication::TouchingLoop() {
  constexpr float kShortestSeconds = 0.1f;
  // The earliest end of a session that can be left. If back was pressed before the loop started,
  // the loop still runs for about a tenth of a second. A first play ignores this time and ends
  // when the points reach 0.
  const double closeTime = Time::Now() + kShortestSeconds;
  float stanceTimer = StanceTimeInterval;

  do {
    if (_firstReward == FirstReward::Due) co_await ShowFirstReward();
    if (_isCleanAction) {
      co_await CleanAction();
      _shouted = true;
    }
    if (_shouted) {
      co_await CallShouted();
      // Cleared after the await, so a bark asked for during the call is dropped rather than
      // repeated.
      _shouted = false;
    }

    int drawn = TouchCommunicationStanceTable::kNoChange;
    stanceTimer -= Time::Delta();
    // While an idle animation plays the timer runs on below zero, and the draw follows on the
    // first pass after it. The overshoot is lost: from -1.5 the timer goes back to 4, not to 2.5.
    if (stanceTimer <= 0 && !_isNoiseAnimation) {
      drawn = LotteryStance();
      // Reset after the draw, which goes by the humor gathered since the last one.
      _humorInterval = 0;
      stanceTimer = StanceTimeInterval;
    }
    // The setting is a rate per second. Delta covers a single frame, so time spent in the awaits
    // above takes nothing off.
    DecreaseCommunicationPoint(RequestSettings->TimeCourseDecrease * Time::Delta());

    if (drawn >= 0 && drawn < kStanceCount) {
      co_await ChangeStance(static_cast<StancePattern>(drawn), /*force=*/false);
      _shouted = false;
      _humorInterval = 0;
      // Jumps to the loop's condition without waiting a frame, so an end requested during the
      // change takes effect at once. Otherwise the next pass, with its timer just refilled, draws
      // nothing and reaches NextFrame.
      continue;
    }
    if (drawn == static_cast<int>(STANCE_NUM)) {
      // Not awaited: the idle animation runs beside the loop, and _isNoiseAnimation holds back
      // both the next draw and the closing.
      StartRoutine(OnNoiseAnimation());
    } else if (_communicationCamera) {
      _communicationCamera->SetCameraSettings(_currentStance);
    }
    co_await engine::NextFrame();
  } while (_isPlayingFirst ? _communicationPoint != 0 : !_endTouchCommunication || Time::Now() <= closeTime);
}

Routine TouchCommunication::ShowFirstReward() {
  const Report closed;
  _pauseTouch = true;
  // The balloons wait for a tap; the guide would go on asking for strokes that count for nothing meanwhile.
  if (const auto screen = Screen()) screen->ShowGuide(false);
  TouchGameTutorial::PlayFirstReward(closed.Sender());
  co_await closed;
  if (const auto screen = Screen()) screen->ShowGuide(true);
  _pauseTouch = false;
  _firstReward = FirstReward::Shown;
}

Routine TouchCommunication::CloseTouching() {
  constexpr float kScreenPatienceSeconds = 1;
  // Listening starts before the awaits below, so that an event sent while the pet is still getting
  // up counts for the wait at the end. That wait also gives up after its one second.
  const Heard screenClosed(Event::UI_OnOutTouchPetHUD);
  UntilOrSeconds screenGone(kScreenPatienceSeconds, [&] { return static_cast<bool>(screenClosed); });
  for (const Routine& routine : _inputRoutines) routine.Stop();
  _isPlaying = false;
  // Nothing moves the hand from here on, and it would hang in the air while the pet gets up.
  if (_communicationHands) _communicationHands->OnNone();

  // Lets a running idle animation finish first, since both it and ToIdleStance drive the pet.
  co_await engine::Until([this] { return !_isNoiseAnimation; });
  co_await ToIdleStance();
  if (_isPlayingFirst) {
    const Report closed;
    TouchGameTutorial::PlayTouchClear(closed.Sender());
    co_await closed;
  }
  FinishCommunicationTarget();

  co_await screenGone;
  ChangeAnimalAcceosriesDisp(true);
}

// Gives the pet back its thinking and releases the parts. _targetAnimal itself stays set, and
// CloseTouching relies on that to show the accessories afterwards.
void TouchCommunication::FinishCommunicationTarget() {
  AnimalThinkBase::AttachThink(_targetAnimal, _dataAccessor);
  if (_communicationVibration) _communicationVibration->StopVibration();
  BindParts(nullptr);
}

void TouchCommunication::OnApproachButton() {
  // In a first play the button is ignored when brushing; in any other session it is ignored while
  // touching is paused.
  if (_isPlayingFirst ? _isBrush : _pauseTouch) return;
  SetBrushing(_isBrush);
  ChangeAnimalAcceosriesDisp(!_isBrush);
  InitApproachGame();
}

void TouchCommunication::OnBackButton() {
  if (_isPlayingFirst) return;
  // TouchingLoop tests this flag at the end of a pass, so a stance change under way is finished
  // first, while the controls, HUD and hands react at once.
  _endTouchCommunication = true;
  if (const auto screen = Screen()) screen->HideControls();
  if (_communicationHUD) _communicationHUD->CloseHUD();
  if (_communicationHands) _communicationHands->OnNone();
  if (_communicationPicking) _communicationPicking->EndPicking();
}

void TouchCommunication::InitApproachGame() { ShowGuide(); }

void TouchCommunication::ShowGuide() {
  const auto screen = Screen();
  if (!screen) return;
  if (_isPlayingFirst && !_isBrush) {
    // The first session cannot be left before its rewards, so it says what it waits for, and how far along it is.
    constexpr int kWanted = TouchCommunicationRequestSettings::kFirstPlayRewards;
    // Caps the count, so with three wanted a fourth reward still shows 3.
    const int done = std::min(_firstPlayRewards, kWanted);
    return screen->SetGuide(engine::Format(TextData::GetText("TouchPetGuide_First"), done, kWanted));
  }
  screen->SetGuide(TextData::GetText(_isBrush ? "TouchPetGuide_Brush" : "TouchPetGuide_Hand"));
}

void TouchCommunication::ChangeAnimalAcceosriesDisp(bool disp) {
  if (!_targetAnimal) return;
  if (const auto body = _targetAnimal->Get<AnimalController>()) body->SetAllAcceosriesDisp(disp);
}

Ref<TouchPetController> TouchCommunication::Screen() {
  // Looked up at first use and then kept. While nothing is found, each call searches again and
  // returns null, which callers have to check.
  if (!_screen) _screen = GetNode().GetInChildren<TouchPetController>();
  return _screen;
}

Ref<PetInfo> TouchCommunication::StatusCard() {
  if (!_statusCard) _statusCard = PetInfo::OnScreen<TouchPetController>();
  return _statusCard;
}

}  // namespace game
