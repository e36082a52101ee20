#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "engine/platform/ar_tracking.h"
#include "engine/platform/camera_feed.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/microphone.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/lighting.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"
#include "game/ar/controller/ar_recording_controller.h"
#include "game/ar/floor/ar_floor_manager.h"
#include "game/ar/light/light_adjustment.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/home/home_stage.h"
#include "support/camera_video.h"

namespace game {
namespace {

using engine::Vec3;

TEST(ARFloor, ThePetFacesTheCameraAlongTheFloorOrKeepsItsHeading) {
  const Vec3 up{0, 1, 0};
  const struct {
    Vec3 toCamera;
    std::optional<Vec3> facing;
  } cases[] = {
      {engine::Normalized(Vec3(0, 0.5f, -2)), Vec3(0, 0, -1)},  // Above the floor: towards it.
      {engine::Normalized(Vec3(3, -1, 0)), Vec3(-1, 0, 0)},     // Below the floor: away from it.
      {Vec3(1, 0, 0), std::nullopt},                            // In the floor's plane.
      {Vec3(0, 1, 0), std::nullopt},                            // Straight above.
      {Vec3(0), std::nullopt},                                  // On the pet.
  };
  for (const auto& [toCamera, facing] : cases) {
    const std::optional<Vec3> found = ARFloorManager::FacingAlong(toCamera, up);
    ASSERT_EQ(found.has_value(), facing.has_value()) << toCamera.x << "," << toCamera.y << "," << toCamera.z;
    if (facing) {
      EXPECT_LT(glm::distance(*found, *facing), 1e-5f);
    }
  }
}

TEST(ARLight, TheBrightnessOfAPictureIsItsMeanLuminance) {
  const std::pair<engine::Pixel, float> cases[] = {
      {{128, 128, 128, 255}, 0.502f}, {{255, 0, 0, 255}, 0.299f}, {{0, 0, 255, 255}, 0.114f}};
  for (const auto& [pixel, value] : cases) {
    EXPECT_NEAR(LightAdjustment::GetLightValue(engine::Image(4, 4, pixel)), value, 0.002f) << int(pixel.r);
  }
  EXPECT_EQ(LightAdjustment::GetLightValue({}), 0);
}

/// Mochi's room, from which the camera mode opens.
class ARStage : public HomeStage {
 protected:
  /// Up to the moment that Mochi stands on the floor.
  void Enter() {
    FindTheFloor();
    _player.Tap("@ArPet_GoOut");
    SkipHowToPlay();
    _player.Until("/ARAsset/Select/Dock/Look", 5);
  }

  void FindTheFloor() {
    EnterRoom();
    _player.Tap("@MainMenu_AR");
    _player.Until("@Permission_Camera_AR");
    _player.Tap("@Dialog_OK");
    SkipHowToPlay();
    _player.Until("@ArPet_FloorFound", 5);
  }

  void SkipHowToPlay() {
    _player.Wait(1.5);
    while (_player.Sees("@Button_Minus_HowToPlay")) {
      _player.Tap("/Buttons/Next");
      _player.Wait(1);
    }
  }

  static engine::Node& Pet() { return *AnimalUtils::_inRoomAnimals[0]; }
  static engine::Camera& Lens(const char* name) { return *engine::Scenes::Find(name)->Get<engine::Camera>(); }
  static float AmbientLight() { return engine::Scenes::Find("Lighting")->Get<engine::Lighting>()->AmbientIntensity(); }
  static engine::Slider& LightSlider() { return *engine::Scenes::Find("Light/Slider")->Get<engine::Slider>(); }

  support::TemporaryData _video;
};

/// Mochi on the camera mode's floor, before the living room that the game draws.
class ARMode : public ARStage {
 protected:
  ARMode() { Enter(); }
};

/// The same before a video in place of the machine's camera: a dark blue wall.
class ARModeOnVideo : public ARStage {
 protected:
  static constexpr engine::Pixel kWall{60, 90, 200, 255};

  ARModeOnVideo() {
    const std::string path = _video.Folder() + "/wall.mp4";
    constexpr int kWidth = 96, kHeight = 160, kRate = 30;
    support::WriteCameraVideo(path, kWidth, kHeight, kRate, kRate, [](int) { return kWall; });
    engine::ARTracking::UseSource(path);
    Enter();
  }
  ~ARModeOnVideo() override { engine::ARTracking::UseSource(""); }
};

TEST_F(ARModeOnVideo, TheVideoStandsInForTheCameraAndSetsThePetsLight) {
  EXPECT_FALSE(engine::Scenes::Find("Backdrop")) << "the drawn living room is not needed";
  EXPECT_FALSE(_player.Sees("@ArPet_NoCamera"));
  const float wall = LightAdjustment::GetLightValue(engine::Image(1, 1, kWall));
  EXPECT_NEAR(LightSlider().Value(), wall, 0.03f);
  EXPECT_FLOAT_EQ(AmbientLight(), 1 + 2 * LightSlider().Value());
}

/// A camera's pictures come into the same texture: each new one is drawn behind the pet, though the view holds still.
TEST_F(ARStage, EachNewPictureOfTheCameraIsDrawnBehindThePet) {
  const std::string path = _video.Folder() + "/changing.mp4";
  constexpr int kRate = 30;
  support::WriteCameraVideo(path, 96, 160, kRate, 2 * kRate, [](int frame) {
    return frame < kRate ? engine::Pixel{60, 90, 200, 255} : engine::Pixel{220, 40, 30, 255};
  });
  engine::ARTracking::UseSource(path);
  Enter();
  engine::Camera& backdrop = Lens("BackdropCamera");
  engine::RenderTexture screen(54, 96);
  const auto middle = [&] {
    engine::DrawCameras(screen);
    const engine::Image picture = backdrop.target->ReadPixels();
    return picture.At(picture.width / 2, picture.height / 2);
  };
  const bool startsBlue = middle().b > 150;
  _player.Wait(1);
  const engine::Pixel later = middle();
  EXPECT_NE(later.b > 150, startsBlue) << "the picture behind the pet stood still";
  EXPECT_NE(later.r > 150, !startsBlue);
  engine::ARTracking::UseSource("");
}

TEST_F(ARMode, ThePictureAndThenTheSliderSetThePetsLightFromOneToThree) {
  const float estimate = LightSlider().Value();
  EXPECT_GT(estimate, 0.2f) << "the middle of the living room is bright";
  EXPECT_FLOAT_EQ(AmbientLight(), 1 + 2 * estimate);
  _player.Drag("/Light/Slider/Track/Handle", "/Light/Slider/Track/Groove", 0.4f);
  EXPECT_NEAR(LightSlider().Value(), 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(AmbientLight(), 1 + 2 * LightSlider().Value());
}

// The mark lies on the floor, under the middle of the view, over the body of the pet to come.
TEST_F(ARStage, TheMarkOnTheFloorShowsWhereThePetWillStand) {
  FindTheFloor();
  EXPECT_TRUE(_player.Sees("@ArPet_NoCamera")) << "playtest shows no camera";
  const engine::Node& mark = *engine::Scenes::Find("PlaceMark");
  ASSERT_TRUE(mark.IsActiveInHierarchy());
  EXPECT_NEAR(mark.Position().y, engine::ARTracking::kFloorHeight, 1e-4f);
  const engine::Vec3 ahead = mark.Position();
  _player.Drag("700,1000", "300,1000", 0.6f);
  _player.Wait(0.2);
  EXPECT_GT(glm::distance(mark.Position(), ahead), 0.5f) << "it follows the view across the floor";

  const engine::Vec3 shown = mark.Position();
  _player.Tap("@ArPet_GoOut");
  SkipHowToPlay();
  _player.Until("/ARAsset/Select/Dock/Look", 5);
  EXPECT_FALSE(mark.IsActiveInHierarchy());
  const engine::Vec3 body = Pet().Position() + engine::Flat(Pet().Rotation() * engine::kForward) * 0.2f;
  EXPECT_LT(glm::distance(body, shown), 0.05f);
}

// While a video records, the display shows the capture's picture in the steps that take one, in place of drawing the
// pet again; in the others it draws its own scene, as without a video, where that picture would be just what it draws:
// a video of the display's own size and shape, whose pictures come every other step.
TEST_F(ARMode, WhileAVideoRecordsTheDisplayShowsItsPictureInsteadOfDrawingThePetAgain) {
  engine::Camera& display = Lens("ARCamera");
  engine::Camera& capture = Lens("RecordingCamera");
  const engine::LayerMask layers = display.layers;
  const std::shared_ptr<engine::Texture> background = display.backdrop;
  struct Size {
    const char* name;
    bool drawsOwnScene;
  };
  engine::RenderTexture screen(engine::Screen::PixelWidth(), engine::Screen::PixelHeight());
  _player.Tap("@CameraMode_Video");
  bool first = true;
  for (const auto& [name, drawsOwnScene] : {Size{"1080x1920", false}, Size{"540x960", true}}) {
    _player.Tap("/Size");
    _player.Tap(name);
    _player.Tap("/Record");
    if (std::exchange(first, false)) {  // The first video brings a word on where it goes.
      _player.Until("@Dialog_OK");
      _player.Tap("@Dialog_OK");
    }
    _player.Wait(0.5);
    ASSERT_TRUE(capture.target) << name;
    EXPECT_LT(capture.order, display.order);
    int ownScenes = 0;
    // Each step drawn, as the game draws them.
    for (int step = 0; step < 40; ++step) {
      _player.Wait(1.0 / 60);
      engine::DrawFrame(screen);
      const bool shows = capture.IsEnabled() && display.backdrop == capture.target && display.layers.bits == 0;
      const bool own = !capture.IsEnabled() && display.backdrop == background && display.layers.bits == layers.bits;
      EXPECT_TRUE(shows || own) << name << ", step " << step;
      ownScenes += own;
    }
    EXPECT_EQ(ownScenes, drawsOwnScene ? 20 : 0) << name;

    _player.Tap("/Record");
    _player.Until("@ArPet_SaveDescription", 5);
    EXPECT_EQ(display.backdrop, background);
    EXPECT_EQ(display.layers.bits, layers.bits);
    EXPECT_FALSE(capture.IsEnabled());
    _player.Tap("@ArPet_Save");
    _player.Wait(1);

    // A picture for each thirtieth of a second, of the room and the pet as it moves.
    const std::vector<std::string> album = engine::files::List(engine::Folders::Pictures);
    ASSERT_FALSE(album.empty()) << name;
    const std::string path = engine::Folders::Pictures + "/" + *std::ranges::max_element(album);
    AVFormatContext* file = nullptr;
    ASSERT_EQ(avformat_open_input(&file, path.c_str(), nullptr, nullptr), 0) << name;
    const AVStream& stream = *file->streams[0];
    const std::int64_t count = stream.nb_frames;
    const double seconds = static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    EXPECT_GT(seconds, 0.6) << name;
    EXPECT_NEAR(static_cast<double>(count), seconds * 30, 2) << name;
    avformat_close_input(&file);
    auto feed = engine::CameraFeed::Open(path);
    ASSERT_TRUE(feed) << feed.Message();
    std::uint64_t edition = 0;
    engine::CameraPicture first, last;
    ASSERT_TRUE((*feed)->TakeNewer(edition, first));
    for (std::int64_t frame = 1; frame < count; ++frame) {
      (*feed)->Advance(1.0f / 30);
      (*feed)->TakeNewer(edition, last);
    }
    const std::size_t middle = 4 * (static_cast<std::size_t>(first.height / 2) * first.width + first.width / 2);
    EXPECT_GT(first.rgba[middle] + first.rgba[middle + 1] + first.rgba[middle + 2], 150) << name << ": not dark";
    ASSERT_EQ(last.rgba.size(), first.rgba.size()) << name;
    EXPECT_NE(last.rgba, first.rgba) << name << ": the last picture is the pet as it stands at the end";
  }
}

/// The box on the screen around every vertex of the pet as it stands now, none when it lies behind the view.
std::optional<engine::Rect> Silhouette(const engine::Node& pet) {
  const engine::Camera& eye = *engine::Camera::Main();
  std::optional<engine::Rect> box;
  for (const auto& body : pet.GetAllInChildren<engine::SkinnedMeshRenderer>()) {
    if (!body->IsEnabled()) continue;
    for (const Vec3& vertex : body->PosedPositions()) {
      const Vec3 at = eye.WorldToScreenPoint(vertex);
      if (at.z <= 0) continue;
      const engine::Vec2 point(at);
      box = box ? engine::Rect{glm::min(box->min, point), glm::max(box->max, point)} : engine::Rect{point, point};
    }
  }
  return box;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Vec2 shared = engine::Intersection(a, b).Size();
  return shared.x > 0 && shared.y > 0;
}

std::string Shown(const engine::Rect& rect) {
  return std::to_string(int(rect.min.x)) + "," + std::to_string(int(rect.min.y)) + " to " +
         std::to_string(int(rect.max.x)) + "," + std::to_string(int(rect.max.y));
}

/// What is drawn of a sign, and what it must keep clear of besides the pet: the controls on the screen.
struct Drawn {
  explicit Drawn(const char* path) {
    const engine::Node& sign = *engine::Scenes::Find(path);
    for (const engine::Element& element : engine::Interface::Elements()) {
      const engine::Rect bounds = element.VisibleBounds();
      if (bounds.Size().x <= 0 || bounds.Size().y <= 0) continue;
      bool inSign = false;
      for (const engine::Node* above = &element.graphic->GetNode(); above; above = above->Parent()) {
        inSign = inSign || above == &sign;
      }
      if (inSign) {
        shown = shown ? engine::Rect{glm::min(shown->min, bounds.min), glm::max(shown->max, bounds.max)} : bounds;
      } else if (element.graphic->GetNode().Get<engine::Control>() && element.interactable) {
        controls.push_back(bounds);
      }
    }
  }

  std::optional<engine::Rect> shown;
  std::vector<engine::Rect> controls;
};

// The pet stands where the middle of the view meets the floor, from the nearest spot that the mode offers to the far
// side of the room, and the player may turn the view after, until it stands low, high or to a side of the screen.
TEST_F(ARStage, TheCountDownAndTheWaveKeepClearOfThePetWhereverItStands) {
  const support::TemporaryData room;
  engine::Microphone::HearFile(room.Folder() + "/quiet.wav");  // A quiet room, in which the pet listens on.
  FindTheFloor();
  const struct {
    float pitch;  ///< Degrees down from the view's start, to the spot where the pet is set down.
    engine::Vec2 turnAfter;
  } placements[] = {
      {0, {0, 0}},   {-4, {0, 0}},   {13, {0, 0}},  {28, {0, 0}}, {37, {0, 0}},    {37, {0, 12}},
      {37, {18, 0}}, {28, {-18, 6}}, {0, {0, -14}}, {0, {0, 10}}, {13, {14, -10}},
  };
  for (const auto& [pitch, turnAfter] : placements) {
    const std::string where = "set down " + std::to_string(pitch) + " degrees down, then turned " +
                              std::to_string(turnAfter.x) + "," + std::to_string(turnAfter.y);
    engine::ARTracking::Turn(0, pitch);
    _player.Wait(0.3);
    _player.Tap("@ArPet_GoOut");
    SkipHowToPlay();
    _player.Until("/ARAsset/Select/Dock/Look", 5);
    engine::ARTracking::Turn(turnAfter.x, turnAfter.y);
    _player.Wait(0.3);

    _player.Tap("@ArPet_Voice");
    for (const char* sign : {"CountDown", "Wave"}) {
      _player.Until(("/" + std::string(sign)).c_str(), 5);
      _player.Wait(0.1);
      const std::optional<engine::Rect> pet = Silhouette(Pet());
      const Drawn drawn(sign);
      ASSERT_TRUE(drawn.shown) << sign << ", " << where;
      if (pet) {
        EXPECT_FALSE(Overlap(*drawn.shown, *pet))
            << sign << " at " << Shown(*drawn.shown) << " over the pet at " << Shown(*pet) << ", " << where;
      }
      for (const engine::Rect& control : drawn.controls) {
        EXPECT_FALSE(Overlap(*drawn.shown, control))
            << sign << " at " << Shown(*drawn.shown) << " over a control at " << Shown(control) << ", " << where;
      }
    }
    _player.Tap("@ArPet_Voice");  // Listens no more.
    _player.Wait(1);
    engine::ARTracking::Turn(-turnAfter.x, -turnAfter.y - pitch);
    _player.Tap("/Select/Dock/Move");
    _player.Until("@ArPet_FloorFound", 5);
  }
  engine::Microphone::HearFile({});
}

TEST_F(ARMode, AfterAStandingTrickThePetTurnsBackToThePlayer) {
  Pet().SetRotation(engine::Euler(0, 180, 0) * Pet().Rotation());
  _player.Tap("@ArPet_Voice");
  _player.Until("/CountDown/One", 5);
  _player.Wait(1.2);
  EventNotifier::Notify(Event::Voice_OnActionMatch, EActions::Stand_SpinLeft);  // As the recogniser does.
  _player.Wait(14);
  const engine::Vec3 toPlayer = engine::Flat(engine::Scenes::Find("ARPlayer")->Position() - Pet().Position());
  EXPECT_LT(engine::Angle(engine::Flat(Pet().Rotation() * engine::kForward), toPlayer), 25.0f);
}

TEST_F(ARMode, APhotoWaitsForARunningVideoWhichCanStillBeStopped) {
  _player.Tap("@CameraMode_Video");
  _player.Tap("/Record");
  _player.Until("@Dialog_OK");
  _player.Tap("@Dialog_OK");
  _player.Wait(1);
  _player.Tap("@CameraMode_Photo");
  _player.Wait(0.7);
  _player.Tap("/TakePhoto");
  _player.Wait(1);
  EXPECT_FALSE(_player.Sees("@ArPet_SaveDescription"));
  _player.Tap("@CameraMode_Video");
  _player.Wait(0.7);
  _player.Tap("/Record");
  _player.Until("@ArPet_SaveDescription", 5);
}

TEST_F(ARMode, TheDaysTricksAreSpentOneAPressAndThenRefusedWithoutSpending) {
  const int count = Mochi().ARactionCount;
  ASSERT_GT(count, 0);
  for (int left = count - 1; left >= 0; --left) {
    _player.Tap("/Select/Dock/Trick");
    _player.Wait(0.2);
    EXPECT_EQ(Mochi().ARactionCount, left);
    _player.Wait(5.5);
  }
  _player.Until("/Select/Dock/NoTrick", 1);
  _player.Tap("/Select/Dock/NoTrick");
  _player.Until("@ARPet_RandomAction_Miss", 2);
  EXPECT_EQ(Mochi().ARactionCount, 0);
}

TEST_F(ARMode, AnOwnedTrainingWithoutARowOfTheTableIsLeftOut) {
  const std::vector<EActions> given = ARRecordingController::BuildActionList();
  ASSERT_FALSE(given.empty());
  constexpr int kNoSuchItem = 999;
  UserData::SetTrainingData({kNoSuchItem, 1});
  EXPECT_EQ(ARRecordingController::BuildActionList(), given);
}

}  // namespace
}  // namespace game
