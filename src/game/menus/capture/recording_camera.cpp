#include "game/menus/capture/recording_camera.h"

#include <chrono>

#include "engine/assets/image.h"
#include "engine/audio/mixer.h"
#include "engine/platform/background_task.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/full_screen_pass.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/render/video_encoder.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/node.h"
#include "game/menus/capture/recording_util.h"

namespace game {
namespace {

using engine::Mixer;

constexpr int kVideoBitRate = 5'909'760;
constexpr int kKeyFrameSeconds = 3;

std::string PhotoPath() { return engine::Folders::Cache + "/photo/temp.jpg"; }
std::string VideoPath() { return engine::Folders::Cache + "/video/temp.mp4"; }

std::optional<std::string> IfWritten(const engine::Result<>& outcome, std::string path) {
  if (outcome) return path;
  engine::LogWarning("The capture was lost: {0}", outcome.Message());
  return std::nullopt;
}

}  // namespace

ENGINE_COMPONENT(CRecordingCamera);

CRecordingCamera::CRecordingCamera() = default;
CRecordingCamera::~CRecordingCamera() = default;

void CRecordingCamera::Declare(engine::Fields& fields) { fields("screen", _screen); }

void CRecordingCamera::OnCreate() {
  resizeCamera();
  engine::OnFrameEnded().Add(Bind(&CRecordingCamera::FrameEnded));
}

void CRecordingCamera::resizeCamera() {
  const engine::Int2 size(RecordingUtil::getRecordingSize());
  m_ReadPixelsRenderTexture = std::make_unique<engine::RenderTexture>(size.x, size.y);
}

void CRecordingCamera::Frame() {
  GetNode().Get<engine::Camera>()->Draw(*m_ReadPixelsRenderTexture);
  onFramed.Emit(*m_ReadPixelsRenderTexture);
}

// The picture drawn now stands for the frame, so the display shows it without drawing the scene again.
engine::RenderTexture& CRecordingCamera::DrawVideoScene() {
  const engine::Ref<engine::Camera> lens = GetNode().Get<engine::Camera>();
  if (!_sharedPicture) {
    const engine::Int2 size = glm::max(
        engine::Int2(glm::round(engine::Vec2(m_ReadPixelsRenderTexture->Size()) * _detail.Share())), engine::Int2(1));
    engine::RenderTexture& picture = _detailPictures.OfSize(size.x, size.y);
    lens->Draw(picture);
    return picture;
  }
  if (engine::Int2(_sharedPicture->Size()) != SharedSize()) MakeSharedPicture();
  lens->Draw(*_sharedPicture);
  return *_sharedPicture;
}

// A picture is read once its frame is drawn and handed to the window, when the renderer has filled it in, where
// reading it at once would hold the drawing thread until it had, and the frame's own drawing behind it; the encoder
// then works in the time before the next frame. A step that is not drawn reads it in the step after.
void CRecordingCamera::ReadUnreadPicture() {
  if (!_unreadScene) return;
  engine::Image picture = videoRecorder->SparePicture();
  std::exchange(_unreadScene, nullptr)->ReadPremultiplied(picture);
  videoRecorder->AddPremultipliedPicture(std::move(picture), _unreadFrame, std::exchange(_unreadIsFirst, false));
}

// What lies over the video is drawn once, onto a clear picture of its size, and the encoder lays it over every picture,
// which it brings up to the video's size itself: the drawing thread reads each at the scene's detail and draws no
// picture of the video's size. The encoder keeps the first as the video shows it, for the player to decide on.
engine::Image CRecordingCamera::ReadOverlay() {
  m_ReadPixelsRenderTexture->Clear(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  onFramed.Emit(*m_ReadPixelsRenderTexture);
  engine::Image overlay;
  m_ReadPixelsRenderTexture->ReadPremultiplied(overlay);
  return overlay;
}

// The display shows the middle of the shared picture, cut to its own shape, so that picture covers the display at
// least at its resolution: the display loses nothing, and the video is as fine as the machine affords.
engine::Int2 CRecordingCamera::SharedSize() const {
  const engine::Vec2 video = m_ReadPixelsRenderTexture->Size();
  const engine::Vec2 seen = SeenSize();
  const float cover = std::max(seen.x / video.x, seen.y / video.y);
  return glm::max(engine::Int2(glm::round(video * std::max(_detail.Share(), cover))), engine::Int2(2));
}

engine::Vec2 CRecordingCamera::SeenSize() {
  return engine::Vec2(engine::Screen::PixelWidth(), engine::Screen::PixelHeight()) *
         engine::QualitySettings::ResolutionScale();
}

// In a step that takes no picture, where the shared picture is just what the display would draw itself, of its size
// and shape, the display draws its own scene as it does without a video: the shared picture, and the pass that shows
// it, are drawn only for the video's pictures.
void CRecordingCamera::ShowOwnScene(bool own) {
  const engine::Ref<engine::Camera> lens = GetNode().Get<engine::Camera>();
  if (!_sharedPicture || !_screen || !lens || own == _showsOwnScene) return;
  _showsOwnScene = own;
  lens->SetEnabled(!own);
  _screen->layers = own ? _screenLayers : engine::LayerMask{};
  _screen->backdrop = own ? _screenBackdrop : _sharedPicture;
}

void CRecordingCamera::MakeSharedPicture() {
  const engine::Int2 size = SharedSize();
  _sharedPicture = std::make_shared<engine::RenderTexture>(size.x, size.y);
  GetNode().Get<engine::Camera>()->target = _sharedPicture;
  _screen->backdrop = _sharedPicture;
}

void CRecordingCamera::ShareWithScreen(bool sharing) {
  const engine::Ref<engine::Camera> lens = GetNode().Get<engine::Camera>();
  if (!_screen || !lens) return;
  _showsOwnScene = false;
  if (sharing) {
    _screenLayers = std::exchange(_screen->layers, engine::LayerMask{});
    _screenBackdrop = _screen->backdrop;
    MakeSharedPicture();
    lens->SetEnabled(true);
  } else if (_sharedPicture) {
    lens->SetEnabled(false);
    lens->target = nullptr;
    if (_screen) {
      _screen->layers = _screenLayers;
      _screen->backdrop = std::exchange(_screenBackdrop, nullptr);
    }
    _sharedPicture.reset();
  }
}

bool CRecordingCamera::StartPhoto(OnFile onFile) {
  if (IsBusy()) return false;
  isPhoto = true;
  StartRoutine(PhotoRoutine(std::move(onFile)));
  return true;
}

engine::Routine CRecordingCamera::PhotoRoutine(OnFile onFile) {
  Frame();
  const engine::Image picture = m_ReadPixelsRenderTexture->ReadPixels();
  _lastPicture = std::make_shared<engine::Texture>(picture);
  const std::string path = PhotoPath();
  engine::Result<> outcome;
  engine::BackgroundTask writing([&] { outcome = engine::files::Write(path, engine::EncodeJpeg(picture)); });
  co_await engine::Until([&] { return writing.IsDone(); });
  isPhoto = false;
  onFile(IfWritten(outcome, path));
}

bool CRecordingCamera::StartRecording(OnFile onFile) {
  if (IsBusy()) return false;
  isRecording = true;
  endRecording = std::move(onFile);
  _seconds = _soundSeconds = 0;
  _nextFrame = 0;
  _detail.Begin(CoarsestDetail());
  _lastPicture.reset();
  const engine::VideoFormat format{.width = m_ReadPixelsRenderTexture->Width(),
                                   .height = m_ReadPixelsRenderTexture->Height(),
                                   .framesPerSecond = MOVIE_FPS,
                                   .bitRate = kVideoBitRate,
                                   .keyFrameSeconds = kKeyFrameSeconds,
                                   .sampleRate = Mixer::kSampleRate,
                                   .channels = Mixer::kChannels};
  videoRecorder = std::make_unique<engine::VideoEncoder>(VideoPath(), format);
  Mixer::SetCapturing(true);
  ShareWithScreen(true);
  return true;
}

void CRecordingCamera::LateUpdate() {
  TimeFrame();
  if (isRecording) RecordFrame();
}

void CRecordingCamera::RecordFrame() {
  ReadUnreadPicture();
  std::vector<float> sound = Mixer::TakeCaptured();
  _soundSeconds += static_cast<double>(sound.size()) / (Mixer::kSampleRate * Mixer::kChannels);
  videoRecorder->AddSound(std::move(sound));

  // Game time falls behind in a long frame and the sound does not, so the picture catches up with that.
  _seconds = std::max(_seconds, _soundSeconds);
  const int frame = static_cast<int>(_seconds * MOVIE_FPS);
  if (frame >= _nextFrame && !videoRecorder->IsBehind()) {
    ShowOwnScene(false);
    // Drawn and read before the scene, which the read would otherwise wait for.
    if (_nextFrame == 0) videoRecorder->SetOverlay(ReadOverlay());
    _unreadIsFirst = _nextFrame == 0;
    _unreadScene = &DrawVideoScene();
    _unreadFrame = frame;
    _nextFrame = frame + 1;
  } else {
    ShowOwnScene(SharedSize() == engine::Int2(glm::round(SeenSize())));
  }
  _seconds += engine::Time::UnscaledDelta();
}

// The video never gets coarser than what the player sees.
float CRecordingCamera::CoarsestDetail() const { return SeenSize().y / m_ReadPixelsRenderTexture->Size().y; }

// In the first step of each frame: the own work of the frame before, from this camera's step in it to its end on the
// screen (all that a video adds to a frame, and the frame's drawing), where that frame was drawn once. The wait for the
// display after it is no work: at 60 frames a second it hides how near a frame came to missing its refresh, until
// frames miss it. A script that steps without drawing times nothing.
void CRecordingCamera::TimeFrame() {
  const std::int64_t frame = engine::PlayedFrames(), drawn = engine::Camera::FramesDrawn();
  if (frame == _timedFrame) return;
  if (frame == _timedFrame + 1 && drawn == _drawnWhenTimed + 1 && _endedFrame == _timedFrame) {
    const double seconds = std::chrono::duration<double>(_frameEnded - _frameBegan).count();
    isRecording ? _detail.FrameWhileRecording(seconds) : _detail.FrameBefore(seconds);
  }
  _timedFrame = frame;
  _drawnWhenTimed = drawn;
  _frameBegan = _clock();
}

void CRecordingCamera::FrameEnded() {
  ReadUnreadPicture();
  _frameEnded = _clock();
  _endedFrame = engine::PlayedFrames();
}

void CRecordingCamera::StopInputs() {
  isRecording = false;
  ReadUnreadPicture();
  ShareWithScreen(false);
  videoRecorder->AddSound(Mixer::TakeCaptured());
  Mixer::SetCapturing(false);
}

void CRecordingCamera::EndRecording() {
  if (!isRecording) return;
  StopInputs();
  isEncoding = true;
  StartRoutine(FinishVideoRoutine());
}

engine::Routine CRecordingCamera::FinishVideoRoutine() {
  videoRecorder->Finish();
  co_await engine::Until([this] { return videoRecorder->IsDone(); });
  if (engine::Image first = videoRecorder->TakeKeptPicture(); videoRecorder->Outcome() && !first.pixels.empty()) {
    _lastPicture = std::make_shared<engine::Texture>(std::move(first));
  }
  const engine::Result<> outcome = videoRecorder->Outcome();
  videoRecorder.reset();
  isEncoding = false;
  std::exchange(endRecording, {})(IfWritten(outcome, VideoPath()));
}

void CRecordingCamera::forceStopRecording() {
  if (!isRecording) return;
  _unreadScene = nullptr;  // Dropped with the video.
  StopInputs();
  videoRecorder.reset();
  std::exchange(endRecording, {})(std::nullopt);
}

void CRecordingCamera::OnDestroy() {
  _unreadScene = nullptr;  // The video is dropped with its encoder.
  if (isRecording) StopInputs();
}

}  // namespace game
