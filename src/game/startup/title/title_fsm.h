#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/foundation/flow/fsm.h"
#include "game/save/files/save_data.h"

namespace game {

class TitleLogoController;
struct SystemSaveData;

enum class TitleStates {
  Loading,
  RequestStaticDataLoad,
  Logo,   ///< The static data loads meanwhile,
  Guide,  ///< and then the save.
  WaitSaveDataLoading,
  RestartSaveDataMigration,
  ScreenSetting,
  WaitSceneLoading,
  TermsOfService,
  PrivacyPolicy,
  TitleLogo,
  Finish,
};

class TitleFSM final : public FSM<TitleStates> {
 public:
  TitleFSM();

  void Init();
  static bool ExistsUserData();

  engine::Ref<engine::Component> Controller;  ///< Runs the routines, and carries the screen.
  engine::Action OnFinished;

 private:
  enum class NextScene { Kennel, Room };
  enum class SaveDataStat { BeforeLoad, Finished, Failed };
  using LoadSource = SaveData::UserDataLoadSource;

  /// A document that the player accepts, again whenever its version rises.
  struct Notice {
    const char* titleId;
    const char* textId;
    const char* versionId;
    int SystemSaveData::*acceptedVersion;
    States next;
  };
  static const Notice kTermsOfService;
  static const Notice kPrivacyPolicy;

  static constexpr float LOGO_TOTAL_WAIT_TIME = 3.0f;
  static constexpr float GUIDE_TIME = 7.0f;

  // The screens: title_fsm.cpp.
  void InitLoading();
  void ExecLoading();
  void OnScreenLoaded();
  void InitRequestStaticDataLoad();
  void ExecRequestStaticDataLoad() {}
  engine::Routine LoadStaticData();
  void InitLogo();
  void ExecLogo();
  bool ToNextLogo();
  void InitGuide();
  void ExecGuide();
  void ToNextGuide();
  void InitTitleLogo();
  void ExecTitleLogo();
  void InitFinish();
  void ExecFinish() {}

  // The save: title_fsm_save.cpp.
  void LoadSaveDataAsync();
  void StartAsNewPlayer();
  void OnSystemDataLoaded(bool loaded);
  void OnUserDataLoaded(bool loaded, LoadSource source);
  void ResumePlay();
  void InitWaitSaveDataLoading();
  void ExecWaitSaveDataLoading();
  void FinWaitSaveDataLoading();
  void StartOver();
  void ConcludeSaveData(SaveDataStat result);
  engine::Routine OpenLoadFailedDialogRoutine(std::string mainText, std::string alertText, engine::Action onYes,
                                              engine::Action onNo);
  engine::Routine OpenUserDataLoadFailedDialogRoutine(engine::Action onYes, engine::Action onNo);
  engine::Routine OpenUserDataLoadedWithBackupFileDialogRoutine(engine::Action onYes, engine::Action onNo);
  /// For a save that exists but cannot be read: it offers to try again, and nothing else.
  engine::Routine OpenUserDataUnreadableDialogRoutine(SaveData::UnreadableFile file, engine::Action tryAgain);
  void InitRestartSaveDataMigration();
  void ExecRestartSaveDataMigration() {}

  // The way into the first scene: title_fsm_scene.cpp.
  void InitScreenSetting();
  void ExecScreenSetting() {}
  void InitWaitSceneLoading();
  void ExecWaitSceneLoading() {}
  void ToRoom();
  void ToKennel();
  void CoverSceneSwitch();
  void PlaySceneMusic() const;
  /// Shows the loading overlay above the title. `onUncovered` runs once it has faded out again.
  void RaiseLoadingOverlay(engine::Action onUncovered);

  // The terms and the privacy policy: title_fsm_notices.cpp.
  void InitTermsOfService() { BeginNotice(isOpenTermsOfService, kTermsOfService); }
  void ExecTermsOfService() { OpenNoticeOnceLoaded(kTermsOfService); }
  void InitPrivacyPolicy() { BeginNotice(isOpenPrivacyPolicy, kPrivacyPolicy); }
  void ExecPrivacyPolicy() { OpenNoticeOnceLoaded(kPrivacyPolicy); }
  void FinPrivacyPolicy();
  void BeginNotice(bool isDue, const Notice& notice);
  void OpenNoticeOnceLoaded(const Notice& notice);
  static bool IsNewerThanAccepted(const Notice& notice);

  std::shared_ptr<engine::Template> _screenTemplate;
  std::shared_ptr<engine::Template> _titleLogoTemplate;
  engine::Ref<TitleLogoController> _titleLogo;

  int _logoIndex = -1;
  float _logoTime = 0;
  bool _isFirstLogoDisp = false;
  bool _isStaticDataLoaded = false;
  int _guideIndex = -1;
  float _guideTime = 0;

  SaveDataStat _saveDataStat = SaveDataStat::BeforeLoad;
  bool _saveDataLoadingFadeout = false;  ///< The wait for the save has dealt with its result.
  LoadSource _userdataSource = LoadSource::None;

  bool isOpenScreenSetting = false;
  NextScene _nextScene = NextScene::Kennel;
  bool _toKennel = false;
  /// A development scene was asked for in place of the room: it has no title to wait over.
  bool _toDevelopmentScene = false;
  int _loadingSort = 50;  ///< The overlay's own order, while it is raised.

  bool isOpenTermsOfService = false;
  bool isOpenPrivacyPolicy = false;
  bool isLoaded = false;  ///< `NotationObject` is there, and its window has yet to open.
  std::shared_ptr<engine::Template> NotationObject;
};

}  // namespace game
