#include <chrono>
#include <thread>

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine/assets/image.h"
#include "engine/platform/application.h"
#include "engine/platform/camera_feed.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/raw_image.h"
#include "game/foundation/permissions/permission_utility.h"
#include "game/menus/capture/recording_camera.h"
#include "game/menus/capture/recording_util.h"
#include "game/menus/menu_fixture.h"
#include "support/frames.h"

namespace game {
namespace {

namespace files = engine::files;
using engine::Folders;
using engine::Vec2;

/// The camera mode over an empty blue scene, on a display so small that its own sizes are quick to draw.
class Capture : public MenuFixture {
 protected:
  Capture() {
    engine::Screen::SetPixelSize(135, 240);
    engine::Node& camera = engine::Node::Create("Camera");
    camera.SetTag("MainCamera");
    camera.Add<engine::Camera>().background = {0, 0, 1, 1};
    engine::Node::Create("Permissions").Add<PermissionUtility>();
    UserData::PlayTutorial(TutorialType::Caretaker);

    _player.Tap("@MainMenu_Camera");
    _menu.SetupRecording();
    _player.Tap("/Size");
    _player.Tap("135x240");
  }
  ~Capture() override { engine::Screen::SetPixelSize(_display.x, _display.y); }

  /// The first capture brings a word on where it goes: before a video, after a photo.
  void Press(const char* shutter) {
    _player.Tap(shutter);
    if (std::exchange(_knowsOfAlbum, true)) return;
    _player.Until("@Dialog_OK");
    _player.Tap("@Dialog_OK");
  }

  /// What every camera of the scene clears to, the capture's own among them.
  static void PaintTheScene(engine::Color colour) {
    engine::Node& eye = engine::Camera::Main()->GetNode();
    eye.Get<engine::Camera>()->background = colour;
    for (engine::Node* child : eye.Children()) {
      if (const auto lens = child->Get<engine::Camera>()) lens->background = colour;
    }
  }

  void Answer(const char* button) {
    _player.Until(button);
    _player.Tap(button);
    _player.Wait(0.7);
  }

  static std::vector<std::string> Album() { return files::List(Folders::Pictures); }

  /// Records a video of a scene that changes in every step, drawn or not, and checks that its pictures follow it.
  void VideoOfAChangingScene(bool drawn);

  static engine::Ref<CRecordingCamera> Recorder() {
    for (engine::Node* child : engine::Camera::Main()->GetNode().Children()) {
      if (const auto found = child->Get<CRecordingCamera>()) return found;
    }
    return nullptr;
  }

  const engine::Int2 _display{engine::Screen::PixelWidth(), engine::Screen::PixelHeight()};
  MenuController& _menu = ShowMainMenu();
  bool _knowsOfAlbum = false;
};

TEST(RecordingSizes, TheLastTwoAreTheLargestPortraitOnTheDisplay) {
  EXPECT_EQ(RecordingUtil::getRecordingSize(2, {1080, 2400}), Vec2(1080, 1920));
  EXPECT_EQ(RecordingUtil::getRecordingSize(2, {1600, 2400}), Vec2(1350, 2400));
  EXPECT_EQ(RecordingUtil::getRecordingSize(3, {1080, 2400}), Vec2(864, 1536));
}

TEST_F(Capture, KeptPhotosReachTheAlbumAndNeverReplaceEachOther) {
  for (const char* answer : {"@ArPet_Save", "@ArPet_Discard", "@ArPet_Save"}) {
    Press("/TakePhoto");
    _player.Until(answer);
    engine::WallClock::Set(*engine::DateTime::Parse("2027-03-04T05:06:07"));
    Answer(answer);
  }
  ASSERT_EQ(Album(), (std::vector<std::string>{"Trellowin/trellowin_03_04_05_06_07.jpg",
                                               "Trellowin/trellowin_03_04_05_06_07_2.jpg"}));
  EXPECT_FALSE(files::Exists(Folders::Cache + "/photo/temp.jpg"));

  const engine::Image photo = *engine::DecodeImage(*files::Read(Folders::Pictures + "/" + Album()[0]));
  EXPECT_EQ(std::pair(photo.width, photo.height), std::pair(135, 240));
  EXPECT_GT(photo.At(10, 10).b, 240);
  EXPECT_TRUE(std::ranges::any_of(photo.pixels, [](engine::Pixel pixel) { return pixel.r > 150; })) << "the logo";
}

/// The picture that the question to keep a capture shows over it.
engine::Pixel ShownPicture() {
  const engine::Ref<engine::Node> photo = engine::Scenes::Find("PhotoFrame/Photo");
  const auto picture = photo ? photo->Get<engine::RawImage>() : nullptr;
  EXPECT_TRUE(picture && picture->texture);
  if (!picture || !picture->texture) return {};
  const engine::Image& image = picture->texture->Edit();
  return image.At(image.width / 2, image.height / 2);
}

TEST_F(Capture, APhotoIsTheMomentOfThePressAndTheQuestionShowsIt) {
  _player.Tap("/TakePhoto");
  _player.Until("@Dialog_OK");
  PaintTheScene({1, 0, 0, 1});  // The pet walks off while the player reads.
  _player.Wait(2);
  _player.Tap("@Dialog_OK");
  _player.Until("@ArPet_Save");
  EXPECT_TRUE(_player.Sees("/PhotoFrame/Photo"));
  EXPECT_GT(ShownPicture().b, 240);
  Answer("@ArPet_Save");
  ASSERT_EQ(Album().size(), 1u);
  const engine::Image photo = *engine::DecodeImage(*files::Read(Folders::Pictures + "/" + Album()[0]));
  EXPECT_GT(photo.At(10, 10).b, 240);
  EXPECT_LT(photo.At(10, 10).r, 60);

  // A video shows its first picture.
  PaintTheScene({0, 1, 0, 1});
  _player.Tap("@CameraMode_Video");
  _player.Tap("/Record");
  _player.Wait(0.5);
  PaintTheScene({1, 0, 0, 1});
  _player.Wait(0.5);
  _player.Tap("/Record");
  _player.Until("@ArPet_Save");
  EXPECT_TRUE(_player.Sees("/PhotoFrame/Photo"));
  const engine::Pixel first = ShownPicture();
  EXPECT_GT(first.g, 200);
  EXPECT_LT(first.r, 60);
}

TEST_F(Capture, VideoEndsAtItsLimitWithPictureAndSoundOfOneLength) {
  _player.Tap("@CameraMode_Video");
  Press("/Record");
  for (int i = 0; i < 2; ++i) _player.Tap("/Hide");
  _player.Back();
  EXPECT_FALSE(_player.Sees("/Leave"));
  Answer("@ArPet_Save");
  EXPECT_TRUE(_player.Sees("/Leave"));
  ASSERT_EQ(Album().size(), 1u);

  AVFormatContext* file = nullptr;
  ASSERT_EQ(avformat_open_input(&file, (Folders::Pictures + "/" + Album()[0]).c_str(), nullptr, nullptr), 0);
  ASSERT_EQ(file->nb_streams, 2u);
  EXPECT_EQ(file->streams[0]->codecpar->width, 136);
  EXPECT_NEAR(file->streams[0]->nb_frames, 450, 2);
  for (const AVStream* stream : std::span(file->streams, 2)) {
    EXPECT_NEAR(static_cast<double>(stream->duration) * av_q2d(stream->time_base), 15, 0.1);
  }
  avformat_close_input(&file);
}

/// The colour of every picture of a video, at a point, in the order that it shows them.
std::vector<engine::Pixel> PicturesAt(const std::string& path, int x, int y) {
  AVFormatContext* file = nullptr;
  if (avformat_open_input(&file, path.c_str(), nullptr, nullptr) != 0) return {};
  const std::int64_t count = file->streams[0]->nb_frames;
  avformat_close_input(&file);
  auto feed = engine::CameraFeed::Open(path);
  EXPECT_TRUE(feed) << feed.Message();
  std::vector<engine::Pixel> pictures;
  std::uint64_t edition = 0;
  engine::CameraPicture decoded;
  for (std::int64_t frame = 0; feed && frame < count && (*feed)->TakeNewer(edition, decoded); ++frame) {
    const std::size_t at = 4 * (static_cast<std::size_t>(y) * decoded.width + x);
    pictures.push_back({decoded.rgba[at], decoded.rgba[at + 1], decoded.rgba[at + 2], decoded.rgba[at + 3]});
    (*feed)->Advance(1.0f / 30);
  }
  return pictures;
}

// Each picture is read some time after it is drawn, but shows the scene as it stood when it was taken: the scene
// changes in every step, and the pictures follow it two steps at a time, to the last. A drawn frame hands its picture
// over at its end, and a step that is not drawn in the step after.
TEST_F(Capture, EachPictureOfAVideoIsTheSceneAsItStoodWhenItWasTaken) {
  _player.Tap("@CameraMode_Video");
  for (const bool drawn : {false, true}) {
    SCOPED_TRACE(drawn ? "frames drawn" : "steps alone");
    VideoOfAChangingScene(drawn);
  }
}

void Capture::VideoOfAChangingScene(bool drawn) {
  constexpr int kSteps = 60, kRise = 4;
  engine::RenderTexture screen(engine::Screen::PixelWidth(), engine::Screen::PixelHeight());
  PaintTheScene({0, 0, 1, 1});
  Press("/Record");
  for (int step = 1; step <= kSteps; ++step) {
    PaintTheScene({static_cast<float>(step * kRise) / 255, 0, 1, 1});
    if (!drawn) {
      _player.Wait(1.0 / 60);
      continue;
    }
    engine::StepFrame();
    engine::DrawFrame(screen);
    engine::EndFrame();
  }
  _player.Tap("/Record");
  Answer("@ArPet_Save");
  ASSERT_EQ(Album().size(), 1u);
  const std::string video = Folders::Pictures + "/" + Album()[0];
  const std::vector<engine::Pixel> pictures = PicturesAt(video, 10, 10);
  ASSERT_TRUE(files::Remove(video));
  ASSERT_FALSE(pictures.empty());
  const auto firstPainted = std::ranges::find_if(pictures, [](engine::Pixel pixel) { return pixel.r > kRise; });
  ASSERT_NE(firstPainted, pictures.end());
  std::string seen;
  for (const engine::Pixel& pixel : pictures) seen += std::to_string(pixel.r) + " ";
  int painted = 0;
  for (auto picture = firstPainted; picture != pictures.end() && picture->r < kSteps * kRise - 3; ++picture) {
    if (picture != firstPainted) {
      EXPECT_NEAR(picture->r - (picture - 1)->r, 2 * kRise, 3) << seen;
    }
    ++painted;
  }
  EXPECT_GE(painted, kSteps / 3) << seen;
  EXPECT_NEAR(pictures.back().r, kSteps * kRise, 3) << "the last picture is the scene at the end: " << seen;
}

// The player's frame governs the video's detail: frames whose own work is over 1.3 times that of those drawn before
// the video began make it coarser, down to the display's resolution, and shorter ones make it finer again. The file
// keeps the size chosen.
TEST_F(Capture, TheVideosDetailFollowsThePlayersFrame) {
  _player.Tap("/Size");
  _player.Tap("720x1280");
  const engine::Ref<CRecordingCamera> recorder = Recorder();
  ASSERT_TRUE(recorder);
  std::chrono::steady_clock::time_point now;
  recorder->TimeFramesBy([&now] { return now; });
  engine::RenderTexture screen(engine::Screen::PixelWidth(), engine::Screen::PixelHeight());
  const auto drawFrames = [&](int count, std::chrono::milliseconds each) {
    for (int frame = 0; frame < count; ++frame) {
      engine::StepFrame();
      engine::DrawFrame(screen);
      now += each;
      engine::EndFrame();
      now += std::chrono::seconds(1);  // The wait for the display's next frame is none of the frame's work.
    }
  };
  using std::chrono_literals::operator""ms;
  _player.Tap("@CameraMode_Video");
  drawFrames(RecordingDetail::kFramesBefore, 10ms);
  // The frames under the word on where videos go, which comes after the press, are not the player's frames before.
  _player.Tap("/Record");
  _player.Until("@Dialog_OK");
  drawFrames(RecordingDetail::kFramesBefore, 30ms);
  _player.Tap("@Dialog_OK");
  ASSERT_TRUE(support::RunUntil([&] { return recorder->IsRecording(); }));
  drawFrames(100, 20ms);
  EXPECT_DOUBLE_EQ(recorder->FrameBeforeVideo(), 0.010);
  EXPECT_FLOAT_EQ(recorder->VideoDetail(), 240.0f / 1280);
  drawFrames(100, 12ms);
  EXPECT_FLOAT_EQ(recorder->VideoDetail(), 240.0f / 1280) << "within 1.3 times, but with no room to rise";
  drawFrames(100, 10ms);
  EXPECT_FLOAT_EQ(recorder->VideoDetail(), 1.0f);
  _player.Tap("/Record");
  Answer("@ArPet_Save");
  ASSERT_EQ(Album().size(), 1u);
  AVFormatContext* file = nullptr;
  ASSERT_EQ(avformat_open_input(&file, (Folders::Pictures + "/" + Album()[0]).c_str(), nullptr, nullptr), 0);
  EXPECT_EQ(file->streams[0]->codecpar->width, 720);
  avformat_close_input(&file);
}

TEST_F(Capture, FailuresAreToldAndLeaveTheControlsUsable) {
  // A file where a folder must go.
  for (const std::string& blocked : {Folders::Cache + "/photo", Folders::Cache + "/video", Folders::Pictures}) {
    ASSERT_TRUE(files::Write(blocked, {}));
  }
  const auto expectMessage = [this](const char* text) {
    _player.Until(text);
    Answer("@Dialog_OK");
  };

  // A photo that could not be written asks nothing of the album.
  _player.Tap("/TakePhoto");
  expectMessage("@ArPet_Miss_Save_Photo");
  _player.Tap("@CameraMode_Video");
  for (int i = 0; i < 2; ++i) Press("/Record");
  expectMessage("@ArPet_Miss_Save_Movie");

  ASSERT_TRUE(files::Remove(Folders::Cache + "/video"));
  for (int i = 0; i < 2; ++i) Press("/Record");
  Answer("@ArPet_Save");
  expectMessage("@ArPet_Miss_Save_Movie");
  EXPECT_TRUE(_player.Sees("/Leave"));
}

TEST_F(Capture, ReturningFromTheBackgroundDropsTheVideoQuietly) {
  _player.Tap("@CameraMode_Video");
  Press("/Record");
  _player.Wait(1.5);
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  _player.Wait(1);
  EXPECT_TRUE(_player.Sees("/Leave") && !_player.Sees("@ArPet_Save") && !_player.Sees("@Dialog_OK"));
  EXPECT_FALSE(files::Exists(Folders::Cache + "/video/temp.mp4"));

  for (int i = 0; i < 2; ++i) Press("/Record");
  Answer("@ArPet_Save");
  EXPECT_EQ(Album().size(), 1u);
}

}  // namespace
}  // namespace game
