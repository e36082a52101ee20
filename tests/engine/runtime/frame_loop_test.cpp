/*
 * Plays and draws frames of chosen lengths and compares the world steps, game time and lost time
 * that come of them. The clock and the counters are global and run on from test to test, so totals
 * are checked as differences from a reading taken first. The last test counts which cameras draw
 * beneath covers of differing opacity and extent.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "support/text_bundle.h"

namespace engine {
namespace {

TEST(PlayFrame, TheWorldStepsSixtyTimesAGameSecondHoweverFewFramesAreDrawn) {
  // At 20 frames a second each spans three steps, but at 25 it spans 2.4, so the number of steps
  // has to vary from frame to frame. What is left over carries on, hence the tolerance of one
  // step.
  for (const int rate : {20, 25, 30, 60}) {
    SCOPED_TRACE(rate);
    const std::int64_t before = Time::Frame();
    const double start = Time::Now();
    for (int frame = 0; frame < 2 * rate; ++frame) {
      PlayFrame(1.0f / static_cast<float>(rate));
      EXPECT_EQ(Time::Delta(), Time::kFrameSeconds);
    }
    EXPECT_NEAR(Time::Frame() - before, 120, 1);
    EXPECT_NEAR(Time::Now() - start, 2.0, Time::kFrameSeconds);
  }
}

TEST(PlayFrame, FramesThatComeALittleEarlyOrLateAtSixtyTakeOneStepEach) {
  for (const float jitter : {0.0f, 0.0004f, -0.0004f, 0.003f}) {
    for (int frame = 0; frame < 30; ++frame) {
      const std::int64_t before = Time::Frame();
      // At the widest jitter, frames of about 19.7 and 13.7 ms alternate, yet neither may give two
      // steps or none.
      PlayFrame(Time::kFrameSeconds + (frame % 2 == 0 ? jitter : -jitter));
      EXPECT_EQ(Time::Frame() - before, 1) << jitter;
    }
  }
}

TEST(PlayFrame, AHitchOfSecondsCountsAsAThirdOfASecondAndTheRestIsLost) {
  const double start = Time::Now();
  const double lost = SecondsLost();
  PlayFrame(5);
  EXPECT_NEAR(Time::Now() - start, Time::kLongestFrame, Time::kFrameSeconds);
  EXPECT_NEAR(SecondsLost() - lost, 5 - Time::kLongestFrame, 1e-6);
  const std::int64_t played = PlayedFrames();
  // Long, but under the limit, so it is made up in steps and still counts as one played frame.
  PlayFrame(0.3f);
  EXPECT_EQ(PlayedFrames(), played + 1);
  EXPECT_NEAR(SecondsLost() - lost, 5 - Time::kLongestFrame, 1e-6)
      << "a slow frame that the world catches up loses nothing";
}

TEST(DrawFrame, AnInterfaceThatHidesTheWholeScreenLeavesTheCamerasBeneathItUndrawn) {
  // Covers of other opacities and extents, and whether each hides the screen.
  const std::pair<const char*, bool> covers[] = {
      {R"({"rect": {}, "SpriteImage": {"color": "#FFF7E8"}})", true},
      {R"({"rect": {}, "CanvasGroup": {"alpha": 0.6}, "SpriteImage": {"color": "#FFF7E8"}})", false},
      {R"({"rect": {}, "SpriteImage": {"color": "#FFF7E880"}})", false},
      {R"({"rect": {"top": 40}, "SpriteImage": {"color": "#FFF7E8"}})", false},
  };
  for (const auto& [cover, hides] : covers) {
    SCOPED_TRACE(cover);
    int onScreen = 0, intoPicture = 0;
    Camera& scene = Node::Create("Scene").Add<Camera>();
    Camera& picture = Node::Create("Picture").Add<Camera>();
    picture.target = std::make_shared<RenderTexture>(16, 16);
    scene.onDrawn.Add(Unowned([&](RenderTexture&) { ++onScreen; }));
    picture.onDrawn.Add(Unowned([&](RenderTexture&) { ++intoPicture; }));
    const AssetBundle bundle = support::TextBundle(
        "covers", {{"Cover.template.json", std::string(R"({"rect": {}, "Canvas": {}, "children": [)") + cover + "]}"}});
    Node& screen = Instantiate(**bundle.Load<Template>("Cover"));
    StepFrame();
    RenderTexture frame(32, 32);
    DrawFrame(frame);
    EXPECT_EQ(onScreen, hides ? 0 : 1);
    EXPECT_EQ(intoPicture, 1);
    // Gone before the next round: an opaque cover left standing would hide the next scene camera
    // too, and the listeners refer to counters that end with this round.
    DestroyImmediate(screen);
    DestroyImmediate(scene.GetNode());
    DestroyImmediate(picture.GetNode());
  }
}

}  // namespace
}  // namespace engine
