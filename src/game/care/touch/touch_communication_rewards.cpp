/*
 * Turns the pet's reactions to touch into points, rewards and cleanliness. OnChangeHumor takes
 * each change of humor: dislike costs points, while pleasure drives vibration and the stance
 * interval and, once the humor is full, completes a stroke or a brushing. A completed stroke
 * raises the continuation count, which selects the settings for the next round and rescales the
 * humor. Brush steps come in separately through CleanAnimalBody, which raises _isCleanAction when
 * the pet becomes clean.
 */
#include "game/care/care_rewards.h"
#include "game/care/touch/feedback/touch_effects.h"
#include "game/care/touch/feedback/touch_sound.h"
#include "game/care/touch/feedback/touch_vibration.h"
#include "game/care/touch/hands/touch_hands.h"
#include "game/care/touch/humor/touch_humor.h"
#include "game/care/touch/touch_communication.h"
#include "game/menus/status/pet_info.h"
#include "game/pet/body/animal_controller.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {

void TouchCommunication::OnChangeHumor(float amount, float total) {
  if (!_isPlaying) return;
  if (amount < 0) {
    // Dislike of the brush costs points but does not ask for a shout; only dislike of the bare
    // hand does.
    if (!_isBrush) _shouted = true;
    DecreaseCommunicationPoint(RequestSettings->BadDecrease);
    if (_dataAccessor) _dataAccessor->TouchHatePosition();
    return;
  }

  const int count = _communicationCountinuationCount;
  DecreaseCommunicationPoint(RequestSettings->StrokeDecrease);
  if (_communicationVibration) {
    _communicationVibration->ChangePatternBoth(RequestSettings->GetOccurVibPatter(amount, count));
  }
  // Divides the continuation scale out again, so the stance interval does not depend on the round:
  // 0.1 at a scale of 0.5 counts as 0.2.
  _humorInterval += amount / RequestSettings->GetCommunicationScale(count);

  if (total < TouchCommunicationHumor::kFull) return;
  if (_isBrush) {
    OnBrushingCompleted();
  } else {
    OnStrokeCompleted();
  }
}

void TouchCommunication::OnStrokeCompleted() {
  CelebrateAtHand(/*withSound=*/IsFromKennel);
  // The level belongs to the round just finished, so it must be read before the count goes up.
  GetCommunicationReward(RequestSettings->GetRewardLevel(_communicationCountinuationCount));
  IncreaseCommunicationContinuationCount();
  ++_gratificationPoint;
  if (_isPlayingFirst && _firstReward == FirstReward::None) _firstReward = FirstReward::Due;
  if (_isPlayingFirst) {
    ++_firstPlayRewards;
    ShowGuide();
  }
}

void TouchCommunication::OnBrushingCompleted() {
  // The last few steps stay quiet, so that the moment of being clean stands out.
  constexpr float kNearlyClean = 0.95f;
  const bool hasFarToGo = _dataAccessor && _dataAccessor->data.clean < kNearlyClean;
  // Celebrates below 0.95, and again at any cleanliness once IsAfterBrushing is set. At 0.97
  // before that, it returns silently.
  if (!hasFarToGo && !IsAfterBrushing) return;
  CelebrateAtHand(/*withSound=*/true);
  if (const auto card = StatusCard()) card->DispStateEffect(PetInfo::StateFullType::Clean);
}

void TouchCommunication::CelebrateAtHand(bool withSound) {
  // Without a valid hand there is no place for the effect, and the sound is left out too.
  const auto hand = _communicationHands ? _communicationHands->GetValidHandTransform() : nullptr;
  if (!_communicationEffects || !hand) return;
  _communicationEffects->CallSuccess(hand->Position());
  if (withSound && _communicationSound) _communicationSound->CallSucceed();
}

void TouchCommunication::GetCommunicationReward(int level) {
  if (!_dataAccessor) return;
  RewardCare(*_dataAccessor, PointActionType::Touch, {.level = level, .moodParam = _isBrush});
  CountCare(AchievementType::Touch);
}

void TouchCommunication::SetCommunicationContinuationCount(int count) {
  // The count wraps round: with 5 settings, the count after 4 is 0 again, so it always indexes an
  // existing one.
  _communicationCountinuationCount = count % RequestSettings->GetContinueSettingsCount();
  if (!_communicationHumor) return;
  _communicationHumor->SetHumorAmountScale(RequestSettings->GetCommunicationScale(_communicationCountinuationCount));
}

void TouchCommunication::IncreaseCommunicationContinuationCount() {
  SetCommunicationContinuationCount(_communicationCountinuationCount + 1);
  if (_isPlayingFirst && _communicationCountinuationCount == TouchCommunicationRequestSettings::kFirstPlayRewards) {
    _communicationPoint = 0;
  }
}

void TouchCommunication::DecreaseCommunicationPoint(float amount) {
  // Points do not sink during the first play. IncreaseCommunicationContinuationCount instead
  // clears them in one go when the count reaches kFirstPlayRewards.
  if (_communicationPoint > 0 && !_isPlayingFirst) _communicationPoint = std::max(_communicationPoint - amount, 0.0f);
}

void TouchCommunication::CleanAnimalBody(float amount) {
  if (!_targetAnimal || !_dataAccessor) return;
  // Read before cleaning, so the achievement is counted only on the step that crosses to 1: from
  // 0.99 to 1 counts, from 1 to 1 does not.
  const bool wasDirty = _dataAccessor->data.clean < 1;
  _dataAccessor->AddClean(amount);
  if (const auto body = _targetAnimal->Get<AnimalController>()) body->SetCleanValue(_dataAccessor->data.clean);
  if (!wasDirty || _dataAccessor->data.clean < 1) return;

  CountCare(AchievementType::Brushing);
  _isCleanAction = true;
}

engine::Routine TouchCommunication::BrushingAfter() {
  constexpr float kQuietSeconds = 2;
  co_await engine::Seconds(kQuietSeconds);
  IsAfterBrushing = true;
}

}  // namespace game
