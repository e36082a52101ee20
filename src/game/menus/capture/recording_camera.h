#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/size_cache.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "game/menus/capture/recording_detail.h"

namespace engine {
class Camera;
struct Image;
class RenderTexture;
class Texture;
class VideoEncoder;
}  // namespace engine

namespace game {

/// Turns what the camera on its node sees into a temporary JPEG or MP4 file, one at a time. That camera is left
/// disabled, and draws only when a picture is wanted. Where it sees what the display's `screen` camera sees, a video
/// is drawn once for both: while it records, that camera shows this one's picture instead of drawing the scene again,
/// and draws its own only in steps that take no picture, where this one's picture would be just what it draws.
class CRecordingCamera final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// Gets the file, or nothing when there is none.
  using OnFile = engine::Callback<void(std::optional<std::string>)>;

  CRecordingCamera();
  ~CRecordingCamera() override;

  /// After a change of `RecordingUtil`'s size.
  void resizeCamera();

  /// Both answer false, and never call back, while a capture is under way.
  bool StartPhoto(OnFile onFile);
  bool StartRecording(OnFile onFile);
  /// As `RecordingDetail` has them: from the player's press to record until the video begins, or does not.
  void HoldFramesBefore() { _detail.HoldFramesBefore(); }
  void ReleaseFramesBefore() { _detail.ReleaseFramesBefore(); }
  /// The callback follows when the encoder has caught up.
  void EndRecording();
  /// Drops a running video, and calls back with nothing.
  void forceStopRecording();

  bool IsRecording() const { return isRecording; }
  /// The last photo as it was taken, or the first picture of the last video once it is written, to show while the
  /// player decides on it.
  const std::shared_ptr<engine::Texture>& LastPicture() const { return _lastPicture; }
  /// Seconds into the running video, or the length of the last.
  float getNowTime() const { return static_cast<float>(_seconds); }
  /// The share of the video's size at which its scene is drawn now.
  float VideoDetail() const { return _detail.Share(); }
  /// The median frame just before the running or last video began, in seconds, as this camera measured it.
  double FrameBeforeVideo() const { return _detail.FrameBeforeVideo(); }
  /// What times the frames' own work, from this camera's step in each to its end (`engine::EndFrame`): the steady
  /// clock, or a test's.
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  void TimeFramesBy(Clock clock) { _clock = std::move(clock); }

  /// Each finished photo at the recording size, for what lies over it; for a video, a clear picture of its size, once,
  /// which the encoder lays over every picture of the video, so it keeps still while a video records.
  engine::Signal<engine::RenderTexture&> onFramed;

 private:
  static constexpr int MOVIE_FPS = 30;

  void OnCreate() override;
  void LateUpdate() override;
  void OnDestroy() override;

  bool IsBusy() const { return isRecording || isPhoto || isEncoding; }
  /// Draws a photo to read into `m_ReadPixelsRenderTexture`, with what lies over it.
  void Frame();
  engine::Routine PhotoRoutine(OnFile onFile);
  void RecordFrame();
  float CoarsestDetail() const;
  void TimeFrame();
  /// Where a frame is drawn and handed to the window: the picture that it drew goes to the encoder, and its own work is
  /// timed.
  void FrameEnded();
  void StopInputs();
  void ShareWithScreen(bool sharing);
  engine::Int2 SharedSize() const;
  /// The display's 3D picture, in pixels.
  static engine::Vec2 SeenSize();
  void ShowOwnScene(bool own);
  void MakeSharedPicture();
  /// The scene in the video's shape at the video's detail, drawn now.
  engine::RenderTexture& DrawVideoScene();
  /// Hands the encoder the picture that waits, if one does: at its frame's end, or in the step after one not drawn.
  void ReadUnreadPicture();
  /// What lies over every picture of the video, premultiplied, at the video's size.
  engine::Image ReadOverlay();
  engine::Routine FinishVideoRoutine();

  bool isRecording = false;
  bool isPhoto = false;
  bool isEncoding = false;
  std::unique_ptr<engine::RenderTexture> m_ReadPixelsRenderTexture;
  std::shared_ptr<engine::Texture> _lastPicture;

  OnFile endRecording;
  std::unique_ptr<engine::VideoEncoder> videoRecorder;
  double _seconds = 0;
  double _soundSeconds = 0;
  int _nextFrame = 0;
  RecordingDetail _detail;
  std::int64_t _timedFrame = -1;
  std::int64_t _drawnWhenTimed = -1;
  std::chrono::steady_clock::time_point _frameBegan;
  std::chrono::steady_clock::time_point _frameEnded;
  std::int64_t _endedFrame = -1;
  Clock _clock = [] { return std::chrono::steady_clock::now(); };

  engine::Ref<engine::Camera> _screen;
  /// While a video records with `_screen`: the scene in the video's shape, at the video's detail or the display's
  /// resolution, whichever is finer.
  std::shared_ptr<engine::RenderTexture> _sharedPicture;
  engine::LayerMask _screenLayers;
  std::shared_ptr<engine::Texture> _screenBackdrop;
  /// The video's scene at its detail, where it is not shared with the display.
  engine::SizeCache<engine::RenderTexture> _detailPictures;
  /// The video's scene drawn in the last step that took a picture, read at its frame's end, and its frame.
  engine::RenderTexture* _unreadScene = nullptr;
  int _unreadFrame = 0;
  bool _unreadIsFirst = false;
  /// While the display draws its own scene, in a frame that takes no picture.
  bool _showsOwnScene = false;
};

}  // namespace game
