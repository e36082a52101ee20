/*
 * Takes the player from the go-out menu to another scene or lodging screen. An entry is first
 * checked against the reasons to refuse it, then confirmed where a question is asked, then its
 * bundles are fetched, and a LeaveFor method finally loads the scene. A download that lacks
 * storage ends in a notice or back at the menu instead. The kennel also draws its animals on the
 * way and saves them first.
 */
#include <array>

#include "game/content/download/download_controller.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/dialogs/exit_question.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/text/text_data.h"
#include "game/home/kennel/kennel_controller.h"
#include "game/home/room/room_fsm.h"
#include "game/menus/main_menu/menu_controller.h"
#include "game/pet/body/animal_controller.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using Timing = AssetBundleDownloadTiming;

/// By competition class.
constexpr std::array kCountCompetition = {
    AnalyticsUtility::EventScreenVisitFlyingDiskBeginner, AnalyticsUtility::EventScreenVisitFlyingDiskAmatuer,
    AnalyticsUtility::EventScreenVisitFlyingDiskSemiprofessional,
    AnalyticsUtility::EventScreenVisitFlyingDiskProfessional, AnalyticsUtility::EventScreenVisitFlyingDiskMaster};

}  // namespace

void RoomFSM::OnGoOutCommandWindow(int entry) {
  using Entry = MenuController::GoOut;
  // The refusals are worked out once, and a case passes on those that concern it. A walk or
  // competition needs the dog to be the selected pet, while disc play only needs a dog in the
  // room.
  const Refusal hunger = GetAnimalHungerText();
  const Refusal mood = GetVeryBadMoodAnimalText();
  const Refusal noDog = Unless(_existDog, "NoExistDog_InRoom");
  const Refusal notTheDog = Unless(IsSelected(Animal::Dog), "NoSelectDog_InRoom");

  switch (static_cast<Entry>(entry)) {
    case Entry::Walk:
      if (Refuse({hunger, mood, noDog, notTheDog}) || !HasOuting("WalkwayController")) return;
      return GoOutConfirm("GoOutConfirm_Walk",
                          Bind([this] { DownloadOuting(Timing::Walkway, Bind(&RoomFSM::LeaveForWalk)); }));
    case Entry::Frisbee:
      if (Refuse({hunger, mood, noDog}) || !HasOuting("FlyingDiskController")) return;
      return GoOutConfirm("GoOutConfirm_Disc",
                          Bind([this] { DownloadOuting(Timing::DiscPlay, Bind(&RoomFSM::LeaveForDiscPlay)); }));
    case Entry::Kennel:
      return GoOutConfirm("GoOutConfirm_Kennel", Bind(&RoomFSM::LeaveForKennel));
    // The competition entries share one branch and go straight to the download without a yes or no
    // question.
    case Entry::FrisbeeConvention:
    case Entry::FrisbeeConvention01:
    case Entry::FrisbeeConvention02:
    case Entry::FrisbeeConvention03:
    case Entry::FrisbeeConvention04:
      if (Refuse({hunger, mood, noDog, notTheDog}) || !HasOuting("FlyingDiskGameController")) return;
      return DownloadOuting(Timing::DiscGame,
                            Bind([this, entry] { LeaveForCompetition(entry - MenuController::GOOUT_DIFF); }));
    // The hotel and the foster parent are states of the room itself, so they need no scene change,
    // question or download here.
    case Entry::Hotel:
      _nextState = States::Hotel;
      return;
    case Entry::FosterParent:
      _nextState = States::FosterParent;
      return;
  }
  // Reached only by an entry without a case, since every case returns.
  _mainMenu->InitMenuWindow();
}

// Looks the scene's controller up by name among the component factories. Without one, the player
// gets the not-there-yet notice and the caller must stop.
bool RoomFSM::HasOuting(std::string_view controller) {
  if (engine::FindComponentFactory(controller)) return true;
  DispNotThereYet();
  return false;
}

void RoomFSM::GoOutConfirm(std::string_view textId, engine::Action onYes) {
  AskYesNo(TextData::GetText(textId), Bind([this, onYes](bool yes) { yes ? onYes() : StayHome(); }));
}

// Serves both a No to the question and a kennel download without enough storage.
void RoomFSM::StayHome() {
  _mainMenu->InitMenuWindow();
  AndroidBackKey::Add(ExitApplication);
}

void RoomFSM::DownloadOuting(Timing timing, engine::Action leave) {
  if (!Download(timing, std::move(leave))) DispInfoStorageOverDialog();
}

// True means only that storage was not the problem, not that the bundles are ready. Work that
// needs them belongs in onReady.
bool RoomFSM::Download(Timing timing, engine::Action onReady) {
  return AssetBundleDLController::CheckStartAssetBundleDownloadUI(timing, std::move(onReady)) !=
         AssetBundleDownloadUIResult::StorageError;
}

void RoomFSM::LeaveForWalk() {
  AnalyticsUtility::EventScreenVisitWalk();
  SceneManagement::LoadWalkwayScene({_animalSelectIndex});
  UserData::PlayingAction = PointActionType::Walk;
  const int neckwear = SelectedPetData()->data.accesories[static_cast<int>(AccesoryPosition::Neck)];
  // A negative id means nothing is worn at the neck, so the dog gets the basic collar; id 0
  // already counts as an accessory.
  if (neckwear < 0) BodyAt(_animalSelectIndex)->PutBasicCollar();
}

void RoomFSM::LeaveForDiscPlay() {
  AnalyticsUtility::EventScreenVisitFrisbee();
  SceneManagement::LoadFlyingDiskScene();
  UserData::PlayingAction = PointActionType::Disc;
}

// One class number picks the analytics event, the reward ticket and the level of the game, so the
// three stay in step.
void RoomFSM::LeaveForCompetition(int discClass) {
  kCountCompetition[discClass]();
  UserData::GameRewardTicket(RewardTicketOf(discClass));
  SceneManagement::LoadFlyingDiskGameScene({_animalSelectIndex, discClass});
  UserData::PlayingAction = PointActionType::DiscGame;
}

void RoomFSM::LeaveForKennel() {
  KennelController::SceneArg arg;
  for (const AnimalColorSaveData& drawn : UserData::LotteryAndSaveAnimalColorInGame()) {
    arg._gachaItems.push_back({drawn._animal, drawn._type_in_animal, drawn._color_index});
  }
  // Holds its own copy of the argument, because the download can finish after this method has
  // returned.
  const engine::Action leave = Bind([arg] {
    AnalyticsUtility::EventScreenVisitKennel();
    SceneManagement::LoadKennelScene(arg);
  });
  const auto download = [this, leave] {
    if (!Download(Timing::Kennel, leave)) StayHome();
  };
  // With nothing drawn there is nothing to protect by a save, so the download starts at once.
  if (arg._gachaItems.empty()) return download();

  // The draw is saved before it is seen, so that it cannot be repeated.
  EventNotifier::AddOneListener(Event::GAME_FinishAutoSave, Bind([download](const EventArg&) { download(); }));
  // Starts only after the listener is in place, so even a save that finishes immediately is
  // noticed.
  UserData::DoAutoSave();
}

}  // namespace game
