/*
 * Runs the pet's voice listening and its random tricks in AR, both through one
 * VoiceRecognitionAnimal move that is started on demand and reused while it lives. The mic button
 * leads through a count-down to startVoice, and a stop event leads to endVoice. The action button
 * spends one of the pet's stored tries, performs a random trick from ActionList, saves, and opens
 * again after a pause. Late in each frame the voice signs are also moved off the pet.
 */
#include <algorithm>
#include <optional>

#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/ar/controller/ar_recording_controller.h"
#include "game/ar/ui/ar_asset_ui.h"
#include "game/ar/ui/clear_of_pet.h"
#include "game/care/voice/move/voice_recognition_animal.h"
#include "game/content/params/default_item_params.h"
#include "game/content/params/game_param.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/text/text_data.h"
#include "game/pet/body/animal_utils.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// Seconds after a trick's save before the next trick may be asked for.
constexpr float kActionPause = 5;

}  // namespace

// False also for a short time after StartVoiceMove, until its callback has filled _currentMove.
bool ARRecordingController::IsVoiceMoveLive() const { return bool(_currentMove.As<VoiceRecognitionAnimal>()); }

// A press during the count-down is lost; one while listening ends the listening.
void ARRecordingController::toVoiceButton() {
  if (isLock || isCountdown) return;
  if (isVoice) return EventNotifier::Notify(Event::UI_OnStopRecorgingRequested);
  // Set before the routine starts and cleared in startVoice, so a second press cannot start a
  // second count-down.
  isCountdown = true;
  StartRoutine(CountdownRoutine());
  StopLook();
  if (IsVoiceMoveLive()) return;
  StartVoiceMove();
}

// False means that there is no pet. True means only that the change of move was asked for, so code
// that needs the move must wait for IsVoiceMoveLive.
bool ARRecordingController::StartVoiceMove() {
  const engine::Ref<engine::Node> pet = Pet();
  if (!pet) return false;
  AnimalMoveManager::GetMoveManager(*pet).ChangeAnimalMove<VoiceRecognitionAnimal>(
      Bind([this](VoiceRecognitionAnimal& move) {
        _currentMove = move;
        move.SetVoiceRecognitionAnimal();
        move.FaceAfterTricks(ARPlayer);
      }));
  return true;
}

engine::Routine ARRecordingController::CountdownRoutine() {
  const engine::Ref<engine::Animator> countDown = ARAsset->voice.CountDown;
  countDown->GetNode().SetActive(true);
  countDown->SetBool("In", true);
  // The animator needs a frame to enter Countdown_In after the bool is set; without this wait the
  // loop could end at once.
  co_await engine::NextFrame();
  while (countDown->IsInState("Countdown_In")) co_await engine::NextFrame();
  countDown->SetBool("In", false);
  countDown->GetNode().SetActive(false);
  startVoice();
}

void ARRecordingController::startVoice() {
  isCountdown = false;
  AR_Voice& voice = ARAsset->voice;
  voice.WaveAnim->GetNode().SetActive(true);
  voice.WaveAnim->SetBool("Active", true);
  voice.micGage->fillAmount = 0;
  voice.micGage->GetNode().SetActive(true);
  // Added here and removed in endVoice, so stop requests reach endVoice only during a listening.
  // toVoiceButton ends one by this same event.
  EventNotifier::AddListener(Event::UI_OnStopRecorgingRequested, Bind(&ARRecordingController::endVoice));
  EventNotifier::Notify(Event::UI_OnStartRecordingRequested, false);
  isVoice = true;
}

void ARRecordingController::endVoice(const EventArg&) {
  AR_Voice& voice = ARAsset->voice;
  voice.WaveAnim->SetBool("Active", false);
  voice.WaveAnim->GetNode().SetActive(false);
  voice.micGage->GetNode().SetActive(false);
  EventNotifier::RemoveListener(Event::UI_OnStopRecorgingRequested, this);
  isVoice = false;
}

void ARRecordingController::FinalUpdate() { KeepTheVoiceSignsClearOfThePet(); }

// After the pet's pose and the view have moved for the frame, before the screen is laid out.
void ARRecordingController::KeepTheVoiceSignsClearOfThePet() {
  constexpr float kGap = 24;  // Screen units between a sign and the pet.
  if (!ARAsset) return;
  // Where the pet stands on the screen takes every vertex of its pose: only while a sign shows.
  const auto shows = [](const auto& placed) { return placed.first && placed.first->IsActiveInHierarchy(); };
  if (std::ranges::none_of(_voiceSigns, shows)) return;
  const engine::Ref<engine::Node> pet = Pet();
  const engine::Ref<engine::Camera> eye = engine::Camera::Main();
  // Without a visible pet or a main camera there is no body to avoid, and the signs go back to
  // their home positions.
  const std::optional<engine::Rect> body =
      pet && pet->IsActiveInHierarchy() && eye ? ScreenBoundsOf(*pet, *eye) : std::nullopt;
  const engine::Rect screen{engine::Vec2(0), engine::Screen::Size()};
  for (const auto& placed : _voiceSigns) {
    if (!shows(placed)) continue;
    const auto& [sign, home] = placed;
    const engine::Ref<engine::RectTransform> transform = sign->Get<engine::RectTransform>();
    const engine::Rect now = transform->ScreenRect();
    // Screen units for one unit of the sign's own layout. A sign 100 high that covers 200 on the
    // screen gives 2; if it has to move 40 on the screen, its anchored position moves by 20.
    const float scale = now.Size().y / transform->Size().y;
    const engine::Vec2 back = (home - transform->AnchoredPosition()) * scale;
    // The search starts from where the sign would be at home, not from where the last frame left
    // it. Shifts therefore do not add up, and the sign returns once the pet moves away.
    const engine::Rect atHome{now.min + back, now.max + back};
    const engine::Rect place = body ? PlaceClearOf(atHome, *body, ObstaclesFor(*sign), screen, kGap) : atHome;
    transform->SetAnchoredPosition(home + (place.min - atHome.min) / scale);
  }
}

// An owned or given training without a row of the table is left out.
std::vector<EActions> ARRecordingController::BuildActionList() {
  const auto& table = GameParam::TrainingActionParam().Params();
  std::vector<EActions> kinds;
  // Turns an item id into its training through the table. A row with ItemId -1 is never taken,
  // here or in the last loop.
  const auto add = [&](int itemId) {
    const auto row = std::ranges::find(table, itemId, &TrainingActionParam::ItemId);
    if (row != table.end() && row->ItemId != -1) kinds.push_back(row->Training);
  };
  for (const TrainingSaveData& owned : UserData::GetTrainingDataList()) add(owned.id);
  for (const DefaultItemsParam& item : GameParam::DefaultItemsParam().Params()) {
    if (item.Category == DefaultItemsParam::kTrainingCategory) add(item.ItemId);
  }
  // Walking the table again gives the list the table's order, and a training that is both owned
  // and given adds nothing extra. With kinds B, A, A and rows A, B, C the list is A, B.
  std::vector<EActions> list;
  for (const TrainingActionParam& row : table) {
    if (row.ItemId != -1 && std::ranges::find(kinds, row.Training) != kinds.end()) list.push_back(row.Training);
  }
  return list;
}

void ARRecordingController::setActionList() {
  const auto record = PetRecord();
  // Without a pet record the count is 0, so the action button stays closed and missButton shows.
  actionCount = record ? record->data.ARactionCount : 0;
  ActionList = BuildActionList();
  ShowActionCount();
  ARAsset->action.actionButton->SetInteractable(actionCount > 0);
}

void ARRecordingController::ShowActionCount() {
  AR_Action& action = ARAsset->action;
  action.CountParent->SetActive(actionCount > 0);
  action.missButton->GetNode().SetActive(actionCount == 0);
  action.CountText->SetText(std::to_string(actionCount));
}

void ARRecordingController::toActionButton() {
  if (isLock) return;
  // Nothing is spent when there is nothing to perform.
  if (actionCount <= 0 || ActionList.empty()) return ShowMessage(TextData::GetText("ARPet_RandomAction_Miss"));
  --actionCount;
  // The lowered count goes into the record before SaveAsync is called below.
  if (const auto record = PetRecord()) record->data.ARactionCount = actionCount;
  ShowActionCount();
  Perform(ActionList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ActionList.size())))]);
  // Closed until ReopenActionRoutine, so tries cannot be spent faster than they are saved.
  ARAsset->action.actionButton->SetInteractable(false);
  EventNotifier::Notify(Event::GAME_StartAutoSave);
  UserData::SaveAsync(Bind(&ARRecordingController::OnTrickSaved));
}

// A live move gets the trick at once; otherwise a new move is started and told later by
// TellNewMoveRoutine. The achievement and analytics counts rise when the trick is handed on, and
// not for Stand_Idle or when there is no pet.
void ARRecordingController::Perform(EActions trick) {
  if (trick == EActions::Stand_Idle) return;
  constexpr auto counted = [] {
    UserData::AddAchievementCount(AchievementType::Action, 1);
    AnalyticsUtility::EventGameplayInfoTricksTraningCount();
  };
  if (IsVoiceMoveLive()) {
    EventNotifier::Notify(Event::Voice_OnActionMatch, trick);
    return counted();
  }
  StopLook();
  if (!StartVoiceMove()) return;
  StartRoutine(TellNewMoveRoutine(trick));
  counted();
}

// The move listens from the frame after its start.
engine::Routine ARRecordingController::TellNewMoveRoutine(EActions trick) {
  // Waits for the callback of StartVoiceMove; an event sent before the move exists would not reach
  // it.
  co_await engine::Until([this] { return IsVoiceMoveLive(); });
  co_await engine::Frames(2);
  EventNotifier::Notify(Event::Voice_OnActionMatch, trick);
}

// The result is ignored: the button opens again after a failed save too.
void ARRecordingController::OnTrickSaved(bool) {
  EventNotifier::Notify(Event::GAME_FinishAutoSave);
  StartRoutine(ReopenActionRoutine());
}

engine::Routine ARRecordingController::ReopenActionRoutine() {
  co_await engine::Seconds(kActionPause);
  // With no tries left the button stays closed.
  if (actionCount > 0) ARAsset->action.actionButton->SetInteractable(true);
}

void ARRecordingController::toMissButton() {
  if (!isLock) ShowMessage(TextData::GetText("ARPet_RandomAction_Miss"));
}

}  // namespace game
