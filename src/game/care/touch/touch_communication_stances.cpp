/*
 * Chooses the pet's next stance and moves the pet into it. LotteryStance draws from a table picked
 * by how much the pet was touched, and ChangeStance runs the matching transition between the start
 * and the end of a camera change. A transition sets the camera and the reactions, waits for its
 * animation and only then records _currentStance, which later transitions, the lottery and IsAlert
 * read. CleanAction and CallShouted are longer scenes that wait for or give way to the idle
 * movements.
 */
#include "game/care/touch/humor/touch_humor.h"
#include "game/care/touch/pose/touch_attachment.h"
#include "game/care/touch/tables/stance_table.h"
#include "game/care/touch/touch_camera.h"
#include "game/care/touch/touch_communication.h"
#include "game/pet/animation/animal_animation_common.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {
namespace {

using engine::Routine;
using enum StancePattern;

constexpr int kLieAlert = 2;  // Of `AnimalAnimationCommon::OnLie`.

}  // namespace

int TouchCommunication::LotteryStance() {
  const AnimalSaveData* pet = _dataAccessor ? &_dataAccessor->data : nullptr;
  const bool touched = _humorInterval >= StanceChangePoint;
  // A touchLv below 0 reads the first table and one past the end reads the last, so a saved value
  // cannot index outside the array. Without a pet, level 0 is used.
  const auto& table =
      touched ? TouchRateTable[pet ? std::clamp(pet->touchLv, 0, kTouchLevels - 1) : 0] : UntouchRateTable;
  if (!table) return TouchCommunicationStanceTable::kNoChange;

  const auto& scale = TouchCharacterScaleTable[pet ? static_cast<int>(pet->character) : 0];
  const int drawn = table->LotteryNextStance(_currentStance, *scale, pet && pet->animal != Animal::Cat);
  // A pet that stands up without having been touched enough ends the run of rewards, so the
  // continuation count starts again at 0.
  const bool getsUpBored = !touched && drawn == static_cast<int>(STANCE_STAND) && _currentStance != STANCE_STAND;
  if (getsUpBored) SetCommunicationContinuationCount(0);
  return drawn;
}

Routine TouchCommunication::ChangeStance(StancePattern stance, bool force) {
  // With force, the transition runs even into the stance already held, which replays its animation
  // and resets the humor settings.
  if (!force && stance == _currentStance) co_return;
  if (_communicationCamera) _communicationCamera->StartChangeCameraSettings(stance, /*finish=*/false);
  if (_communicationAnime) co_await ToStance(stance);
  if (_communicationHumor) _communicationHumor->ResetHumorSettings(/*lottery=*/false);
  if (_communicationCamera) _communicationCamera->EndChangeCameraSettings();
}

Routine TouchCommunication::ToStance(StancePattern stance) {
  switch (stance) {
    case STANCE_HIND:
      return ToHindStance();
    case STANCE_STAND:
      return ToIdleStance();
    case STANCE_SIT:
      return ToSitStance();
    case STANCE_LIE:
      return ToLieStance();
    case STANCE_DOWN:
      return ToDownStance();
    case STANCE_SLEEP:
      return ToSleepStance();
    case STANCE_FACEUP:
      return ToFacedupStance();
    // With no default case, a compiler can warn when a new stance is added but not handled here.
    case STANCE_NUM:
      break;
  }
  return {};
}

Routine TouchCommunication::ToHindStance() {
  SetCameraActivate(true, false);
  co_await Animation().OnHind();
  _communicationAnime->SetReactionReflection(/*neck=*/true, /*leg=*/false);
  _currentStance = STANCE_HIND;
}

Routine TouchCommunication::ToIdleStance() {
  // Tests for the animation itself, whereas the other transitions rely on ChangeStance having done
  // so.
  if (!_communicationAnime) co_return;
  SetCameraActivate(true, true);
  co_await Animation().OnIdle();
  _communicationAnime->SetReactionReflection(true, true);
  // Recorded after the animation, so until it ends other code still sees the old stance.
  _currentStance = STANCE_STAND;
}

Routine TouchCommunication::ToSitStance() {
  SetCameraActivate(true, true);
  co_await Animation().OnSit();
  _communicationAnime->SetReactionReflection(true, true);
  _currentStance = STANCE_SIT;
}

Routine TouchCommunication::ToLieStance() {
  SetCameraActivate(true, true);
  // Reactions go off before the pet starts to lie down; the upright stances switch them on only
  // after their animation has ended.
  _communicationAnime->SetReactionReflection(false, false);
  co_await Animation().OnLie(kLieAlert);
  _currentStance = STANCE_LIE;
}

Routine TouchCommunication::ToDownStance() {
  co_await ToLieStance();
  // Same pose and animation as lying; only the recorded stance differs.
  _currentStance = STANCE_DOWN;
}

Routine TouchCommunication::ToSleepStance() {
  SetCameraActivate(true, true);
  _communicationAnime->SetReactionReflection(false, false);
  // A pet on its back is first brought to the lying pose, from which it falls asleep.
  if (_currentStance == STANCE_FACEUP) co_await Animation().OnLie(kLieAlert);
  co_await Animation().OnSleep();
  _currentStance = STANCE_SLEEP;
}

Routine TouchCommunication::ToFacedupStance() {
  SetCameraActivate(true, true);
  _communicationAnime->SetReactionReflection(false, false);
  // Rolling over starts from lying. A sitting or sleeping pet therefore lies down first, while one
  // in STANCE_LIE or STANCE_DOWN rolls over directly.
  if (_currentStance != STANCE_LIE && _currentStance != STANCE_DOWN) co_await Animation().OnLie(kLieAlert);
  co_await Animation().OnFacedup();
  _currentStance = STANCE_FACEUP;
}

/// The clean pet shows itself from the front, in a stance from which it can bark.
Routine TouchCommunication::CleanAction() {
  _isCleanAction = false;
  if (_communicationCamera) _communicationCamera->ResetRotationHorizontal();
  // An idle movement under way is allowed to finish, since it would otherwise play against the
  // stance change.
  co_await engine::Until([this] { return !_isNoiseAnimation; });

  if (!IsAlert()) {
    co_await ChangeStance(STANCE_STAND, /*force=*/false);
  } else if (_communicationCamera) {
    _communicationCamera->StartResetCameraSettings();
    co_await engine::Until([this] { return !_communicationCamera->IsChangingCamera(); });
  }
}

Routine TouchCommunication::CallShouted() {
  // A shout that comes at a bad moment is dropped here, not queued.
  if (!_communicationAnime || _isNoiseAnimation || !IsAlert()) co_return;
  const Report barked;
  SetCameraActivate(false, false);
  _communicationAnime->OnShout(barked.Sender());
  // OnShout gets the sending end of the report, and the routine sleeps until the bark is reported
  // as over. The camera stays off until then.
  co_await barked;
  if (_communicationHumor) _communicationHumor->ResetHumorData(/*clear=*/true);
  SetCameraActivate(true, true);
}

// Relies on the order of the enumerators: whatever lies between STANCE_STAND and STANCE_LIE counts
// as alert.
bool TouchCommunication::IsAlert() const { return _currentStance >= STANCE_STAND && _currentStance <= STANCE_LIE; }

void TouchCommunication::SetCameraActivate(bool active, bool freeRotation) {
  if (_communicationCamera) _communicationCamera->SetCameraActivate(active, freeRotation);
}

// Needs _communicationAnime to be present, so callers test it first.
AnimalAnimationCommon& TouchCommunication::Animation() const { return *_communicationAnime->AnimalAnimation(); }

}  // namespace game
