/*
 * Takes a capture from its start to the player's decision and on to the album. `isPlay` blocks a
 * new start from the moment the camera accepts one until the capture fails or is settled. Offer
 * wraps the caller's callback for the camera and, on success, hands out the decision that leads to
 * Settle. Update ends a video at its time limit, and a return from pause drops one still
 * recording.
 */
#include "game/menus/capture/recording_controller.h"

#include <fmt/format.h>

#include "engine/core/wall_clock.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/gallery.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"

namespace game {
namespace {

// Local time from month to second: 5 March, 14:07:09 gives "trellowin_03_05_14_07_09.jpg" for a
// photo.
std::string GalleryName(std::string_view extension) {
  const engine::CivilTime now = engine::WallClock::LocalNow().Civil();
  return fmt::format("trellowin_{:02}_{:02}_{:02}_{:02}_{:02}{}", now.month, now.day, now.hour, now.minute, now.second,
                     extension);
}

void TellOfMiss(const char* textId) {
  ShowMessage(TextData::GetText(textId));
  Audio::PlaySE(Audio::SystemSE().next);
}

}  // namespace

ENGINE_COMPONENT(RecordingController);

void RecordingController::Declare(engine::Fields& fields) {
  fields("recordingMaxTime", recordingMaxTime);
  fields.Required("recordingCamera", recordingCamera);
}

void RecordingController::OnCreate() { engine::Application::onPause.Add(Bind(&RecordingController::OnPause)); }

bool RecordingController::StartPhoto(Finish finishPhoto) {
  if (isPlay) return false;
  isPlay = recordingCamera->StartPhoto(Offer(kPhoto, std::move(finishPhoto)));
  return isPlay;
}

bool RecordingController::StartCamera(Finish finishRecording) {
  if (!isPlay) {
    ShowProgress(0);
    isPlay = recordingCamera->StartRecording(Offer(kMovie, std::move(finishRecording)));
    if (isPlay) return true;
  }
  // A refused start lifts the hold on frame timing here; an accepted one lifts it when the camera
  // begins its measurements.
  ReleaseFramesBefore();
  return false;
}

void RecordingController::endCamera() {
  ShowProgress(0);
  recordingCamera->EndRecording();
}

void RecordingController::Update() {
  if (!recordingCamera->IsRecording()) return;
  const float seconds = recordingCamera->getNowTime();
  // With a limit of 15 seconds, 6 seconds fill 0.4 of the gauge.
  ShowProgress(seconds / recordingMaxTime);
  if (seconds >= recordingMaxTime) endCamera();
}

void RecordingController::OnPause(bool paused) {
  if (paused) return;
  ShowProgress(0);
  // forceStopRecording calls back before it returns, so the flag covers just that call and keeps
  // Offer from reporting a miss. A photo, or a video already being finished, isn't stopped.
  _isForcingStop = true;
  recordingCamera->forceStopRecording();
  _isForcingStop = false;
}

CRecordingCamera::OnFile RecordingController::Offer(Medium medium, Finish finish) {
  return Bind([this, medium, finish](std::optional<std::string> path) {
    // `isPlay` stays set here: until the decision is called, further starts are refused.
    if (path) return finish(true, Bind([this, medium, path](bool keep) { Settle(medium, *path, keep); }));
    // Cleared first, so `finish` can already start another capture.
    isPlay = false;
    finish(false, {});
    if (!_isForcingStop) TellOfMiss(medium.missTextId);
  });
}

void RecordingController::Settle(Medium medium, const std::string& path, bool keep) {
  isPlay = false;
  if (keep) {
    if (const auto saved = engine::Gallery::Save(path, kAlbum, GalleryName(medium.extension)); !saved) {
      engine::LogWarning("The capture did not reach the album: {0}", saved.Message());
      TellOfMiss(medium.missTextId);
    }
  }
  // The temporary file goes whether the capture was kept, discarded or failed to reach the album.
  if (const auto removed = engine::files::Remove(path); !removed) engine::LogWarning("{0}", removed.Message());
}

void RecordingController::ShowProgress(float share) {
  if (RecordingGage) RecordingGage->fillAmount = share;
}

}  // namespace game
