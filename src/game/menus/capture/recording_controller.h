#pragma once

#include <optional>
#include <string>

#include "engine/ui/sprite_image.h"
#include "game/menus/capture/recording_camera.h"

namespace game {

/// Takes one photo or video at a time, and puts those that the player keeps into the album.
class RecordingController final : public engine::Component {
 public:
  /// To be called once: true keeps the capture, false discards it.
  using SaveDecision = engine::Callback<void(bool)>;
  /// Without success there is nothing to decide on, and the player has been told of any fault.
  using Finish = engine::Callback<void(bool success, SaveDecision)>;

  /// The folder of the user's pictures that the kept captures go to.
  static constexpr char kAlbum[] = "Trellowin";

  void Declare(engine::Fields& fields) override;

  /// Both answer false, and never call back, while a capture is under way or awaits its decision.
  bool StartPhoto(Finish finishPhoto);
  bool StartCamera(Finish finishRecording);
  /// The player has pressed to record, and the video may begin once the album has been asked for: the frames before it
  /// are those up to now. `ReleaseFramesBefore` where it does not begin.
  void HoldFramesBefore() { recordingCamera->HoldFramesBefore(); }
  void ReleaseFramesBefore() { recordingCamera->ReleaseFramesBefore(); }
  /// Ends the video before its time.
  void endCamera();
  /// The photo that awaits its decision, or the last one.
  std::shared_ptr<engine::Texture> LastPicture() const { return recordingCamera->LastPicture(); }

  engine::Ref<CRecordingCamera> recordingCamera;
  engine::Ref<engine::SpriteImage> RecordingGage;  ///< Fills as the video's time runs out.

 private:
  struct Medium {
    const char* extension;
    const char* missTextId;
  };
  static constexpr Medium kPhoto{".jpg", "ArPet_Miss_Save_Photo"};
  static constexpr Medium kMovie{".mp4", "ArPet_Miss_Save_Movie"};

  void OnCreate() override;
  void Update() override;
  void OnPause(bool paused);

  CRecordingCamera::OnFile Offer(Medium medium, Finish finish);
  void Settle(Medium medium, const std::string& path, bool keep);
  void ShowProgress(float share);

  float recordingMaxTime = 15;  ///< Seconds.
  bool isPlay = false;
  bool _isForcingStop = false;
};

}  // namespace game
