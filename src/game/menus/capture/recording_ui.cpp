/*
 * Fits the recording canvas and a menu window to the size currently chosen in RecordingUtil.
 * Nothing here watches that choice: RecordingUI reads it in Start, so resize and resizeWindow have
 * to be called again after it changes.
 */
#include "game/menus/capture/recording_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/screen/resolution_settings.h"
#include "game/menus/capture/recording_camera.h"
#include "game/menus/capture/recording_util.h"

namespace game {

ENGINE_COMPONENT(RecordingUI);
ENGINE_COMPONENT(MainMenuRecordingUI);

void RecordingUI::Declare(engine::Fields& fields) {
  fields.Required("recordingTarget", recordingTarget);
  fields.Required("recordingLogo", recordingLogo);
}

void RecordingUI::ShowIn(CRecordingCamera& camera) {
  camera.onFramed.Add(GetNode().Get<engine::Canvas>()->Bind(&engine::Canvas::DrawInto));
}

void RecordingUI::resize() {
  const engine::Vec2 size = RecordingUtil::getRecordingSize();
  const float scale = RecordingUtil::getRecordingScale();
  GetNode().Get<engine::Canvas>()->SetReferenceSize(size);
  recordingTarget->SetSize(size);
  recordingLogo->SetLocalScale({scale, scale, 1});
}

void MainMenuRecordingUI::resizeWindow() {
  // The resolution value divides the scale: with the 720-wide format, 720 / 1080 gives 0.67, and a
  // resolution value of 0.5 then makes it 1.33.
  const float scale = RecordingUtil::getRecordingScale() / ResolutionSettings::getResolutionValue();
  parent->SetLocalScale({scale, scale, 1});
}

}  // namespace game
