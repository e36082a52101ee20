/*
 * Binds the camera mode's controls to the scene's data and sets what the screen shows at first.
 * Each group of controls is a struct that declares its own members, and the component declares the
 * groups in turn. The controls are public, and this code attaches no handlers to them: it just
 * switches the pet variants and the two notices once, in Start.
 */
#include "game/ar/ui/ar_asset_ui.h"

#include "engine/platform/ar_tracking.h"
#include "game/menus/capture/recording_ui.h"

namespace game {

ENGINE_COMPONENT(ARAssetUI);

void AR_RaderSet::Declare(engine::Fields& fields) {
  fields.Required("raderButton", raderButton);
  fields.Required("raderAnim", raderAnim);
  fields.Required("raderButtonAnim", raderButtonAnim);
  // Bound without Required, so whoever uses these texts has to allow for none.
  fields("goOutText", goOutText);
}

void AR_SelectSet::Declare(engine::Fields& fields) {
  fields.Required("selectAnim", selectAnim);
  fields.Required("animalButton", animalButton);
  fields.Required("photoButton", photoButton);
  fields.Required("recordingButton", recordingButton);
  fields.Required("lookButton", lookButton);
}

void AR_PhotoSet::Declare(engine::Fields& fields) {
  fields.Required("parent", parent);
  fields.Required("photoButton", photoButton);
}

// isRecording is not bound here: it is state of the running screen and begins as false, as isPopup
// does in the popup's group.
void AR_RecordingSet::Declare(engine::Fields& fields) {
  fields.Required("parent", parent);
  fields.Required("recordingButton", recordingButton);
  fields.Required("recordingImage", recordingImage);
  fields.Required("recordingGageImage", recordingGageImage);
}

void AR_PopupSet::Declare(engine::Fields& fields) {
  fields.Required("popupAnim", popupAnim);
  fields("cancelButton", cancelButton);
  fields("confirmButton", confirmButton);
  fields("confirmButton2", confirmButton2);
  fields("description", description);
  fields("textYes", textYes);
  fields("textNo", textNo);
}

void AR_Voice::Declare(engine::Fields& fields) {
  fields.Required("micButton", micButton);
  fields.Required("micGage", micGage);
  fields.Required("WaveAnim", WaveAnim);
  fields.Required("CountDown", CountDown);
}

void AR_Action::Declare(engine::Fields& fields) {
  fields.Required("actionButton", actionButton);
  fields.Required("missButton", missButton);
  fields.Required("CountText", CountText);
  fields.Required("CountParent", CountParent);
}

void ARAssetUI::Declare(engine::Fields& fields) {
  // The strings are keys into the data, odd spellings included: a key changed here no longer finds
  // what was stored under the old one.
  fields.Required("rader", rader);
  fields.Required("select", select);
  fields.Required("photo", photo);
  fields.Required("recording", recording);
  fields.Required("popup", popup);
  fields.Required("voice", voice);
  fields.Required("action", action);
  fields.Required("SizeDropdown", SizeDropdown);
  fields.Required("BackgrandBlur", BackgrandBlur);
  fields.Required("LightVolume", LightVolume);
  fields.Required("recordingUI", recordingUI);
  fields.Required("backButton", backButton);
  fields("dogMode", dogMode);
  fields("catMode", catMode);
  fields.Required("RecordingCanvas", RecordingCanvas);
  fields.Required("ARShadow", ARShadow);
  fields.Required("ForceAnimalButton", ForceAnimalButton);
  fields.Required("SimulatedFloorLabel", SimulatedFloorLabel);
  fields.Required("NoCameraLabel", NoCameraLabel);
}

// The cats' variant of the screen is never shown, whatever the pet.
void ARAssetUI::Start() {
  for (const auto& node : dogMode) {
    // The list may hold empty entries, so each is tested before use.
    if (node) node->SetActive(true);
  }
  for (const auto& node : catMode) {
    if (node) node->SetActive(false);
  }
  SimulatedFloorLabel->SetActive(engine::ARTracking::IsFloorSimulated());
  // Read once: a camera feed that comes or goes later does not change the label here.
  NoCameraLabel->SetActive(!engine::ARTracking::Feed());
}

}  // namespace game
