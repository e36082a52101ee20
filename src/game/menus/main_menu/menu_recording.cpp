/*
 * Runs the shutter of the camera mode, from loading its tools to the question whether to keep a
 * capture. SetupRecording resets mode and size and starts a routine that loads the capture camera,
 * the logo and the save window; until that has filled _recordingCamera, presses on either shutter
 * return early. A finished capture brings a saveDecision callback, which openPopup parks in
 * _recordingPopupFinish and closePopup answers. DestroyRecording stops the loading and empties the
 * same references, so an answer that comes late finds _recordingCamera empty.
 */
#include "game/menus/main_menu/menu_recording.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/sprite_image.h"
#include "game/content/bundles/multi_loader.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/permissions/permission_utility.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/util/native_utility.h"
#include "game/menus/capture/ar_save_window.h"
#include "game/menus/capture/recording_camera.h"
#include "game/menus/capture/recording_controller.h"
#include "game/menus/capture/recording_ui.h"
#include "game/menus/capture/recording_util.h"

namespace game {
namespace {

using TemplatePtr = std::shared_ptr<engine::Template>;

constexpr char kRecordingBundle[] = "room_recording";

void AskForAlbum(engine::Action onAllowed, engine::Action onRefused = {}) {
  PermissionUtility::Instance().PermissionDialog(PermissionType::PhotoLibrary, "Permission_Photo_Live",
                                                 "Permission_Photo_Live_Setting", std::move(onAllowed),
                                                 std::move(onRefused));
}

// Takes the whole node down, not just the component. An empty reference is passed over, so
// teardown may come before the loads have finished, or twice.
void DestroyNodeOf(engine::Ref<engine::Component> component) {
  if (component) engine::Destroy(component->GetNode());
}

}  // namespace

ENGINE_COMPONENT(MenuRecording);

void MenuRecording::Declare(engine::Fields& fields) {
  fields.Required("selectPhotoButton", _selectPhotoButton);
  fields.Required("selectRecordingButton", _selectRecordingButton);
  fields.Required("photoButton", _photoButton);
  fields.Required("recordingButton", _recordingButton);
  fields.Required("recordingImage", _recordingImage);
  fields.Required("recordingGageImage", _recordingGageImage);
  fields.Required("sizeDropdown", _sizeDropdown);
}

void MenuRecording::Start() {
  _selectPhotoButton->onClick.Add(Bind([this] { selectMode(RecordingMode::photo); }));
  _selectRecordingButton->onClick.Add(Bind([this] { selectMode(RecordingMode::recording); }));
  _photoButton->onClick.Add(Bind(&MenuRecording::takePhoto));
  // One button serves both ends of a video: the flag is read at each press, not when the handler
  // is added.
  _recordingButton->onClick.Add(Bind([this] { _isRecording ? endRecording() : startRecording(); }));
  _sizeDropdown->onValueChanged.Add(Bind(&MenuRecording::changeRecordingSize));
}

void MenuRecording::SetupRecording() {
  // Type 0 goes with the dropdown's entry 0, which setupSizeDropdown selects silently, so
  // changeRecordingSize is not relied on to set it.
  RecordingUtil::setRecordingType(0);
  selectMode(RecordingMode::photo);
  setupSizeDropdown();
  // Kept in a member so that DestroyRecording can stop it halfway.
  _loading = LoadRoutine();
  StartRoutine(_loading);
}

engine::Routine MenuRecording::LoadRoutine() {
  // The loads outlive this routine when the player leaves the camera mode meanwhile.
  struct Templates {
    TemplatePtr camera, logo, saveWindow;
  };
  const auto loaded = std::make_shared<Templates>();
  // The member pointer picks the slot to fill. Each callback holds its own share of `loaded`, so a
  // template that arrives after the routine was stopped still has a place to go.
  const auto into = [loaded](TemplatePtr Templates::*slot) {
    return engine::Unowned([loaded, slot](TemplatePtr asset) { (*loaded).*slot = std::move(asset); });
  };
  MultiLoader batch;
  batch.Load<engine::Template>(kRecordingBundle, "RecordingCamera", into(&Templates::camera));
  batch.Load<engine::Template>(kRecordingBundle, "RecordingLogo", into(&Templates::logo));
  batch.Load<engine::Template>("paid_add", "Paid_Add", into(&Templates::saveWindow));
  const Report arrived;
  // Hooked up before Start, so that a batch that completes at once cannot finish unheard.
  batch.OnLoaded(arrived.Sender());
  batch.Start();
  co_await arrived;

  const engine::Ref<engine::Camera> mainCamera = engine::Camera::Main();
  // Leaving here keeps _recordingCamera empty, and with it both shutters idle.
  if (!loaded->camera || !loaded->logo || !loaded->saveWindow || !mainCamera) co_return;
  engine::Node& cameraNode = Instantiate(*loaded->camera, &mainCamera->GetNode());
  engine::Node& logoNode = Instantiate(*loaded->logo);
  _saveWindow = Instantiate(*loaded->saveWindow).Get<ARSaveWindow>();
  // Without a prompt every capture is discarded, but the camera mode still works.
  if (!_saveWindow) engine::LogWarning("Paid_Add of the bundle paid_add has no save window");
  const engine::Ref<engine::Camera> lens = cameraNode.Get<engine::Camera>();
  const engine::Ref<RecordingUI> logo = logoNode.Get<RecordingUI>();
  // The members below are set only once all four components are found. A filled _recordingCamera
  // therefore implies a filled _recordingLogo, which changeRecordingSize relies on when it tests
  // the camera alone.
  if (!lens || !cameraNode.Get<RecordingController>() || !cameraNode.Get<CRecordingCamera>() || !logo) {
    engine::LogWarning("RecordingCamera or RecordingLogo of the bundle {0} cannot record", kRecordingBundle);
    engine::Destroy(cameraNode);
    engine::Destroy(logoNode);
    co_return;
  }
  _recordingCamera = cameraNode.Get<RecordingController>();
  _recordingCamera->RecordingGage = _recordingGageImage;
  _recordingLogo = logo;

  // Copied once, at load, so that the capture is framed like the view of the main camera, its
  // parent.
  lens->fieldOfView = mainCamera->fieldOfView;
  lens->background = mainCamera->background;
  _recordingLogo->ShowIn(*cameraNode.Get<CRecordingCamera>());
}

void MenuRecording::DestroyRecording() {
  // The routine must stop first; if it resumed later, it would fill the members that are emptied
  // below.
  _loading.Stop();
  DestroyNodeOf(std::exchange(_recordingCamera, {}));
  DestroyNodeOf(std::exchange(_recordingLogo, {}));
  DestroyNodeOf(std::exchange(_saveWindow, {}));
  _saveWindowOpen = false;
  // Unlocks the controls and tells OnRecordingChanged that the video is over. The test keeps
  // listeners from hearing of an end without a beginning.
  if (_isRecording) showRecording(false);
}

// Shows the shutter of the chosen mode and the button that leads to the other one: in photo mode
// that is _photoButton and _selectRecordingButton. A running video blocks the change, since its
// stop button would vanish.
void MenuRecording::selectMode(RecordingMode mode) {
  if (_isRecording) return;
  const bool photo = mode == RecordingMode::photo;
  _selectPhotoButton->GetNode().SetActive(!photo);
  _selectRecordingButton->GetNode().SetActive(photo);
  _photoButton->GetNode().SetActive(photo);
  _recordingButton->GetNode().SetActive(!photo);
}

void MenuRecording::setupSizeDropdown() {
  std::vector<std::string> labels;
  // The labels follow the format numbers, so the index that the dropdown reports can be passed on
  // as the recording type. A size of 720 by 1280 reads 720x1280.
  for (int format = 0; format < RecordingUtil::getRecordingSizeLength(); ++format) {
    const engine::Int2 size(RecordingUtil::getRecordingSize(format));
    labels.push_back(engine::Format("{0}x{1}", size.x, size.y));
  }
  _sizeDropdown->SetOptions(std::move(labels));
  _sizeDropdown->SetValueSilently(0);
}

void MenuRecording::changeRecordingSize(int type) {
  // The type is stored even while no camera is loaded; only the resizing needs one.
  RecordingUtil::changeRecordingType(type);
  if (!_recordingCamera) return;
  _recordingCamera->recordingCamera->resizeCamera();
  _recordingLogo->resize();
}

// The shutter takes the moment of the press; the album's notice, the first time, comes after it, so that the pet
// has not wandered off by the time the player has read it.
void MenuRecording::takePhoto() {
  // The storage check stands last because it may show a dialog, which a press that is ignored
  // anyway must not do.
  if (_isRecording || !_recordingCamera || !NativeUtility::CheckStorageSize(/*showDialog=*/true)) return;
  if (_recordingCamera->StartPhoto(Bind(&MenuRecording::askToKeepPhoto))) Audio::PlaySE(Audio::SystemSE().snd_se_0026);
}

void MenuRecording::askToKeepPhoto(bool success, engine::Callback<void(bool)> saveDecision) {
  if (!success) return;
  // The camera mode may have let its camera go in this very frame, while the camera lives on to the frame's end; and
  // the answer may come after the mode has been left, and the photo with it.
  if (!_recordingCamera) return saveDecision(false);
  const auto keep = [this, saveDecision] {
    if (!_recordingCamera) return saveDecision(false);
    openPopup(true, saveDecision, _recordingCamera->LastPicture());
  };
  // A refusal is an answer too: it passes false on, so the capture does not wait for a decision.
  AskForAlbum(_recordingCamera->Bind(keep), _recordingCamera->Bind([saveDecision] { saveDecision(false); }));
}

void MenuRecording::startRecording() {
  if (!_recordingCamera) return;
  if (!NativeUtility::CheckStorageSize(/*showDialog=*/true)) return Audio::PlaySE(Audio::SystemSE().snd_se_0036);

  // Runs when the video has ended, well or not. The controls are released before the popup is
  // considered, so they come back even if openPopup turns the capture down at once.
  const RecordingController::Finish onFinished = Bind([this](bool success, engine::Callback<void(bool)> saveDecision) {
    showRecording(false);
    openPopup(success, std::move(saveDecision), _recordingCamera ? _recordingCamera->LastPicture() : nullptr);
  });
  // Comes before the permission prompt, so that the hold starts at the press and not at the
  // player's answer. A refusal releases it again.
  _recordingCamera->HoldFramesBefore();
  AskForAlbum(_recordingCamera->Bind([this, onFinished] {
    // The camera may have gone while the prompt was open, or may decline to start; then neither
    // the sound nor the recording state follows.
    if (!_recordingCamera || !_recordingCamera->StartCamera(onFinished)) return;
    Audio::PlaySE(Audio::SystemSE().snd_se_0036);
    showRecording(true);
  }),
              _recordingCamera->Bind([this] { _recordingCamera->ReleaseFramesBefore(); }));
}

// Leaves _isRecording alone. The flag falls in the onFinished callback of startRecording, so
// IsRecording() stays true until the capture reports its end.
void MenuRecording::endRecording() {
  if (!_recordingCamera) return;
  Audio::PlaySE(Audio::SystemSE().snd_se_0037);
  _recordingCamera->endCamera();
}

// The one place that changes _isRecording, so flag, controls and listeners stay in step. Size and
// mode are locked during a video; _selectRecordingButton needs no lock, as recording mode hides
// it.
void MenuRecording::showRecording(bool recording) {
  _isRecording = recording;
  _sizeDropdown->SetInteractable(!recording);
  _selectPhotoButton->SetInteractable(!recording);
  _recordingImage->SetActive(!recording);
  OnRecordingChanged(recording);
}

void MenuRecording::openPopup(bool success, engine::Callback<void(bool)> saveDecision,
                              std::shared_ptr<engine::Texture> photo) {
  if (!success || !_saveWindow) return saveDecision(false);
  if (std::exchange(_saveWindowOpen, true)) return;
  // Stored before the window opens, because closePopup looks for it here.
  _recordingPopupFinish = std::move(saveDecision);
  _saveWindow->OpenWindow(std::move(photo), Bind(&MenuRecording::closePopup));
}

void MenuRecording::closePopup(bool enter) {
  // Flag and callback are emptied before the call, so one window gives one answer, and the
  // callback may itself lead to a new popup.
  if (std::exchange(_saveWindowOpen, false)) std::exchange(_recordingPopupFinish, {})(enter);
}

}  // namespace game
