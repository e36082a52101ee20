/*
 * Leads the player through the logos, the guide pages and the title logo while the data loads
 * behind them. Entering `RequestStaticDataLoad` starts a routine that runs on under the following
 * states, loading the static data and then the save. The logos do not turn before the static data
 * is there; the guide does not check the save, whose result is dealt with in
 * `WaitSaveDataLoading`. A failed save load leads back to `RequestStaticDataLoad`, so these states
 * can run more than once.
 */
#include "game/startup/title/title_fsm.h"

#include "engine/core/time.h"
#include "game/content/app_system.h"
#include "game/content/bundles/required_assets.h"
#include "game/foundation/debug/development_info.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/home/room/room_fsm.h"
#include "game/startup/init_controller.h"
#include "game/startup/title/title_logo_controller.h"

namespace game {
namespace {

/// The tap that left one guide page must not leave the next as well.
constexpr float kGuideDeafSeconds = 0.25f;

/// Hides the page at `index` and shows the one after it. False when there is none.
bool TurnPage(const TitleLogoController::Nodes& pages, int& index) {
  // The index may stand one step outside the list on either side. With two pages, -1 becomes 0 and
  // shows the first, 0 becomes 1 and shows the second, and 1 becomes 2, which hides the second and
  // answers false.
  const auto exists = [&] { return index >= 0 && index < std::ssize(pages); };
  if (exists()) pages[index]->SetActive(false);
  ++index;
  if (exists()) pages[index]->SetActive(true);
  return exists();
}

}  // namespace

TitleFSM::TitleFSM() {
  FSM_BIND_STATES(Loading, RequestStaticDataLoad, Logo, Guide, WaitSaveDataLoading, RestartSaveDataMigration,
                  ScreenSetting, WaitSceneLoading, TermsOfService, PrivacyPolicy, TitleLogo, Finish);
}

void TitleFSM::Init() { Audio::FirstSetup(); }

void TitleFSM::InitLoading() {
  const std::string language = AppSystem::LanguageName();
  RequiredAssets batch(/*async=*/true);
  batch.Load("ui_title", "UITitle", _screenTemplate);
  batch.Load("ui_title_logo_" + language, "UITitleLogo_" + language, _titleLogoTemplate);
  batch.Start(Bind(&TitleFSM::OnScreenLoaded));
}

void TitleFSM::ExecLoading() { DevelopmentInfo::DispText("Loading"); }

void TitleFSM::OnScreenLoaded() {
  // As a child of the controller's node, the screen survives the scene switch and goes when that
  // node is destroyed.
  _titleLogo = Instantiate(*_screenTemplate, &Controller->GetNode()).Get<TitleLogoController>();
  _titleLogo->Init(*_titleLogoTemplate);
  SetNextState(States::RequestStaticDataLoad);
}

void TitleFSM::InitRequestStaticDataLoad() {
  Controller->StartRoutine(LoadStaticData());
  SetNextState(States::Logo);
}

engine::Routine TitleFSM::LoadStaticData() {
  // The logo gets onto the screen before the loads make frames slow.
  co_await engine::Until([this] { return _isFirstLogoDisp; });
  co_await engine::NextFrame();
  // On another attempt at the save the tables are still loaded, so only the save is read again.
  if (_isStaticDataLoaded) co_return LoadSaveDataAsync();

  InitController::LoadStaticData(Bind([this] {
    _isStaticDataLoaded = true;
    LoadSaveDataAsync();
  }));
}

void TitleFSM::InitLogo() {
  _logoIndex = -1;
  // The first `ExecLogo` adds a frame's time before it compares, so starting one frame below zero
  // cancels that out.
  _logoTime = -engine::Time::Delta();
  ToNextLogo();
}

void TitleFSM::ExecLogo() {
  _logoTime += engine::Time::Delta();
  const float secondsEach = LOGO_TOTAL_WAIT_TIME / static_cast<float>(_titleLogo->LogoList.size());
  // The time runs on while the static data loads. With two logos each is due 1.5 seconds; if
  // loading takes 4, the first stays for those 4 and turns at once, and the second then gets its
  // own 1.5.
  if (_isStaticDataLoaded && (_logoTime > secondsEach || _titleLogo->IsSkip())) {
    _logoTime = 0;
    if (!ToNextLogo()) SetNextState(States::Guide);
  }
  DevelopmentInfo::DispText("Logo");
}

bool TitleFSM::ToNextLogo() {
  const bool shown = TurnPage(_titleLogo->LogoList, _logoIndex);
  // Once set it stays set. `LoadStaticData` waits for it, so `LogoList` needs at least one logo or
  // nothing would ever load.
  _isFirstLogoDisp |= shown;
  return shown;
}

void TitleFSM::InitGuide() {
  _guideIndex = -1;
  ToNextGuide();
}

void TitleFSM::ExecGuide() {
  _guideTime += engine::Time::Delta();
  // Turning past the last page only moves the index to the list's size; the state is left on the
  // following frame. An empty list leaves on the first.
  if (_guideIndex >= std::ssize(_titleLogo->Guildes)) SetNextState(States::WaitSaveDataLoading);
  if (_guideTime > GUIDE_TIME || (_titleLogo->IsSkip() && _guideTime > kGuideDeafSeconds)) {
    _guideTime = 0;
    ToNextGuide();
  }
  DevelopmentInfo::DispText("Save Guide");
}

void TitleFSM::ToNextGuide() { TurnPage(_titleLogo->Guildes, _guideIndex); }

void TitleFSM::InitTitleLogo() {
  if (_toDevelopmentScene) return SetNextState(States::Finish);
  _titleLogo->Title->SetActive(true);
  RoomFSM::PlayTitleBGM();
}

void TitleFSM::ExecTitleLogo() {
  if (_titleLogo->IsSkip()) {
    SetNextState(States::Finish);
    _titleLogo->Title->SetActive(false);
    PlaySceneMusic();
  }
  DevelopmentInfo::DispText("Title Logo");
}

void TitleFSM::InitFinish() {
  // Listeners are told before `OnFinished`, which destroys the node that carries the screen.
  EventNotifier::Notify(Event::Scene_OnFinishedTitleLogo);
  OnFinished();
}

}  // namespace game
