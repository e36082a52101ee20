/*
 * Shows the room's notices one at a time: hints about low needs, newly released features and
 * tricks, and the achievement message. A Check method shows at most one notice and returns true,
 * or returns false when it has nothing to say. Notices that have been told are recorded on the
 * player's or the pet's save data, and closing one leads through OnNoticeClosed back to the Free
 * state, unless the player leaves a feature tutorial for the screen it presents.
 */
#include <array>
#include <variant>

#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/home/room/release_notices.h"
#include "game/home/room/room_fsm.h"
#include "game/progress/tutorial/simple_tutorial.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// Explains, once in a player's life, what to do about a need that has run low.
struct NeedHint {
  // A lower value has to mean a worse need for every getter listed, because one shared comparison
  // with kLowLevel judges them all.
  int (AnimalDataAccessor::*level)() const;
  EventFlags shown;
  TutorialMessage::Type balloons;
};

// Levels 0 and 1 count as low; 2 does not.
constexpr int kLowLevel = 1;
constexpr std::array kNeedHints = {
    NeedHint{&AnimalDataAccessor::CleanLv, EventFlags::TutorialFirstBrushing, TutorialMessage::Type::FirstBrushing},
    NeedHint{&AnimalDataAccessor::FullLv, EventFlags::TutorialFirstFood, TutorialMessage::Type::FirstFood},
    NeedHint{&AnimalDataAccessor::InvertThirstyLv, EventFlags::TutorialFirstWater, TutorialMessage::Type::FirstWater},
};

// The order here is the order in which several pending tricks are announced.
constexpr std::array kTricks = {AnimalPerformanceFlag::Ote,     AnimalPerformanceFlag::Okawari,
                                AnimalPerformanceFlag::Omawari, AnimalPerformanceFlag::Osuwari,
                                AnimalPerformanceFlag::Fuse,    AnimalPerformanceFlag::Wan,
                                AnimalPerformanceFlag::Tintin};

}  // namespace

void RoomFSM::DispInfoAtFreeMessage(const std::string& message) {
  SetNextState(States::InfoAtFree);
  ShowMessage(message, Bind(&RoomFSM::OnNoticeClosed));
}

void RoomFSM::DispInfoAtFree(std::string_view textId) { DispInfoAtFreeMessage(TextData::GetText(textId)); }

void RoomFSM::DispNotThereYet() { DispInfoAtFree("Room_NotThereYet"); }

/// The download check has shown the popup; the room only waits for it.
void RoomFSM::DispInfoStorageOverDialog() {
  SetNextState(States::InfoStorageOver);
  EventNotifier::AddOneListener(Event::UI_OnOutDialog, Bind(&RoomFSM::OnNoticeClosed));
}

/// Another notice may follow, so the menu does not come back yet. That this one was read is saved at once, or it would
/// come back at the next launch.
void RoomFSM::OnNoticeClosed() {
  UserData::DoReserveAutoSave();
  SetNextState(States::Free);
  _initMenuWindow = true;
}

bool RoomFSM::CheckNeedHints() {
  UserDataAccessor& user = UserData::GetUserData();
  for (int i = 0; i < _animalCnt; ++i) {
    const PetData pet = PetDataAt(i);
    // Pets come before needs: if pet 0 is low on food and pet 1 on brushing, the food hint plays
    // first. The flag belongs to the player, so a hint shown for one pet is not repeated for
    // another.
    for (const NeedHint& hint : kNeedHints) {
      // The empty test has to stay first, since the level is read through the pet.
      if (!pet || (*pet.*hint.level)() > kLowLevel || user.IsOnEventFlag(hint.shown)) continue;
      SimpleTutorial::Play(hint.balloons, Bind(&RoomFSM::OnNoticeClosed), {pet->data.name});
      user.AddEventFlag(hint.shown);
      UserData::ReserveAutoSave();
      return true;
    }
  }
  return false;
}

bool RoomFSM::CheckContentsRelease() {
  // Notices for the player go before those for single pets. A notice holds either a tutorial or a
  // text id, so when get_if finds no tutorial the string is taken.
  if (const std::optional<ReleaseNotice> notice = TakeReleaseNotice(UserData::GetUserData())) {
    UserData::ReserveAutoSave();
    const auto* feature = std::get_if<FeatureTutorial>(&*notice);
    feature ? PlayFeatureTutorial(*feature) : DispInfoAtFree(std::get<std::string>(*notice));
    return true;
  }
  for (int i = 0; i < _animalCnt; ++i) {
    if (CheckAnimalContentsRelease(PetDataAt(i))) return true;
  }
  return false;
}

void RoomFSM::PlayFeatureTutorial(const FeatureTutorial& feature) {
  SetNextState(States::InfoAtFree);
  const Report wantsToGo;
  // Both lambdas hold the same report: the button marks it, and the closing handler reads it to
  // tell a wish to go there from a plain close.
  const auto onButton = [wantsToGo] {
    Audio::PlaySE(Audio::SystemSE().select);
    wantsToGo.Send();
    return true;
  };
  // The target is copied because the feature belongs to a notice that is local to the caller and
  // gone by the time the tutorial closes.
  const auto onFinished = [this, wantsToGo, target = feature.target] {
    if (!wantsToGo.HasCome()) return OnNoticeClosed();
    std::visit([this](auto screen) { Choose(screen); }, target);
    SetNextState(_nextState);
  };
  Tutorial::Play(feature.pages, Bind(onFinished), {{feature.buttonSprite, Bind(onButton)}}, feature.titleId);
}

bool RoomFSM::CheckAnimalContentsRelease(const PetData& pet) {
  for (const AnimalPerformanceFlag trick : kTricks) {
    if (!pet || !pet->IsReleasePerformanceNotifyYet(trick)) continue;
    pet->AddReleasePerformanceNotify(trick);
    UserData::ReserveAutoSave();
    // The text key is built from the enumerator's name, so Ote looks up
    // ReleaseNotify_Performance_Ote; renaming an enumerator needs a matching text.
    DispInfoAtFreeMessage(
        TextData::Format(engine::Format("ReleaseNotify_Performance_{0}", engine::EnumName(trick)), pet->data.name));
    return true;
  }
  return false;
}

/// Once in a visit. The flag stays until the achievement book clears it.
bool RoomFSM::CheckAchievement() {
  // A call made while the flag is off leaves the visit's one showing unused, so a flag raised
  // later is still announced.
  if (_isCheckedAchievement || !UserData::GetUserData().IsOnEventFlag(EventFlags::AchievementNotify)) return false;
  _isCheckedAchievement = true;
  DispInfoAtFree("AchievementNotify");
  return true;
}

}  // namespace game
