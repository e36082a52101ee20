/*
 * Turns the photo, video, popup and size controls of the AR screen into calls on the recorder. A
 * photo or video start passes the storage check and AskForAlbum first; the recorder's answer comes
 * back in onPhotoFinished or onVideoFinished, and both hand a save decision to openPopup. That
 * decision waits in finishPopup until closePopup answers it. The methods share isLock, isPopup and
 * isRecording to turn away presses at the wrong moment.
 */
#include "game/ar/controller/ar_recording_controller.h"
#include "game/ar/ui/ar_asset_ui.h"
#include "game/foundation/flow/android_back_key.h"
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

void AskForAlbum(engine::Action onAllowed, engine::Action onRefused) {
  PermissionUtility::Instance().PermissionDialog(PermissionType::PhotoLibrary, "Permission_Photo_AR",
                                                 "Permission_Photo_AR_Setting", std::move(onAllowed),
                                                 std::move(onRefused));
}

}  // namespace

// A photo cannot be asked for while a video runs, as in the room's camera mode: its answer would never come.
void ARRecordingController::onPhotoButton() {
  if (isLock || ARAsset->popup.isPopup || ARAsset->recording.isRecording) return;
  waitTime(buttonAnimWaitTime, Bind([this] {
             if (!NativeUtility::CheckStorageSize(/*showDialog=*/true)) return;
             AskForAlbum(Bind([this] {
                           // The lock is taken only once StartPhoto has accepted, since
                           // onPhotoFinished releases it; after a failed start that answer could
                           // not be counted on.
                           if (!recorder->StartPhoto(Bind(&ARRecordingController::onPhotoFinished))) return;
                           isLock = true;
                           Audio::PlaySE(Audio::SystemSE().snd_se_0026);
                         }),
                         Bind([this] { isLock = false; }));
           }));
}

void ARRecordingController::onPhotoFinished(bool success, engine::Callback<void(bool)> saveDecision) {
  openPopup(success, std::move(saveDecision));
  isLock = false;
}

void ARRecordingController::onRecordingButton() {
  if (isLock || ARAsset->popup.isPopup) return;
  AR_RecordingSet& recording = ARAsset->recording;
  // This press only asks the recorder to stop. isRecording stays true until onVideoFinished calls
  // ShowRecording(false).
  if (recording.isRecording) {
    Audio::PlaySE(Audio::SystemSE().snd_se_0037);
    return recorder->endCamera();
  }
  if (!NativeUtility::CheckStorageSize(/*showDialog=*/true)) return Audio::PlaySE(Audio::SystemSE().snd_se_0036);
  // Held before the album question, which waits for the player; a refusal lets the frames go
  // again.
  recorder->HoldFramesBefore();
  AskForAlbum(Bind([this] {
                if (!recorder->StartCamera(Bind(&ARRecordingController::onVideoFinished))) return;
                Audio::PlaySE(Audio::SystemSE().snd_se_0036);
                ShowRecording(true);
              }),
              Bind([this] {
                recorder->ReleaseFramesBefore();
                isLock = false;
              }));
}

// Sets isRecording together with the controls that depend on it, so the size cannot change and the
// back key is not handled here while a video runs.
void ARRecordingController::ShowRecording(bool recording) {
  ARAsset->recording.isRecording = recording;
  ARAsset->SizeDropdown->SetInteractable(!recording);
  ARAsset->backButton->GetNode().SetActive(!recording);
  if (recording) {
    RemoveBackKey();
  } else {
    AddBackKey();
  }
  ARAsset->recording.recordingImage->SetActive(!recording);
}

void ARRecordingController::onVideoFinished(bool success, engine::Callback<void(bool)> saveDecision) {
  isLock = true;
  ShowRecording(false);
  openPopup(success, std::move(saveDecision));
  // On failure openPopup returns before its waitTime, so the lock taken above is released here.
  if (!success) isLock = false;
}

void ARRecordingController::openPopup(bool success, engine::Callback<void(bool)> saveDecision) {
  AR_PopupSet& popup = ARAsset->popup;
  if (!success || popup.isPopup) return;
  popup.isPopup = true;
  finishPopup = std::move(saveDecision);
  // The save window calls closePopup itself; the plain popup gets there through onPopupButton.
  if (_saveWindow) {
    _saveWindow->OpenWindow(recorder->LastPicture(), Bind(&ARRecordingController::closePopup));
  } else {
    popup.popupAnim->SetBool("In", true);
  }
  waitTime(buttonAnimWaitTime, {});
}

void ARRecordingController::closePopup(bool isEnter) {
  AR_PopupSet& popup = ARAsset->popup;
  if (!popup.isPopup) return;
  popup.isPopup = false;
  // finishPopup is emptied before the call, so a decision is answered once even if the call leads
  // back here.
  if (finishPopup) std::exchange(finishPopup, {})(isEnter);
  popup.popupAnim->SetBool("In", false);
}

void ARRecordingController::onPopupButton(bool isEnter) {
  if (!ARAsset->popup.isPopup || isLock) return;
  Audio::PlaySE(isEnter ? Audio::SystemSE().decide : Audio::SystemSE().cancel);
  waitTime(buttonAnimWaitTime, Bind([this, isEnter] { closePopup(isEnter); }));
}

void ARRecordingController::setupSizeDropdown() {
  std::vector<std::string> labels;
  // A label's index is the format number that changeValue receives, so the order must stay that of
  // getRecordingSize. A size of (720, 1280) reads "720x1280".
  for (int format = 0; format < RecordingUtil::getRecordingSizeLength(); ++format) {
    const engine::Int2 size(RecordingUtil::getRecordingSize(format));
    labels.push_back(engine::Format("{0}x{1}", size.x, size.y));
  }
  ARAsset->SizeDropdown->SetOptions(std::move(labels));
  // Option 0 matches the setRecordingType(0) of ARSceneScript::Start. It is set before the
  // listener is added, so no resize follows.
  ARAsset->SizeDropdown->SetValueSilently(0);
  ARAsset->SizeDropdown->onValueChanged.Add(Bind(&ARRecordingController::changeValue));
}

void ARRecordingController::changeValue(int option) {
  RecordingUtil::changeRecordingType(option);
  recordingCamera->resizeCamera();
  ARAsset->recordingUI->resize();
}

}  // namespace game
