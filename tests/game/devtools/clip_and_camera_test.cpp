/*
 * Checks the clip player, the voice lookup, the camera blend and the screenshot component. Each is
 * driven by running frames or seconds, and its effect is read from a node, a time or a pixel.
 * Tolerances are wide where a value depends on the frame step, and narrow where the component must
 * have come to rest. Only the screenshot test draws, so only it opens the graphics.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_assets.h"
#include "engine/animation/graph_reader.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/json.h"
#include "engine/render/graphics_context.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/devtools/camera/virtual_camera_blend.h"
#include "game/devtools/clip/animal_voice_test.h"
#include "game/devtools/clip/clip_animation.h"
#include "game/devtools/widgets/camera_screen_shot.h"
#include "support/frames.h"

namespace game::devtools {
namespace {

using support::RunFrames;
using support::RunSeconds;

class ClipAnimationTest : public testing::Test {
 protected:
  void SetUp() override {
    // The tail swings from z 0 to z 1 in the one-second clip "Wag", beside a graph that would idle instead.
    engine::Clip wag{.name = "Wag", .length = 1, .bones = {{.bone = "Tail", .positions = {{0, 0, 0}, {0, 0, 1}}}}};
    animator.SetGraph(std::make_shared<engine::AnimatorGraph>(
                          *engine::graph::ReadGraph(*engine::Json::Parse(R"({"states": {"Idle": {}}})"))),
                      std::make_shared<engine::ClipSet>(std::vector<engine::Clip>{std::move(wag)}));
    clip.SetAnimator(animator);
    clip.SetClip("Wag");
  }
  void TearDown() override { engine::ShutDown(); }

  engine::Node& body = engine::Node::Create("Body");
  engine::Node& tail = engine::Node::Create("Tail", &body);
  engine::Animator& animator = body.Add<engine::Animator>();
  ClipAnimation& clip = body.Add<ClipAnimation>();
};

TEST_F(ClipAnimationTest, AClipThatDoesNotLoopStopsOnItsLastFrame) {
  clip.Play();
  RunSeconds(0.5f);
  EXPECT_NEAR(clip.Time(), 0.5f, 0.05f);
  // Loose on purpose: it only shows that the pose moves with the time.
  EXPECT_GT(tail.LocalPosition().z, 0.3f);
  RunSeconds(1);
  // Playback has run 1.5 seconds by now, so the time is held at the clip's length. One more second
  // must change neither the time nor the pose.
  EXPECT_EQ(clip.TimeText(), "1.000");
  EXPECT_NEAR(tail.LocalPosition().z, 1, 1e-3);
  RunSeconds(1);
  EXPECT_EQ(clip.TimeText(), "1.000");
  EXPECT_NEAR(tail.LocalPosition().z, 1, 1e-3);
}

TEST_F(ClipAnimationTest, ALoopingClipsTimeRisesPastItsLengthWhileItsPoseStaysOnTheLastFrame) {
  clip.SetLoop(true);
  clip.Play();
  RunSeconds(1.5f);
  // With looping on, the time is not held at 1 and does not wrap to 0.5, while the tail stays at z
  // 1.
  EXPECT_NEAR(clip.Time(), 1.5f, 0.05f);
  EXPECT_NEAR(tail.LocalPosition().z, 1, 1e-3);
  // A clip that the animator lacks leaves it as it was.
  clip.SetClip("Jump");
  clip.Play();
  RunSeconds(0.5f);
  // The 1.5 seconds already played plus 0.5 more: the failed change of clip neither restarts the
  // time nor stops it.
  EXPECT_NEAR(clip.Time(), 2, 0.05f);
}

TEST(AnimalVoiceTest, TheFirstEntryOfTheExactNameAnswers) {
  const std::vector<float> silence(80, 0.f);
  // The two clips have the same silent samples but are separate objects, so comparing pointers
  // tells which entry answered. The name "bark" appears twice, and the first entry must win.
  const auto bark = engine::AudioClip::FromSamples(silence, 1, 8000);
  const auto yap = engine::AudioClip::FromSamples(silence, 1, 8000);
  AnimalVoiceTest voices;
  voices.SetParamList({{"bark", bark}, {"bark", yap}, {"yap", yap}});
  EXPECT_EQ(voices.GetAudioClip("bark"), bark);
  EXPECT_EQ(voices.GetAudioClip("yap"), yap);
  EXPECT_EQ(voices.GetAudioClip("Bark"), nullptr);
  EXPECT_EQ(voices.GetAudioClip(""), nullptr);
}

class VirtualCameraBlendTest : public testing::Test {
 protected:
  void TearDown() override { engine::ShutDown(); }

  engine::Node& camera = engine::Node::Create("Camera");
  VirtualCameraBlend& blend = camera.Add<VirtualCameraBlend>();
};

TEST_F(VirtualCameraBlendTest, TheCameraFollowsAGlideAndBlendsAcrossACut) {
  engine::Node& shot = blend.Shot();
  for (int frame = 1; frame <= 30; ++frame) {
    // Steps of 0.01 a frame count as a glide: the camera must take each position within the same
    // frame, with no lag and no cut.
    shot.SetPosition({0, 0, 0.01f * frame});
    RunFrames(1);
    ASSERT_NEAR(camera.Position().z, 0.01f * frame, 1e-5f) << frame;
  }
  EXPECT_EQ(blend.Cuts(), 0);

  // A jump of about 4 units in one frame counts as a cut. The camera must still be near its old
  // place after that frame, not at the new shot.
  shot.SetPosition({4, 0, 0});
  RunFrames(1);
  EXPECT_EQ(blend.Cuts(), 1);
  EXPECT_GT(blend.Blending(), 0);
  EXPECT_LT(camera.Position().x, 0.5f);
  // Half way through the blend the camera should be around x 2, so anything between 1 and 3 is
  // accepted, whatever the easing.
  RunSeconds(blend.blendTime / 2);
  EXPECT_GT(camera.Position().x, 1);
  EXPECT_LT(camera.Position().x, 3);
  // With the half already run this makes one and a half blend times, so the blend has surely
  // ended.
  RunSeconds(blend.blendTime);
  EXPECT_NEAR(camera.Position().x, 4, 1e-4f);
  EXPECT_EQ(blend.Blending(), 0);
}

TEST(CameraScreenShot, TheCaughtFrameReachesTheScreenAsWellAndOnlyTheLastCallbackHearsOfIt) {
  ASSERT_TRUE(engine::OpenGraphics());
  auto& camera = engine::Node::Create("Camera").Add<engine::Camera>();
  camera.background = {0.2f, 0.6f, 0.4f, 1};
  auto& capture = camera.GetNode().Add<CameraScreenShot>();
  RunFrames(1);
  std::shared_ptr<engine::Texture> first, second;
  capture.toScreenshot(engine::Unowned([&](std::shared_ptr<engine::Texture> taken) { first = std::move(taken); }));
  // Asked for before a frame is drawn, so this request replaces the first one, whose callback must
  // then never run.
  capture.toScreenshot(engine::Unowned([&](std::shared_ptr<engine::Texture> taken) { second = std::move(taken); }));

  // The frame is drawn into a target of 90 by 160, so that its pixels can be read; (45, 80) is its
  // centre.
  engine::RenderTexture screen(90, 160);
  engine::DrawFrame(screen);
  const engine::Image shown = screen.ReadPixels();
  EXPECT_NE(shown.At(45, 80), engine::Pixel::From({0, 0, 0, 1})) << "the screen shows the frame of the capture";
  // The background has more green (0.6) than red (0.2), so this shows the camera's own colour and
  // not just any picture.
  EXPECT_GT(shown.At(45, 80).g, shown.At(45, 80).r);
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Edit().At(45, 80), shown.At(45, 80));
  // One frame uses the request up, so the next frame would not be caught.
  EXPECT_FALSE(capture.IsDue());
  engine::ShutDown();
}

}  // namespace
}  // namespace game::devtools
