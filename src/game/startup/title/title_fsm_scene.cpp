/*
 * Takes the title flow out of its own scene: it picks the player's room or the kennel, fetches the
 * content for the way there, and loads the scene behind a raised loading overlay.
 * InitScreenSetting settles _nextScene, which InitWaitSceneLoading then reads, so the states have
 * to run in that order. Both ways raise the overlay in the fetch's callback, before they ask for
 * the scene, and the overlay's fade-out event moves the flow on to TermsOfService.
 */
#include "engine/ui/canvas.h"
#include "game/content/download/download_controller.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/overlays/loading.h"
#include "game/foundation/util/app_utils.h"
#include "game/home/kennel/kennel_controller.h"
#include "game/home/kennel/kennel_fsm.h"
#include "game/home/room/room_controller.h"
#include "game/home/room/room_fsm.h"
#include "game/menus/options/first_quality.h"
#include "game/menus/options/screen_settings.h"
#include "game/save/user/user_data.h"
#include "game/startup/title/title_fsm.h"

namespace game {
namespace {

constexpr int kRaisedLoadingSortOrder = 2000;

/// The coats of the puppies that greet the player: those drawn in this run, or else any one that is owned.
UserData::ColorList TakeGreetingColors() {
  const auto& drawn = UserData::FirstAnimalColorLotteryResult;
  // drawn is a reference, so a result that this draw stores there is seen by the next check.
  if (!drawn && UserData::GetAnimalColorDataList().empty()) UserData::LotteryAnimalColorFirst(1);
  if (!drawn) return {AppUtils::RandomValue(UserData::GetAnimalColorDataList())};

  for (const AnimalColorSaveData& color : *drawn) UserData::SetAnimalColorData(color);
  return *drawn;
}

/// The puppy that the kennel will show first, whose content the start-up has fetched.
AnimalUtils::Loader::Param FirstPuppy() {
  // Nothing is drawn here: without a draw, or with an empty one, the parameter stays at its
  // defaults.
  const auto& drawn = UserData::FirstAnimalColorLotteryResult;
  if (!drawn || drawn->empty()) return {};
  return {drawn->front()._animal, drawn->front()._type_in_animal, drawn->front()._color_index};
}

}  // namespace

void TitleFSM::InitScreenSetting() {
  if (!isOpenScreenSetting) {
    // Without room data in the save there is no room to enter yet, so the kennel comes first.
    _nextScene = UserData::GetUserData().GetRoomDatas().empty() ? NextScene::Kennel : NextScene::Room;
    return SetNextState(States::WaitSceneLoading);
  }

  FirstQuality::ChooseAsync(FirstPuppy(), Bind([this] {
                              const engine::Ref<engine::Node> settings = engine::Node::Create("ScreenSetting");
                              settings->Add<ScreenSettings>().OnFinished = Bind([this, settings] {
                                Destroy(settings);
                                _nextScene = NextScene::Kennel;
                                SetNextState(States::WaitSceneLoading);
                              });
                            }));
}

void TitleFSM::InitWaitSceneLoading() {
  if (!SceneManagement::developmentStartScene.empty()) {
    _toDevelopmentScene = true;
    CoverSceneSwitch();
    // The exchange empties the name as it hands it over, so a later pass through this state takes
    // the usual way.
    return SceneManagement::LoadDevelopmentScene(std::exchange(SceneManagement::developmentStartScene, {}));
  }
  _nextScene == NextScene::Room ? ToRoom() : ToKennel();
}

void TitleFSM::ToRoom() {
  RoomController::SceneArg arg;
  arg._fromTitle = true;
  AssetBundleDLController::FetchBeforeEntering(AssetBundleDownloadTiming::HomeThemeChange,
                                               AssetBundleDLController::ActiveRoomTheme(), Bind([this, arg] {
                                                 CoverSceneSwitch();
                                                 SceneManagement::LoadRoomScene(arg);
                                               }));
}

void TitleFSM::ToKennel() {
  _toKennel = true;
  KennelController::SceneArg arg;
  arg._fromTitle = true;
  // The coats are taken before the fetch, and arg is copied into the callback, which may run after
  // this method has returned.
  for (const AnimalColorSaveData& color : TakeGreetingColors()) {
    arg._gachaItems.push_back({color._animal, color._type_in_animal, color._color_index});
  }
  AssetBundleDLController::FetchBeforeEntering(AssetBundleDownloadTiming::ColorPurchase, {}, Bind([this, arg] {
                                                 CoverSceneSwitch();
                                                 SceneManagement::LoadFirstKennelScene(arg);
                                               }));
}

void TitleFSM::CoverSceneSwitch() {
  RaiseLoadingOverlay(Bind([this] { SetNextState(States::TermsOfService); }));
}

void TitleFSM::RaiseLoadingOverlay(engine::Action onUncovered) {
  const engine::Ref<engine::Canvas> canvas = Loading::Instance->GetNode().Get<engine::Canvas>();
  // Read before it is overwritten, since the listener puts it back. One raise has to end before
  // the next: a second would read 2000 here and restore that.
  _loadingSort = canvas->SortingOrder();
  canvas->SetSortingOrder(kRaisedLoadingSortOrder);
  Loading::Instance->StartLoading();
  EventNotifier::AddOneListener(Event::UI_OnFadeOutLoading, Bind([this, canvas, onUncovered](const EventArg&) {
                                  // The order goes back before onUncovered runs, so what that
                                  // opens meets the overlay at its usual place.
                                  canvas->SetSortingOrder(_loadingSort);
                                  onUncovered();
                                }));
}

void TitleFSM::PlaySceneMusic() const { _toKennel ? KennelFSM::PlayBGM() : RoomFSM::PlayRoomBGM(true); }

}  // namespace game
