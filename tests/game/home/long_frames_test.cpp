#include "engine/render/camera.h"
#include "engine/runtime/frame_loop.h"
#include "engine/ui/rect_transform.h"
#include "game/content/master/master.h"
#include "game/home/home_stage.h"

namespace game {
namespace {

struct LongFrame {
  float seconds;
  // The frames until a motion of half a second has come to rest, from the tap that starts it.
  int slide;
  int glide;
};

void PrintTo(const LongFrame& frame, std::ostream* out) { *out << frame.seconds << " s"; }

/// A machine that draws slowly: the room's motions keep the wall clock's pace up to frames of a third of a second, and
/// take that long a frame beyond.
class LongFrames : public HomeStage, public testing::WithParamInterface<LongFrame> {
 protected:
  LongFrames() {
    OpenEveryShop();
    SceneManagement::LoadRoomScene({});
    ReadTheNotices("@MainMenu_Top2");
  }

  /// Steps frames of the case's length until `where` stands still, and counts those in which it moved.
  template <class Where>
  int FramesOfMotion(Where where) {
    int frames = 0;
    for (auto last = where(); frames < 100; ++frames) {
      engine::StepFrame(GetParam().seconds);
      const auto now = where();
      if (now == last) break;
      last = now;
    }
    _player.Wait(1);
    return frames;
  }
};

// The shop's picture slides to the middle in half a second.
TEST_P(LongFrames, TheShopsPictureSlidesAtTheWallClocksPace) {
  _player.Tap("@MainMenu_Top2");
  _player.Tap("@MainMenu_FoodShop");
  _player.Wait(0.5);
  if (_player.Sees("@MainMenu_FoodShop")) _player.Tap("@MainMenu_FoodShop");
  _player.Until("/Items/Item0");
  _player.Wait(1);
  const engine::RectTransform& picture = *engine::Scenes::Find("Stage")->Get<engine::RectTransform>();
  const engine::Vec2 home = picture.AnchoredPosition();
  _player.Tap("@Window_Preview");
  EXPECT_EQ(FramesOfMotion([&] { return picture.AnchoredPosition(); }), GetParam().slide);
  EXPECT_NE(picture.AnchoredPosition(), home);
}

// The layout's camera glides to another place in half a second.
TEST_P(LongFrames, TheLayoutsCameraGlidesAtTheWallClocksPace) {
  const int piece = Master::Interior::Map().front().first;
  UserData::SetInteriorData({piece, 1});
  _player.Tap("@MainMenu_Top3");
  _player.Wait(0.5);
  _player.Tap("@MainMenu_Layout");
  _player.Wait(1);
  if (_player.Sees("@MainMenu_Layout")) _player.Tap("@Window_Decide");
  _player.Until("/Places/Place1");
  _player.Wait(1);
  const engine::Node& camera = engine::Camera::Main()->GetNode();
  const engine::Vec3 first = camera.Position();
  _player.Tap("/Places/Place3");
  EXPECT_EQ(FramesOfMotion([&] { return camera.Position(); }), GetParam().glide);
  EXPECT_GT(glm::distance(camera.Position(), first), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Frames, LongFrames,
                         testing::Values(LongFrame{1.0f / 60, 28, 29}, LongFrame{0.125f, 4, 4}, LongFrame{0.25f, 2, 2},
                                         LongFrame{0.5f, 2, 2}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.seconds * 1000)); });

}  // namespace
}  // namespace game
