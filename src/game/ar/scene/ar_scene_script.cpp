/*
 * Loads the AR screen, its blur material and the save window, and connects them to the components
 * of the scene. Start prepares the recording size and the render texture, then starts one batch of
 * loads. Each asset has its own callback, and OnAllLoaded hands the finished screen and window to
 * the AR controller. OnDestroy releases the render textures and removes the window.
 */
#include "game/ar/scene/ar_scene_script.h"

#include "engine/render/camera.h"
#include "game/ar/controller/ar_recording_controller.h"
#include "game/ar/floor/ar_floor_manager.h"
#include "game/ar/light/camera_render_blur.h"
#include "game/ar/light/light_adjustment.h"
#include "game/ar/scene/setup_render_texture.h"
#include "game/ar/ui/ar_asset_ui.h"
#include "game/content/bundles/multi_loader.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/menus/capture/ar_save_window.h"
#include "game/menus/capture/recording_camera.h"
#include "game/menus/capture/recording_controller.h"
#include "game/menus/capture/recording_ui.h"
#include "game/menus/capture/recording_util.h"

namespace game {

ENGINE_COMPONENT(ARSceneScript);

void ARSceneScript::Declare(engine::Fields& fields) {
  fields.Required("parentRenderTexture", parentRenderTexture);
  fields.Required("ARRecordingController", _ARRecordingController);
  fields.Required("RecordingController", _RecordingController);
  fields.Required("ARFloorManager", _ARFloorManager);
  fields.Required("CameraRenderBlur", _CameraRenderBlur);
  fields.Required("LightAdjustment", _LightAdjustment);
  fields.Required("RecordingCamera", _RecordingCamera);
}

void ARSceneScript::Start() {
  RecordingUtil::setRecordingType(0);
  _RecordingCamera->resizeCamera();
  // Must come before the batch starts, because OnScreenLoaded passes this render texture on to the
  // screen and to the light.
  parentRenderTexture->setup();
  MultiLoader batch;
  batch.Load<engine::Template>("ui_arscene", "ARAsset", Bind(&ARSceneScript::OnScreenLoaded));
  batch.Load<engine::Material>("ui_arscene", "Mt_ARBlur", Bind(&ARSceneScript::OnBlurLoaded));
  batch.Load<engine::Template>("paid_add", "Paid_Add", Bind(&ARSceneScript::OnSaveWindowLoaded));
  // OnAllLoaded relies on _ARAssetUI and _saveWindow, which the callbacks above fill in.
  batch.OnLoaded(Bind(&ARSceneScript::OnAllLoaded));
  batch.Start();
}

void ARSceneScript::OnScreenLoaded(std::shared_ptr<engine::Template> screen) {
  if (!screen) return;
  engine::Node& made = engine::Instantiate(*screen);
  // Kept inactive while its parts are connected, so the player does not see a half-built screen;
  // it is shown at the end of this method.
  made.SetActive(false);
  if (const auto shared = made.Get<SetupRenderTexture>()) {
    addRenderTexture = shared;
    addRenderTexture->setup(parentRenderTexture->getRenderTexture());
  }
  _ARAssetUI = made.Get<ARAssetUI>();
  if (!_ARAssetUI) return engine::LogError("ARAsset of the bundle ui_arscene has no ARAssetUI");
  _RecordingController->RecordingGage = _ARAssetUI->recording.recordingGageImage;
  // The shadow lies on the floor of the scene, not in the screen's space.
  _ARAssetUI->ARShadow->SetParent(nullptr, engine::Keep::Local);
  _ARAssetUI->ARShadow->SetLayerOfTree(engine::Layer::Named("Default"));
  // Hidden until ARFloorManager::toFloorAnimal places the pet. The manager moves this same node,
  // so it needs the reference below.
  _ARAssetUI->ARShadow->SetActive(false);
  _ARFloorManager->ARShadow = _ARAssetUI->ARShadow;
  _ARAssetUI->recordingUI->ShowIn(*_RecordingCamera);
  // From here the slider's value, clamped to 0 to 1, drives the blur. The material may still be
  // loading; until it arrives the picture is drawn without blur.
  _ARAssetUI->BackgrandBlur->onValueChanged.Add(_CameraRenderBlur->Bind(&CameraRenderBlur::setBlurSize));
  _LightAdjustment->setRenderTexture(parentRenderTexture->getRenderTexture());
  _LightAdjustment->setSlider(_ARAssetUI->LightVolume);
  _ARAssetUI->ForceAnimalButton->onClick.Add(_ARRecordingController->Bind(&ARRecordingController::forceAnimal));
  made.SetActive(true);
  EventNotifier::Notify(Event::Scene_OnFinishedLoading);
}

void ARSceneScript::OnBlurLoaded(std::shared_ptr<engine::Material> blur) {
  _CameraRenderBlur->SetMaterial(std::move(blur));
}

void ARSceneScript::OnSaveWindowLoaded(std::shared_ptr<engine::Template> window) {
  if (!window) return;
  engine::Node& made = engine::Instantiate(*window);
  _saveWindow = made.Get<ARSaveWindow>();
  // Only a warning, as the AR screen works without it: openPopup falls back to the screen's own
  // popup.
  if (!_saveWindow) engine::LogWarning("Paid_Add of the bundle paid_add has no save window");
}

void ARSceneScript::OnAllLoaded() {
  parentRenderTexture->GetNode().SetActive(true);
  // Without a screen there is nothing for the controller to run on, so it is not set up.
  if (!_ARAssetUI) return;
  _ARRecordingController->setup(*_ARAssetUI);
  // Can be empty, if the template did not load or has no ARSaveWindow.
  _ARRecordingController->SetARSaveWindow(_saveWindow);
}

void ARSceneScript::OnDestroy() {
  // Empty if the scene closes before the screen has loaded, or if the screen has no
  // SetupRenderTexture.
  if (addRenderTexture) addRenderTexture->Release();
  if (parentRenderTexture) parentRenderTexture->Release();
  // The window was instantiated by this script, which also takes it down.
  if (_saveWindow) engine::Destroy(_saveWindow->GetNode());
}

}  // namespace game
