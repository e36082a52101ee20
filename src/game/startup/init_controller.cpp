/*
 * Runs the start of the game in two separate stages. The component sets up texts, overlays and
 * built-in parameters, asks for the notification permission, and a frame later picks the way to
 * the download before destroying its own node. `LoadStaticData` is the second stage: it is static,
 * needs no instance, and gathers the downloaded tables in one batch before it hands control back
 * to its caller.
 */
#include "game/startup/init_controller.h"

#include "engine/core/log.h"
#include "engine/platform/permissions.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"
#include "game/content/app_system.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/bundles/resident_objects.h"
#include "game/content/download/download_controller.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/content/params/stencils_parameter_manager.h"
#include "game/foundation/overlays/loading.h"
#include "game/foundation/sound/sound_settings.h"
#include "game/foundation/text/text_param.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/transfer/screens/migration_controller.h"
#include "game/save/user/user_data.h"

namespace game {

using engine::Action;
using engine::Node;
using engine::Unowned;

namespace {

void LoadParameterTables(Action onLoaded, bool async) {
  GameParam::LoadParams(Unowned([onLoaded] {
                          // This waits for the parameters to arrive, because `TutorialParam()` is
                          // read from what `LoadParams` has just loaded.
                          GameParam::TutorialParam().Init(AppSystem::Language());
                          CStencilsParameterManager::LoadParameters();
                          onLoaded();
                        }),
                        async);
}

/// Opens for good the bundles that nearly every screen draws from: the font, the icons and the music settings.
/// Nobody waits for them.
void WarmUp(Action done) {
  AssetBundleLoader::LoadAssetAsync<engine::Font>("font", "MainFont", {}, /*keep_bundle_data=*/true);
  AssetBundleLoader::LoadAssetAsync<engine::Sprite>("icon_tex", "in_bed01", {}, /*keep_bundle_data=*/true);
  engine::LogInfo("--- start Load");
  AssetBundleLoader::LoadAssetAsync<BGMSettingSO>("bgm_setting", "BGMSetting", {}, /*keep_bundle_data=*/true);
  engine::LogInfo("--- end   Load");
  // Reported at once, with the three loads possibly still under way, so the batch never waits for
  // them.
  done();
}

}  // namespace

ENGINE_COMPONENT(InitController);

void InitController::Declare(engine::Fields& fields) {
  fields.Required("texts", textParamSO);
  fields.Required("loadingAnim", _loadingAnim);
  fields.Required("touchEffects", _touchEffectManagerTemplate);
  fields.Required("sounds", _sounds);
  fields.Required("music", _music);
  fields.Required("voices", _voices);
}

void InitController::OnCreate() {
  TextData::Init(AppSystem::Language(), *textParamSO);
  Node& loadingAnim = Instantiate(*_loadingAnim);
  // This node and the touch effects must outlast both the first scene and this component's own
  // node.
  loadingAnim.KeepAcrossScenes();
  loadingAnim.Get<LoadingAnim>()->ReStart();
  Instantiate(*_touchEffectManagerTemplate).KeepAcrossScenes();
}

void InitController::Start() {
  LoadBuiltInStaticData();
  CheckPermissionOnLaunch();
  AnalyticsUtility::InitializeAnalytice();
}

void InitController::LoadBuiltInStaticData() { GameParam::LoadBuiltInParams(); }

void InitController::CheckPermissionOnLaunch() {
  StartRoutine(NotificationPermissionRoutine(Bind(&InitController::CreateNextController)));
}

engine::Routine InitController::NotificationPermissionRoutine(Action onFinished) {
  engine::Permissions::Request("android.permission.POST_NOTIFICATIONS");
  // Only a frame is waited for, not the player's answer, so the start goes on whether the
  // permission is granted or refused.
  co_await engine::NextFrame();
  onFinished();
}

void InitController::CreateNextController() {
  // A device with a save goes straight to the download. Without one, a migration that was
  // interrupted by a restart gets the first chance to go on, and only if there is none is the
  // player asked about bringing a save over.
  if (SaveData::ExistsUserDataFile()) {
    CreateAssetBundleDLController();
  } else if (!SaveDataMigrationController::CheckStartAsDownloadRestart(CreateAssetBundleDLController)) {
    SaveDataMigrationController::StartAsFirstMigrationConfirm(CreateAssetBundleDLController);
  }
  // The migration screens may call their continuation long after this. That works because
  // `CreateAssetBundleDLController` is static and does not touch the destroyed component.
  Destroy(GetNode());
}

void InitController::CreateAssetBundleDLController() {
  Node& node = Node::Create("AssetBundleDLController");
  node.Add<AssetBundleDLController>();
  node.KeepAcrossScenes();
}

void InitController::LoadStaticData(Action onLoaded) {
  // The presence of a completion decides the mode for every loader that takes the flag.
  const bool async = static_cast<bool>(onLoaded);

  // `LoadFixedBundle` returns the action that creates the resident objects, but it must run only
  // after the whole batch. The shared slot carries it from the first loader to the completion,
  // since each lambda holds its own copy of the pointer.
  const auto createResidents = std::make_shared<Action>();
  MultiLoader batch(async);
  batch.LoadAnywhere(Unowned([=](Action done) { *createResidents = LoadFixedBundle(done, async); }));
  batch.LoadAnywhere(Unowned([=](Action done) { LoadParameterTables(done, async); }));
  batch.LoadAnywhere(Unowned([=](Action done) { Master::InitAll(AppSystem::Language(), done, async); }));
  batch.LoadAnywhere(Unowned([=](Action done) { AnimalThinkBase::LoadParams(done, async); }));
  batch.LoadAnywhere(WarmUp);
  batch.OnLoaded(Unowned([=] {
    // The order matters: the new player's data is in place before `onLoaded`, from which the title
    // goes on to read the save over it.
    UserData::Init();
    onLoaded();
    (*createResidents)();
  }));
  batch.Start();
}

}  // namespace game
