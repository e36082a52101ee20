/*
 * Runs an animator on a small body, neck, head and tail hierarchy and checks which states it
 * passes through and what its clips do to the nodes. Most tests load a graph written as JSON, with
 * clips made in code or within the graph, then set parameters or call Play, and let frames run
 * before looking. Parameters and layer weights act at the next evaluation, so a check made before
 * a frame has run still sees the old state. The last two tests need no scene: they check which
 * graph files are refused and that clips survive being encoded and decoded.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animation_assets.h"
#include "engine/animation/clip_file.h"
#include "engine/animation/graph_reader.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace engine {
namespace {

using support::RunFrames;
using support::RunSeconds;
using testing::ElementsAre;
using testing::HasSubstr;

// A component whose fields are declared by name, so that key frames can reach them as
// "Glow.strength" and "Glow.color.a".
class Glow final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("strength", strength);
    fields("color", color);
  }

  float strength = 0;
  Color color = kWhite;
};

// Has no bones, so it gives its state a length without moving anything.
Clip Still(std::string name, float length = 1) { return {.name = std::move(name), .length = length}; }

// With a single position key, the pose is the same at every time in the clip, which lets the
// blending test expect exact numbers.
Clip Holding(std::string name, std::string bone, Vec3 position) {
  return {.name = std::move(name), .length = 1, .bones = {{.bone = std::move(bone), .positions = {position}}}};
}

class AnimatorTest : public testing::Test {
 protected:
  void TearDown() override { ShutDown(); }

  void Load(std::string_view graph, std::vector<Clip> clips = {}) {
    animator.SetGraph(std::make_shared<AnimatorGraph>(*graph::ReadGraph(*Json::Parse(graph))),
                      std::make_shared<ClipSet>(std::move(clips)));
  }

  std::string_view Current(int layer = 0) const { return animator.GetCurrentStateInfo(layer).name; }

  /// The states that are current in turn over some seconds.
  std::vector<std::string_view> StatesOver(float seconds) {
    std::vector<std::string_view> states{Current()};
    // Looks once per frame and keeps only changes, so a state that lasts many frames is listed
    // once and a return to an earlier state is listed again.
    for (float time = 0; time < seconds; time += Time::kFrameSeconds) {
      RunFrames(1);
      if (Current() != states.back()) states.push_back(Current());
    }
    return states;
  }

  // The order of these declarations matters, as each node is created with the address of its
  // parent. The animator sits on the body, so track paths start below it, as in "Neck/Head".
  Node& body = Node::Create("Body");
  Node& neck = Node::Create("Neck", &body);
  Node& head = Node::Create("Head", &neck);
  Node& tail = Node::Create("Tail", &body);
  Animator& animator = body.Add<Animator>();
};

// A trigger with a route names a destination, and the roads and nexts lead there. From Idle,
// "ToSit" takes the road to SitDown, whose next is Sit. From Sit, "Shake" has to pass StandUp and
// Idle first.
constexpr std::string_view kPostures = R"({
  "triggers": ["ToSit", "ToIdle", "Shake", "Unused"], "fade": 0.1,
  "routes": {"ToSit": "Sit", "ToIdle": "Idle", "Shake": "Shake"},
  "states": {
    "Idle": {"roads": ["SitDown", "Shake"]}, "Shake": {"next": "Idle"},
    "SitDown": {"next": "Sit"}, "Sit": {"roads": ["StandUp"]}, "StandUp": {"next": "Idle"}}})";

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionConsumesIt) {
  Load(kPostures, {Still("SitDown")});
  for (const char* trigger : {"Unused", "ToSit", "NoSuchParameter"}) animator.SetTrigger(trigger);
  EXPECT_FALSE(animator.IsInTransition()) << "states change only at an evaluation";
  RunFrames(1);
  EXPECT_TRUE(animator.IsInTransition());
  // During a fade the state being left is still the current one, and the state being entered is
  // the next one.
  EXPECT_EQ(Current(), "Idle");
  EXPECT_TRUE(animator.GetNextStateInfo().IsName("Base Layer.SitDown"));
  EXPECT_FALSE(animator.GetBool("ToSit"));
  // No route or transition uses this trigger, so it stays set, while the name that the graph lacks
  // was ignored rather than added.
  EXPECT_TRUE(animator.GetBool("Unused"));
  EXPECT_FALSE(animator.GetBool("NoSuchParameter"));
}

TEST_F(AnimatorTest, AGestureThatIsTriggeredEveryFrameShowsItsReturnForOneFrame) {
  Load(kPostures, {Still("Shake", 0.5f)});
  int frames = 0;
  do {
    animator.SetTrigger("Shake");
    // The condition comes after the frame because the animator starts in Idle, where it would hold
    // at once. 0.5 s of shaking and a fade of 0.1 s make 36 frames at 60 a second, and the
    // trigger, set again each time, must not hide the return to Idle.
    RunFrames(1);
  } while (++frames < 100 && (animator.IsInTransition() || Current() != "Idle"));
  EXPECT_NEAR(frames, 37, 2) << "half a second of shaking and one fade back";
}

TEST_F(AnimatorTest, OneTriggerFollowsItsRouteThroughEveryPostureOnTheWay) {
  Load(kPostures, {Still("SitDown"), Still("StandUp"), Still("Shake")});
  animator.SetTrigger("ToSit");
  EXPECT_THAT(StatesOver(3), ElementsAre("Idle", "SitDown", "Sit"));
  animator.SetTrigger("Shake");
  // The single trigger has to outlast StandUp and Idle, and is used up by Shake. Otherwise the
  // list would go on with a second Shake.
  EXPECT_THAT(StatesOver(6), ElementsAre("Sit", "StandUp", "Idle", "Shake", "Idle"));
}

TEST_F(AnimatorTest, CutsComeOnePerEvaluationInAuthoredOrderAndDoNotRestartTheirState) {
  // Without a "fade" these transitions are cuts, done within one evaluation. B is set first but A
  // is listed first, so A wins the first frame and B, still set, gets the second.
  Load(R"({"triggers": ["A", "B"], "states": {"Start": {}, "A": {}, "B": {}},
           "transitions": [{"from": "*", "to": "A", "when": "A"}, {"from": "*", "to": "B", "when": "B"}]})",
       {Still("B")});
  animator.SetTrigger("B");
  animator.SetTrigger("A");
  RunFrames(1);
  EXPECT_EQ(Current(), "A");
  RunFrames(1);
  for (int frame = 0; frame < 90; ++frame) {
    animator.SetTrigger("B");
    RunFrames(1);
  }
  EXPECT_EQ(Current(), "B");
  // 90 frames are 1.5 s of a clip that lasts 1 s, so the time runs on past 1. Had the repeated
  // trigger re-entered B, it would be back near 0.
  EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 1.5f, 1e-3f);
}

TEST_F(AnimatorTest, EveryLayerSeesATriggerBeforeItIsConsumed) {
  constexpr std::string_view kLayer = R"("states": {"Up": {"transitions": {"to": "Down", "when": "Go"}}, "Down": {}})";
  // Doubled braces come out as single ones, and both layers get the same states. If the first
  // layer used up "Go" as it moved, Eyes would still be in Up.
  Load(Format(R"({{"triggers": ["Go"], "layers": [{{{0}}}, {{"name": "Eyes", {0}}}]}})", kLayer));
  animator.SetTrigger("Go");
  RunFrames(1);
  EXPECT_EQ(Current(0), "Down");
  EXPECT_EQ(Current(animator.GetLayerIndex("Eyes")), "Down");
}

TEST_F(AnimatorTest, DisablingPausesWhileReactivationStartsAgain) {
  Load(R"({"bools": ["In"], "clips": {"Rise": {"tracks": {"Neck/Head:position.y": [[0, 0], [1, 1]]}}},
           "states": {"Low": {"transitions": {"to": "Rise", "when": "In"}}, "Rise": {}}})");
  animator.Play("Rise", 0, 0.5f);
  RunFrames(1);
  // The track's height equals the clip's time, so the first frame after Play shows the very time
  // that was asked for.
  EXPECT_FLOAT_EQ(head.LocalPosition().y, 0.5f);

  animator.SetEnabled(false);
  head.SetLocalPosition({0, 9, 0});
  RunFrames(5);
  // A disabled animator writes nothing, so the height set by hand stays.
  EXPECT_EQ(head.LocalPosition().y, 9);
  animator.SetEnabled(true);
  EXPECT_EQ(Current(), "Rise");

  animator.SetBool("In", true);
  body.SetActive(false);
  body.SetActive(true);
  RunFrames(1);
  // Reactivation resets the parameters as well as the state. Had "In" stayed true, this evaluation
  // would have cut from Low to Rise.
  EXPECT_EQ(Current(), "Low");
}

TEST_F(AnimatorTest, KeyFramesDriveTransformsActivityAndDeclaredFields) {
  const Glow& glow = head.Add<Glow>();
  tail.SetLocalPosition({1, 2, 3});
  // "+position.y" adds to where the tail stood, and "Step" holds the old value until its key. The
  // last two tracks name a missing node and a component that the tail lacks, and must not disturb
  // the others.
  Load(R"({"states": {"Play": {}}, "clips": {"Play": {"tracks": {
    "Neck/Head:Glow.strength": [[0, 0], [1, 8, "In"]], "Neck/Head:Glow.color.a": [[0, 1], [1, 0]],
    "Tail:+position.y": [[0, 0], [1, 10]], "Tail:active": [[0, true], [0.75, false, "Step"]],
    "Missing:scale": 2, "Tail:Glow.strength": 1}}}})");
  RunSeconds(0.5f);
  // "In" eases by the cube: 8 * 0.5^3 = 1 at half time. The tail's height is 2 + 5 = 7.
  EXPECT_NEAR(glow.strength, 1, 1e-4f);
  EXPECT_NEAR(glm::distance(glow.color, Color(1, 1, 1, 0.5f)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(tail.LocalPosition(), Vec3(1, 7, 3)), 0, 1e-4f);
  EXPECT_TRUE(tail.IsActive());
  RunSeconds(5);
  EXPECT_EQ(glow.strength, 8);
  EXPECT_FALSE(tail.IsActive());
}

TEST_F(AnimatorTest, LayersBlendOverrideAndAddWithinTheirMasks) {
  Clip lift = Holding("Lift", "Head", {0, 8, 0});
  lift.bones.push_back({.bone = "Tail", .positions = {{0, 8, 0}}});
  // Rows of the grid follow y and columns follow x, so Right is at (1, 0) and Far at (1, 1). An
  // empty cell stands for the rest pose.
  Load(R"({"floats": ["X", "Y"], "layers": [
    {"states": {"Base": {"blend": {"by": ["X", "Y"], "x": [0, 1], "y": [0, 1], "grid": [[null, "Right"], [null, "Far"]]}}}},
    {"name": "Look", "weight": 0, "mask": ["Neck"], "states": {"Lift": {}}},
    {"name": "Extra", "weight": 0, "additive": true, "states": {"Lift": {}}}]})",
       {Holding("Right", "Head", {4, 0, 0}), Holding("Far", "Head", {4, 0, 4}), lift});
  const struct {
    float x, y, look, extra;
    Vec3 head;
    float tailHeight;
  } cases[] = {{0.5f, 0.5f, 0, 0, {2, 0, 1}, 0},
               {7, -7, 0, 0, {4, 0, 0}, 0},
               {1, 0, 0.25f, 0, {3, 2, 0}, 0},
               {1, 0, 0, 0.5f, {4, 4, 0}, 4}};
  for (const auto& each : cases) {
    animator.SetFloat("X", each.x);
    animator.SetFloat("Y", each.y);
    animator.SetLayerWeight(1, each.look);
    animator.SetLayerWeight(2, each.extra);
    RunFrames(1);
    EXPECT_EQ(head.LocalPosition(), each.head) << &each - cases;
    EXPECT_EQ(tail.LocalPosition().y, each.tailHeight) << &each - cases;
  }
}

TEST_F(AnimatorTest, RotationsBlendTheShortWayEvenUpsideDown) {
  const auto rolled = [](std::string name, float roll) {
    return Clip{.name = std::move(name), .length = 1, .bones = {{.bone = "Neck", .rotations = {Euler(0, 0, roll)}}}};
  };
  Load(R"({"floats": {"X": 0.5}, "states": {"Roll": {"blend": {"by": "X", "points": [[0, "A"], [1, "B"]]}}}})",
       {rolled("A", 170), rolled("B", -170)});
  RunFrames(1);
  // Halfway from 170 to -170 the short way is 180, upside down. The long way would pass 0 and
  // leave the neck upright.
  EXPECT_NEAR(neck.Up().y, -1, 1e-4f);
}

TEST_F(AnimatorTest, RootMotionIsScaledBySizeAndSpeedAndCarriesOnAcrossLoops) {
  // Each cycle is a quarter of a circle of radius 1, to the right and upward.
  Clip arc{.name = "Arc", .length = 0.77f, .loop = true};
  for (int degrees = 0; degrees <= 90; ++degrees) {
    const float angle = degrees * kDegToRad;
    arc.root.push_back({{1 - std::cos(angle), degrees / 90.0f, std::sin(angle)}, static_cast<float>(degrees)});
  }
  Load(R"({"states": {"Arc": {}}})", {arc});
  body.SetLocalScale(Vec3(2));
  // A clip of 0.77 s at speed 0.77 takes one second a cycle, so two seconds are two cycles.
  animator.SetSpeed(0.77f);
  RunSeconds(2);
  // At size 2 the first cycle moves by (2, 2, 2) and turns by 90 degrees. The second makes the
  // same move in the turned frame, (2, 2, -2), which adds up to (4, 4, 0).
  EXPECT_NEAR(glm::distance(body.Position(), Vec3(4, 4, 0)), 0, 0.005f);
  EXPECT_NEAR(body.EulerAngles().y, 180, 0.05f);
}

TEST_F(AnimatorTest, EachPlayPassesEachEventOnce) {
  std::vector<std::string> heard;
  animator.onClipEvent.Add(Unowned([&](const ClipEvent& event) { heard.push_back(event.function); }));
  Load(R"({"clips": {"Loop": {"length": 1, "loop": true, "events": [[0, "First"], [0.999, "Last"]]},
                     "Once": {"length": 1, "events": [[0, "Start"], [1, "End"]]}},
           "states": {"Loop": {}, "Once": {"enteredByCode": true}}})");
  RunSeconds(1.5f);
  // "Last" at 0.999 and the second "First" at 1 fall within the same frame, so their order is left
  // open.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("First", "Last", "First"));
  heard.clear();
  animator.Play("Once");
  RunSeconds(3);
  // The event at the very end of a clip that does not loop is still passed, and holding there does
  // not repeat it.
  EXPECT_THAT(heard, ElementsAre("Start", "End"));
}

TEST(AnimatorGraph, BadFilesAreRefusedByFieldAndName) {
  // Each graph is paired with a part of the message it must give. A way out does not make a state
  // reachable, and neither does a route that names it: something has to lead in.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"states": {"A": {}, "Island": {"next": "A"}}})", "\"Island\" cannot be reached"},
      {R"({"triggers": ["T"], "routes": {"T": "B"}, "states": {"A": {}, "B": {}}})", "\"B\" cannot be reached"},
      {R"({"states": {"A": {"next": "Nowhere"}}})", "no state \"Nowhere\""},
      {R"({"states": {"A": {"transitions": {"to": "A", "when": "Sped > 1"}}}})", "no parameter \"Sped\""},
      {R"({"states": {"A": {"nxet": "A"}}})", "nxet"},
      {R"({"floats": ["X"], "states": {"A": {"blend": {"by": "X", "points": [[1, "a"], [0, "b"]]}}}})", "rising"},
      {R"({"states": {"A": {}}, "clips": {"A": {"tracks": {"alpha": 1}}}})", "name a component"},
      {R"({"states": {}})", "at least one state"}};
  for (const auto& [file, complaint] : cases)
    EXPECT_THAT(graph::ReadGraph(*Json::Parse(file)).Message(), HasSubstr(complaint));
}

TEST(ClipFile, ClipsComeBackAsTheyWereWrittenAndDamageIsAnError) {
  const Clip clip{.name = "Hop",
                  .length = 0.5f,
                  .loop = true,
                  .bones = {{"Head", {{1, 2, 3}, {1, 2, 3}}, {Euler(10, 20, 30), Euler(0, -90, 0)}, {{1, 2, 1}}}},
                  .root = {{}, {{0.1f, 0.2f, 0.3f}, 400}},
                  .events = {{0.25f, "Voice", "Shout", "Throat"}}};
  Bytes file = EncodeClips(std::vector{Still("Empty"), clip});
  const Clip read = DecodeClips(file)->at(1);
  EXPECT_EQ(std::tie(read.name, read.length, read.loop), std::tie(clip.name, clip.length, clip.loop));
  // Two equal position keys come back as one, since the bone never moves.
  EXPECT_THAT(read.bones.at(0).positions, ElementsAre(Vec3(1, 2, 3)));
  EXPECT_EQ(read.bones[0].scales, clip.bones[0].scales);
  EXPECT_LT(Angle(read.bones[0].rotations.at(0), Euler(10, 20, 30)), 0.1f);
  EXPECT_EQ(read.root.at(1).position, clip.root[1].position);
  // The yaw is kept as a running total, not wrapped to 40.
  EXPECT_EQ(read.root[1].yaw, 400);
  EXPECT_EQ(read.events.at(0).receiver, "Throat");

  file.resize(file.size() - 8);
  EXPECT_FALSE(DecodeClips(file));
}

}  // namespace
}  // namespace engine
