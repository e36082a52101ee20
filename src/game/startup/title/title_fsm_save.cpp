/*
 * Reads the save and decides how play begins. With no user file the player starts as new;
 * otherwise the system data is read, then the user data, and the backup is refreshed before play
 * resumes. The callbacks leave their result in `_saveDataStat` and `_userdataSource`, which
 * `WaitSaveDataLoading` examines: a good load passes straight through, while a failed one or one
 * from the backup opens a dialog. The loading overlay's end then leads either onwards or back to
 * another attempt.
 */
#include <cerrno>

#include "engine/platform/files.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/content/download/download_controller.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/overlays/loading.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/text/text_data.h"
#include "game/save/clock_span.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/system/system_data.h"
#include "game/save/transfer/screens/migration_controller.h"
#include "game/save/user/user_data.h"
#include "game/save/voice/voice_data.h"
#include "game/startup/title/title_fsm.h"
#include "game/startup/title/title_logo_controller.h"

namespace game {

using engine::Action;
using engine::Routine;

namespace {

/// Just above the raised loading overlay.
constexpr int kDownloadSortOrder = 2001;

void LetTimeAwayPass() {
  // Both spans are measured once, before the loop, so every pet is given the same number of
  // minutes.
  const std::int64_t minutesAway = ClockSpan::WholeMinutes(UserData::DiffTimeSnapShotPreviousPlay());
  const std::int64_t minutesSinceStart = ClockSpan::WholeMinutes(UserData::DiffTimeSnapShot());
  for (const auto& pet : UserData::GetAnimalDatas()) {
    pet->CalcTimeParam(minutesAway, /*atStart=*/true);
    pet->CalcTimeParamFromStart(minutesSinceStart);
  }
}

}  // namespace

bool TitleFSM::ExistsUserData() { return UserData::ExistsFile(); }

void TitleFSM::LoadSaveDataAsync() {
  SaveData::Init();
  if (ExistsUserData()) return SystemData::LoadAsync(Bind(&TitleFSM::OnSystemDataLoaded));

  // The screen settings open on what is in effect, which must be what would be saved: the defaults, but for the
  // quality step that an earlier first run on this device measured or its player chose, which is measured only once.
  const auto startAsNewPlayer = [this] {
    StartAsNewPlayer();
    _userdataSource = LoadSource::None;
  };
  if (!engine::files::Exists(SaveData::GetSystemDataFilePath())) {
    // With no system file there is no stored quality to fetch, so the screen settings are applied
    // directly and the new player starts in the same call.
    SystemData::GetSystemSaveData().SetScreenSettings();
    return startAsNewPlayer();
  }
  // The result is ignored: a new player starts whether or not the stored quality could be read.
  SystemData::LoadQualityAsync(Bind([startAsNewPlayer](bool) { startAsNewPlayer(); }));
}

void TitleFSM::StartAsNewPlayer() {
  isOpenTermsOfService = true;
  isOpenPrivacyPolicy = true;
  _titleLogo->SetSkipEnable(true);
  UserData::KeepTimeSnapShot();
  isOpenScreenSetting = true;
  // This releases `WaitSaveDataLoading`. `StartOver` comes through here too, so a player who gives
  // up a damaged save also sees the settings and both notices.
  _saveDataStat = SaveDataStat::Finished;
}

void TitleFSM::OnSystemDataLoaded(bool loaded) {
  // If the system data could not be read, nobody knows what was accepted, so both notices are
  // shown again.
  isOpenTermsOfService = !loaded || IsNewerThanAccepted(kTermsOfService);
  isOpenPrivacyPolicy = !loaded || IsNewerThanAccepted(kPrivacyPolicy);
  // Nothing waits for the recordings; the user data is requested straight after.
  VoiceData::LoadAsync();
  UserData::Init();
  UserData::LoadAsync({}, Bind(&TitleFSM::OnUserDataLoaded));
}

void TitleFSM::OnUserDataLoaded(bool loaded, LoadSource source) {
  // A load that reports success but names no source is treated as failed too.
  if (!loaded || source == LoadSource::None) {
    _titleLogo->SetSkipEnable(true);
    UserData::KeepTimeSnapShot();
    _saveDataStat = SaveDataStat::Failed;
    return;
  }

  _userdataSource = source;
  // The backup is renewed from whichever file was actually read, and play resumes only after the
  // copy ends. `ResumePlay` receives no result, so a failed copy does not stop the game. Data that
  // came from the backup itself needs no copy.
  if (source == LoadSource::MainFile) {
    UserData::CopyMainToBackupFileAsync(Bind(&TitleFSM::ResumePlay));
  } else if (source == LoadSource::MirrorFile) {
    UserData::CopyMirrorToBackupFileAsync(Bind(&TitleFSM::ResumePlay));
  } else {
    ResumePlay();
  }
}

void TitleFSM::ResumePlay() {
  _titleLogo->SetSkipEnable(true);
  // The snapshot has to be taken before `LetTimeAwayPass`, which works with the differences from
  // it.
  UserData::KeepTimeSnapShot();
  isOpenScreenSetting = false;
  _saveDataStat = SaveDataStat::Finished;
  LetTimeAwayPass();
}

void TitleFSM::InitWaitSaveDataLoading() {
  // A backup is older than the save it replaces, so even a finished load from it must wait for the
  // player's consent.
  if (_saveDataStat == SaveDataStat::Finished && _userdataSource != LoadSource::BackupFile) {
    return SetNextState(States::RestartSaveDataMigration);
  }
  _saveDataLoadingFadeout = false;
  RaiseLoadingOverlay(Bind([this] {
    // The state is read when the overlay has faded out, not when it is raised, so it is the
    // player's decision that counts. Anything but `Finished` goes back for another attempt.
    SetNextState(_saveDataStat == SaveDataStat::Finished ? States::RestartSaveDataMigration
                                                         : States::RequestStaticDataLoad);
  }));
}

void TitleFSM::ExecWaitSaveDataLoading() {
  // This runs again and again while the state lasts; the flag set at the end keeps a second dialog
  // from opening over the first.
  if (_saveDataLoadingFadeout || _saveDataStat == SaveDataStat::BeforeLoad) return;

  const Action playOn = Bind([this] { ConcludeSaveData(SaveDataStat::Finished); });
  const Action tryAgain = Bind([this] { ConcludeSaveData(SaveDataStat::Failed); });
  if (_saveDataStat == SaveDataStat::Failed) {
    // A file that exists but cannot be read may still be intact, so it gets its own dialog,
    // without the choice of starting over.
    if (const auto unreadable = SaveData::UnreadableUserFile()) {
      Controller->StartRoutine(OpenUserDataUnreadableDialogRoutine(*unreadable, tryAgain));
    } else {
      Controller->StartRoutine(OpenUserDataLoadFailedDialogRoutine(Bind(&TitleFSM::StartOver), tryAgain));
    }
  } else if (_userdataSource == LoadSource::BackupFile) {
    Controller->StartRoutine(OpenUserDataLoadedWithBackupFileDialogRoutine(playOn, tryAgain));
  } else {
    // The load was still running on entry and has since ended well, so the overlay can go without
    // a question.
    playOn();
  }
  _saveDataLoadingFadeout = true;
}

void TitleFSM::FinWaitSaveDataLoading() {
  // Another attempt passes through the logos and the guide again and must find no result from this
  // one, or it would be judged before its own load ended.
  _saveDataStat = SaveDataStat::BeforeLoad;
  _saveDataLoadingFadeout = false;
  _userdataSource = LoadSource::None;
}

void TitleFSM::StartOver() {
  UserData::LotteryAnimalColorFirst(1);
  AssetBundleDLController::StartBootAssetBundleDownloadUI(kDownloadSortOrder, Bind([this] {
                                                            // The result must be `Finished` before the overlay
                                                            // is told to end, because the overlay's completion
                                                            // reads it to choose the next state.
                                                            StartAsNewPlayer();
                                                            Loading::Instance->FinishLoading();
                                                          }));
}

void TitleFSM::ConcludeSaveData(SaveDataStat result) {
  // After a failure skipping stays off until the next load settles and enables it again.
  _titleLogo->SetSkipEnable(result == SaveDataStat::Finished);
  _saveDataStat = result;
  Loading::Instance->FinishLoading();
}

Routine TitleFSM::OpenLoadFailedDialogRoutine(std::string mainText, std::string alertText, Action onYes, Action onNo) {
  TitleLogoController& screen = *_titleLogo;
  screen.LoadFailedDialogMainText->SetText(mainText);
  screen.LoadFailedDialogAlertText->SetText(alertText);
  AnimationUtil::ChangeFadeAnim(*screen.LoadFailedDialog, FadeAnimStates::FadeIn);

  // Either button completes `answered`; `yes` records which one it was. It is sent first, so that
  // it is already set when the routine goes on.
  const Report answered, yes;
  screen.LoadFailedDialogYesButton->onClick.Add(engine::Unowned([answered, yes] {
    yes.Send();
    answered.Send();
  }));
  screen.LoadFailedDialogNoButton->onClick.Add(answered.Sender());
  co_await answered;
  // The buttons belong to a dialog that is used again, so old handlers would otherwise answer the
  // next question too.
  screen.LoadFailedDialogYesButton->onClick.Clear();
  screen.LoadFailedDialogNoButton->onClick.Clear();

  co_await WaitForFinishAnim(AnimationUtil::ChangeFadeAnim(*screen.LoadFailedDialog, FadeAnimStates::FadeOut));
  // The choice takes effect only after the dialog has faded out.
  yes.HasCome() ? onYes() : onNo();
}

Routine TitleFSM::OpenUserDataLoadFailedDialogRoutine(Action onYes, Action onNo) {
  return OpenLoadFailedDialogRoutine(TextData::GetText("Title_LoadFailed_Message"),
                                     TextData::GetText("Title_LoadFailed_Alert"), onYes, onNo);
}

Routine TitleFSM::OpenUserDataUnreadableDialogRoutine(SaveData::UnreadableFile file, Action tryAgain) {
  const int error = file.cause.value();
  // A refused permission, under either of its two error codes, and a folder in the file's place
  // have texts of their own. Any other cause shows the system's own message.
  const std::string reason = error == EACCES || error == EPERM ? TextData::GetText("Title_Unreadable_NoPermission")
                             : error == EISDIR                 ? TextData::GetText("Title_Unreadable_Folder")
                                               : TextData::Format("Title_Unreadable_Other", file.cause.message());
  // Both buttons lead to `tryAgain` here. The offer is put back after the answer, since the same
  // dialog also serves damaged saves, where Yes starts a new game.
  _titleLogo->OfferNewGame(false);
  co_await OpenLoadFailedDialogRoutine(TextData::Format("Title_Unreadable_Message", file.path, reason),
                                       TextData::GetText("Title_Unreadable_Alert"), tryAgain, tryAgain);
  _titleLogo->OfferNewGame(true);
}

Routine TitleFSM::OpenUserDataLoadedWithBackupFileDialogRoutine(Action onYes, Action onNo) {
  return OpenLoadFailedDialogRoutine(TextData::GetText("Title_LoadFailed_TryBackup_Message"),
                                     TextData::GetText("Title_LoadFailed_TryBackup_Alert"), onYes, onNo);
}

void TitleFSM::InitRestartSaveDataMigration() {
  const Action goOn = Bind([this] { SetNextState(States::ScreenSetting); });
  // When there is no migration to take up again, nobody else will call `goOn`, so it is called
  // here; otherwise the controller has it.
  if (!SaveDataMigrationController::CheckStartAsRestart(goOn)) goOn();
}

}  // namespace game
