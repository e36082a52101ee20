/*
 * Starts, loads and saves the player's data, and decides whether a tutorial is shown. Changes set
 * `_reserveAutoSave`, `DoReserveAutoSave` turns that into one save, and a failed save sets it
 * again. `_lockSaveAsync` stops the writing at both `DoAutoSave` and `SaveAsync`.
 */
#include "game/save/user/user_data.h"

#include "engine/core/log.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/save/system/system_data.h"

namespace game {

void UserData::Init() {
  extraData.Init();
  userInfo = {};
  // The fresh accessor has every flag marked by its constructor.
  analyticsData = {};
  reservedBlock = {};
}

void UserData::LoadAsync(SaveData::ValidateFunc validateFunc, SaveData::OnUserDataLoaded onLoaded) {
  const auto report = [onLoaded](bool loaded, SaveData::UserDataLoadSource source) {
    onLoaded(loaded, source);
    engine::LogInfo("Reset AutoSave");
    _reserveAutoSave = false;
  };
  SaveData::LoadUserDataAsync(std::move(validateFunc), engine::Unowned(report));
}

void UserData::SaveAsync(SaveData::OnDone onSaved) {
  if (_lockSaveAsync) {
    // In this case the callback runs before `SaveAsync` returns.
    onSaved(true);
  } else {
    SaveData::SaveUserDataAsync(std::move(onSaved));
  }
}

void UserData::CopyMainToBackupFileAsync(SaveData::OnDone onCopied) {
  SaveData::CopyUserDataToBackupAsync(std::move(onCopied));
}

void UserData::CopyMirrorToBackupFileAsync(SaveData::OnDone onCopied) {
  SaveData::CopyUserDataMirrorToBackupAsync(std::move(onCopied));
}

void UserData::ReserveAutoSave() {
  engine::LogInfo("Set AutoSave");
  _reserveAutoSave = true;
}

void UserData::DoReserveAutoSave() {
  if (_reserveAutoSave) DoAutoSave();
}

void UserData::DoAutoSave() {
  // Cleared before the save starts, so a change made while it runs can reserve the next one.
  _reserveAutoSave = false;
  // Leaving before the first event keeps the start and finish events in pairs.
  if (_lockSaveAsync) return;
  engine::LogInfo("Start Auto Save");
  EventNotifier::Notify(Event::GAME_StartAutoSave);
  SaveAsync([](bool saved) {
    // The next save point tries again, even if nothing changes until then.
    if (!saved) _reserveAutoSave = true;
    EventNotifier::Notify(Event::GAME_FinishAutoSave);
  });
}

bool UserData::PlayTutorial(TutorialType type) {
  TutorialType& everShown = userInfo.data.tutorialFlags;
  if (engine::HasAll(everShown, type)) {
    const auto replay = static_cast<TutorialSetting>(SystemData::GetSystemSaveData().data._tutorialSetting);
    if (replay == TutorialSetting::OnlyOnce) return false;
    // A setting other than `OnlyOnce` and `Always` thus shows a tutorial once in each run.
    if (engine::HasAll(_tutorialFlags, type)) return replay == TutorialSetting::Always;
  }
  everShown |= type;
  _tutorialFlags |= type;
  return true;
}

}  // namespace game
