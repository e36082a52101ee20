/*
 * Plays a small cut scene through a timeline and checks where its tracks leave their nodes. The
 * fixture loads the scene from text and looks up the timeline and the camera. The camera's track
 * finds its target in the scene, while the dog's has none until a test binds one. Play sets the
 * opening pose at once, and later poses and cues come as frames run. A last test checks the
 * messages for timelines that are refused.
 */
#include "engine/animation/timeline.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animation_assets.h"
#include "engine/animation/animator.h"
#include "engine/animation/graph_reader.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "support/text_bundle.h"

namespace engine {
namespace {

using support::RunFrames;
using support::RunSeconds;
using testing::ElementsAre;
using testing::HasSubstr;

/// A camera that a track shows, glides from z 0 to z 4 in two seconds and hides on the way, and a track for a dog that
/// only exists at run time, which walks it a metre forward of where it stands and cuts it to sitting after a second.
constexpr std::string_view kCutScene = R"({"children": [
  {"name": "Camera"},
  {"name": "Director", "Timeline": {"length": 2, "tracks": [
    {"name": "Camera", "target": "Camera", "keys": [
      {"time": 0, "position": [0, 1, 0], "smooth": false}, {"time": 2, "position": [0, 1, 4], "smooth": false}],
     "cues": [{"time": 0, "show": true}, {"time": 1.5, "hide": true}]},
    {"name": "Dog", "relative": true, "keys": [
      {"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 0, 1], "rotation": [0, 90, 0]}],
     "cues": [{"time": 1, "play": "Sit"}]}
  ]}}
]})";

class TimelineTest : public testing::Test {
 protected:
  // Both lookups come after a frame has run with the scene loaded. They may come back empty, which
  // the first test checks before it uses them.
  void SetUp() override {
    Scenes::Load("Cut",
                 *support::TextBundle("b", {{"Cut.scene.json", std::string(kCutScene)}}).Load<SceneLayout>("Cut"),
                 SceneMode::Additive);
    RunFrames(1);
    timeline = Scenes::FindComponent<Timeline>();
    camera = Scenes::Find("Camera");
  }
  void TearDown() override { ShutDown(); }

  // Sit has no transition leading to it, so it has to be marked as entered by code, and only the
  // track's cue can bring the dog there.
  Ref<Node> Dog() {
    Node& dog = Node::Create("Dog");
    dog.SetLocalPose({2, 0, 3}, Euler(0, 180, 0), Vec3(1));
    const Ref<Animator> animator = dog.Add<Animator>();
    animator->SetGraph(
        std::make_shared<AnimatorGraph>(*graph::ReadGraph(*Json::Parse(
            R"({"clips": {"Stand": {}, "Sit": {}}, "states": {"Stand": {}, "Sit": {"enteredByCode": true}}})"))),
        std::make_shared<ClipSet>(std::vector<Clip>{}));
    return dog;
  }

  Ref<Timeline> timeline;
  Ref<Node> camera;
};

TEST_F(TimelineTest, GlidesItsTargetThroughTheKeysAndStopsPlayingAtItsLength) {
  ASSERT_TRUE(timeline && camera);
  EXPECT_THAT(timeline->TrackNames(), ElementsAre("Camera", "Dog"));
  timeline->Play();
  EXPECT_EQ(camera->LocalPosition(), Vec3(0, 1, 0));
  RunSeconds(1);
  EXPECT_TRUE(timeline->IsPlaying());
  // With smoothing off the glide is even, so z is 2 at half time. The tolerance of 0.05 leaves
  // room for one frame, which moves the camera by 4 / 120, about 0.033.
  EXPECT_NEAR(camera->LocalPosition().z, 2, 0.05);
  EXPECT_TRUE(camera->IsActive());
  RunSeconds(1.1f);
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_FALSE(camera->IsActive());
  // Hidden at 1.5 s, when z was 3, the camera still goes on to its last key.
  EXPECT_EQ(camera->LocalPosition(), Vec3(0, 1, 4));
}

TEST_F(TimelineTest, MovesABoundNodeFromWhereItStoodAndCuesItsAnimator) {
  const Ref<Node> dog = Dog();
  EXPECT_TRUE(timeline->Bind("Dog", dog));
  // No track is named "Cat", so nothing is bound.
  EXPECT_FALSE(timeline->Bind("Cat", dog));
  timeline->Play();
  RunSeconds(0.5f);
  EXPECT_TRUE(dog->Get<Animator>()->IsInState("Stand"));
  // In all 1.1 s have passed, just beyond the cue and the last key at 1 s, whose pose is then
  // held.
  RunSeconds(0.6f);
  // A metre along its own forward, which faces -z, and a quarter turn on top of its own rotation.
  EXPECT_NEAR(glm::distance(dog->LocalPosition(), Vec3(2, 0, 2)), 0, 1e-4);
  EXPECT_NEAR(Angle(dog->LocalRotation(), Euler(0, 270, 0)), 0, 0.1);
  EXPECT_TRUE(dog->Get<Animator>()->IsInState("Sit"));
}

TEST_F(TimelineTest, StopLeavesEveryNodeWhereItStandsAndPlayBeginsAgain) {
  timeline->Play();
  RunSeconds(0.5f);
  timeline->Stop();
  const Vec3 stopped = camera->LocalPosition();
  RunSeconds(1);
  EXPECT_FALSE(timeline->IsPlaying());
  EXPECT_EQ(camera->LocalPosition(), stopped);
  timeline->Play();
  EXPECT_TRUE(timeline->IsPlaying());
  // Play starts from the first key, before any frame has run, rather than going on from about z 1
  // where it was stopped.
  EXPECT_EQ(camera->LocalPosition(), Vec3(0, 1, 0));
}

TEST(TimelineFile, IsRefusedWithoutALengthOrWithTracksOutOfOrder) {
  // The length must be above 0, track names must differ, as Bind finds a track by its name, key
  // times must not go back, and a cue must lie within the length.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"Timeline": {"length": 0}})", "above 0"},
      {R"({"Timeline": {"length": 1, "tracks": [{"name": "A"}, {"name": "A"}]}})", "Two tracks"},
      {R"({"Timeline": {"length": 1, "tracks": [{"name": "A", "keys": [{"time": 1}, {"time": 0.5}]}]}})", "order"},
      {R"({"Timeline": {"length": 1, "tracks": [{"name": "A", "cues": [{"time": 2}]}]}})", "outside"},
  };
  for (const auto& [file, problem] : cases) {
    const auto loaded = support::TextBundle("b", {{"T.template.json", std::string(file)}}).Load<Template>("T");
    EXPECT_THAT(loaded.Message(), HasSubstr(problem)) << file;
  }
}

}  // namespace
}  // namespace engine
