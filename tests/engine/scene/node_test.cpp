/*
 * Runs frames over small trees to check the order of component hooks, node lifetimes, searches,
 * templates and scene loading. Witness components append their hooks to one global trace, which is
 * emptied as it is read, so a check sees just what has happened since the last reading. Refs serve
 * as probes of lifetime, turning false once their target is destroyed.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_link.h"
#include "engine/assets/data_asset.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "support/text_bundle.h"

namespace engine {
namespace {

using support::RunFrames;
using testing::HasSubstr;

std::string trace;

struct Witness : Component {
  void Declare(Fields& fields) override {
    fields("partner", partner);
    fields("spare", spare);
  }

  void Note(const char* hook) { trace += GetNode().Name() + "." + hook + " "; }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override {
    Note("destroy");
    // Runs while the node is being destroyed, so that a test can change the tree from within.
    // Where no test sets it, the empty action must do nothing.
    lastWish();
  }

  Ref<Witness> partner;
  std::shared_ptr<Template> spare;
  Action lastWish;
};
ENGINE_COMPONENT(Witness);

std::string TakeTrace() { return std::exchange(trace, {}); }

TEST(Node, HooksWaitForActivationAndDestructionForTheEndOfTheFrame) {
  const Ref<Node> parent = Node::Create("a");
  parent->SetActive(false);
  const Ref<Witness> child = Node::Create("b", parent.Get()).Add<Witness>();
  RunFrames(1);
  EXPECT_EQ(TakeTrace(), "");

  parent->SetActive(true);
  EXPECT_EQ(TakeTrace(), "b.create b.enable ");
  Destroy(parent);
  // Destroy takes effect in the next frame, late enough for the child to get its start before it
  // is disabled and destroyed.
  EXPECT_TRUE(child);
  RunFrames(1);
  EXPECT_EQ(TakeTrace(), "b.start b.disable b.destroy ");
  EXPECT_FALSE(child);
}

TEST(Node, ADestroyHookMayRescueCreateAndDestroyAmongTheDying) {
  Node& root = Node::Create("root");
  Node& rig = Node::Create("rig", &root);
  const Ref<Node> camera = Node::Create("camera", &rig);
  Ref<Node> latecomer;
  // Runs inside the destruction of rig. The camera leaves the dying tree in time and becomes a
  // root; the latecomer joins that tree and must go with it; and root, the parent of the node
  // being destroyed, is itself destroyed from within the hook.
  rig.Add<Witness>().lastWish = Unowned([&] {
    camera->SetParent(nullptr);
    latecomer = Node::Create("latecomer", &rig);
    DestroyImmediate(root);
  });
  Destroy(rig);
  RunFrames(2);
  EXPECT_FALSE(latecomer);
  EXPECT_THAT(Scenes::Roots(), testing::ElementsAre(camera.Get()));
}

struct Stopwatch final : Component {
  void Update() override { seen.push_back(Time::Now()); }
  void LateUpdate() override { seen.push_back(Time::Now()); }
  std::vector<double> seen;
};

TEST(Frame, TimeStandsStillWithinAFrameAndAHitchCountsAsAThirdOfASecond) {
  Stopwatch& watch = Node::Create("watch").Add<Stopwatch>();
  RunFrames(1);
  const double before = Time::Now();
  StepFrame(5);
  EXPECT_FLOAT_EQ(Time::Delta(), Time::kLongestFrame);
  // Two entries a frame, from Update and LateUpdate: entries 2 and 3 belong to the long frame.
  ASSERT_EQ(watch.seen.size(), 4u);
  EXPECT_EQ(watch.seen[2], watch.seen[3]);
  EXPECT_NEAR(watch.seen[3] - before, Time::kLongestFrame, 1e-6);
  DestroyImmediate(watch.GetNode());
}

TEST(Node, KeepsItsPlaceInTheWorldWhenItGetsAnotherParent) {
  Node& parent = Node::Create("parent");
  parent.SetLocalPose({1, 0, 0}, Euler(0, 90, 0), Vec3(2));
  Node& child = Node::Create("child");
  child.SetPosition({3, 0, 0});
  child.SetParent(&parent);
  // The child lies 2 along x from its new parent. Halved by the scale of 2 and turned back by 90
  // degrees, that is one forward. With the rotation cleared it lies at (1, 0, 0) plus twice one
  // forward, and a local scale of a half keeps its world scale at 1.
  EXPECT_LT(glm::distance(child.LocalPosition(), kForward), 1e-5f);
  parent.SetLocalRotation({});
  EXPECT_LT(glm::distance(child.Position(), Vec3(1, 0, 2)), 1e-5f);
  EXPECT_EQ(child.WorldScale(), Vec3(1));
}

struct Puppy final : Witness {};

TEST(Node, SearchesMatchBaseTypesGoDepthFirstAndSkipInactiveUnlessAsked) {
  Node& root = Node::Create("root");
  Node& asleep = Node::Create("asleep", &root);
  asleep.SetActive(false);
  const Ref<Witness> hidden = Node::Create("hidden", &asleep).Add<Witness>();
  Node& branch = Node::Create("branch", &root);
  const Ref<Witness> deep = Node::Create("deep", &branch).Add<Puppy>();
  const Ref<Witness> shallow = Node::Create("shallow", &root).Add<Witness>();

  // Each branch is searched to its end before the next, so deep comes before shallow, though
  // shallow is nearer the root. With inactive nodes included, hidden comes first, for asleep is
  // the first child.
  EXPECT_EQ(root.GetInChildren<Witness>(), deep);
  EXPECT_EQ(root.GetInChildren<Witness>(Inactive::Include), hidden);
  EXPECT_EQ(root.GetInChildren<Puppy>(), deep);
  EXPECT_THAT(root.GetAllInChildren<Witness>(), testing::ElementsAre(deep, shallow));
  EXPECT_THAT(root.GetAllInChildren<Witness>(Inactive::Include), testing::ElementsAre(hidden, deep, shallow));
  EXPECT_EQ(Scenes::FindComponent<Witness>(), deep);
  // A path from the scene's roots does not find the inactive node, while a path from a node leads
  // through it.
  EXPECT_FALSE(Scenes::Find("root/asleep"));
  EXPECT_EQ(root.FindChild("asleep/hidden").Get(), &hidden->GetNode());
  DestroyImmediate(root);
  TakeTrace();
}

TEST(Template, CopiesPointAtThemselvesAndOutliveTheirBundle) {
  std::shared_ptr<Template> pair;
  {
    // Both bundles close at the end of this block, so the template must keep alive all that its
    // copies need, the spare from the other bundle included.
    const auto other = support::TextBundle("other", {{"Spare.template.json", "{}"}});
    const auto bundle = support::TextBundle("b", {{"Pair.template.json", R"({
      "Witness": {"partner": "Twin", "spare": "other:Spare"}, "children": [{"name": "Twin", "Witness": {"partner": ".."}}]
    })"}});
    pair = *bundle.Load<Template>("Pair");
  }
  EXPECT_EQ(TakeTrace(), "");

  Node& first = Instantiate(*pair);
  // The copy is hung inside the very tree that it is made from. Its twin's partner must be the
  // root of the copy; a reference carried over unchanged would lead back to first.
  const Node& second = Instantiate(first, &first.Child(0));
  EXPECT_EQ(first.Get<Witness>()->partner, first.Child(0).Get<Witness>());
  EXPECT_EQ(second.Get<Witness>()->partner->partner, second.Get<Witness>());
  EXPECT_EQ(second.Get<Witness>()->spare->Name(), "Spare");
}

/// Counts how often it is told that it has loaded, as the sound settings register themselves then.
struct Tally final : DataAsset {
  Tally() { ++made; }
  void Declare(Fields& fields) override { fields("value", value); }
  static inline int made = 0;
  void OnLoaded() override { ++loads; }
  int value = 0;
  int loads = 0;
};
ENGINE_DATA_ASSET(Tally);

struct TallyHolder final : Component {
  void Declare(Fields& fields) override { fields("tally", tally); }
  std::shared_ptr<Tally> tally;
};
ENGINE_COMPONENT(TallyHolder);

// Names the asset without loading it, unlike TallyHolder, whose shared pointer brings the asset in
// with the template.
struct TallyLink final : Component {
  void Declare(Fields& fields) override { fields("tally", tally); }
  AssetLink<Tally> tally;
};
ENGINE_COMPONENT(TallyLink);

TEST(Template, ADataAssetThatItNamesIsToldOnceThatItHasLoaded) {
  const auto bundle = support::TextBundle("b", {{"Count.data.json", R"({"type": "Tally", "value": 3})"},
                                                {"T.template.json", R"({"TallyHolder": {"tally": "Count"}})"}});
  const std::shared_ptr<Template> holder = *bundle.Load<Template>("T");
  const std::shared_ptr<Tally> tally = Instantiate(*holder).Get<TallyHolder>()->tally;
  ASSERT_TRUE(tally);
  EXPECT_EQ(tally->value, 3);
  EXPECT_EQ(tally->loads, 1);
  // The bundle hands out the instance that the template brought in, so nothing is loaded or told a
  // second time.
  EXPECT_EQ(*bundle.Load<Tally>("Count"), tally);
  EXPECT_EQ(tally->loads, 1);
}

TEST(Template, IsRefusedByFileAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Wizard": {}})", "no component is called Wizard"},
      {R"({"Witness": {"partnr": "."}})", "/T.Witness.partnr: there is no such field"},
      {R"({"Witness": {"partner": "Nobody"}})", "there is no node Nobody"},
      {R"({"Witness": {"spare": "closed:Spare"}})", "no bundle closed is open"},
      {R"({"Witness": {"spare": "T"}})", "refers to itself"},
      {R"({"children": [3]})", "expected a node"},
      {"{", "parse error"},
  };
  for (const auto& [file, problem] : cases) {
    // The bundle is a temporary that is gone after this statement, so the message has to stand by
    // itself.
    const auto loaded = support::TextBundle("b", {{"T.template.json", file}}).Load<Template>("T");
    EXPECT_THAT(loaded.Message(), testing::AllOf(HasSubstr("b:T.template.json"), HasSubstr(problem)));
  }
}

TEST(Template, LinksToAnAssetThatItDoesNotLoadAndRefusesALinkToNone) {
  const auto other = support::TextBundle("other", {{"Count.data.json", R"({"type": "Tally", "value": 3})"}});
  const int made = Tally::made;
  const auto linked = support::TextBundle("b", {{"T.template.json", R"({"TallyLink": {"tally": "other:Count"}})"}});
  const AssetLink<Tally> link = Instantiate(**linked.Load<Template>("T")).Get<TallyLink>()->tally;
  EXPECT_EQ(link.bundle, "other");
  EXPECT_EQ(link.name, "Count");
  EXPECT_EQ(Tally::made, made);

  const std::pair<const char*, const char*> cases[] = {
      {"other:Counts", "other has no asset Counts"},
      {"Count", R"(expected "bundle:Name")"},
      {"closed:Count", "no bundle closed is open"},
  };
  // The target is not loaded, but it is looked up while the template loads. The bundle other must
  // still be open here, or a missing asset could not be told from a closed bundle.
  for (const auto& [reference, problem] : cases) {
    const std::string file = Format(R"({{"TallyLink": {{"tally": "{0}"}}}})", reference);
    const auto loaded = support::TextBundle("b", {{"T.template.json", file}}).Load<Template>("T");
    EXPECT_THAT(loaded.Message(), HasSubstr(problem)) << reference;
  }
}

TEST(Scenes, AreAnnouncedAFrameLaterBetweenCreationAndStartAndSpareWhatPersists) {
  const auto bundle = support::TextBundle("b", {{"S.scene.json", R"({"children": [{"name": "n", "Witness": {}}]})"}});
  const Ref<Node> passing = Node::Create("passing");
  const Ref<Node> lasting = Node::Create("lasting", passing.Get());
  // Its parent goes when the scene loads, so keeping it must also take it out from under passing.
  lasting->KeepAcrossScenes();
  Scenes::OnLoaded().Add([](const std::string& name) { trace += name + ".loaded "; });

  Scenes::Load("S", *bundle.Load<SceneLayout>("S"));
  EXPECT_EQ(TakeTrace(), "");
  RunFrames(1);
  // The load happens in the next frame. Listeners hear of it once the scene's components are
  // created and enabled, but before they start.
  EXPECT_EQ(TakeTrace(), "n.create n.enable S.loaded n.start ");
  EXPECT_TRUE(lasting && !passing);
}

TEST(Scenes, UnloadingOneOpenedBesideTheOthersDestroysOnlyTheRootsThatItBrought) {
  const auto bundle = support::TextBundle(
      "b",
      {{"Main.scene.json", R"({"children": [{"name": "stage"}]})"},
       {"Extra.scene.json", R"({"children": [{"name": "cut", "tag": "Cut"}, {"name": "kept"}, {"name": "lent"}]})"}});
  Scenes::Load("Main", *bundle.Load<SceneLayout>("Main"));
  Scenes::Load("Extra", *bundle.Load<SceneLayout>("Extra"), SceneMode::Additive);
  RunFrames(1);
  const Ref<Node> stage = Scenes::Find("stage");
  const Ref<Node> cut = Scenes::FindWithTag("Cut");
  const Ref<Node> kept = Scenes::Find("kept");
  const Ref<Node> lent = Scenes::Find("lent");
  ASSERT_TRUE(stage && cut && kept && lent);
  EXPECT_EQ(Scenes::ActiveName(), "Main");
  // Two ways out of Extra: kept is set to persist, and lent stops being a root. Of the three nodes
  // that Extra brought, that leaves cut to be destroyed.
  kept->KeepAcrossScenes();
  lent->SetParent(stage.Get());

  Scenes::Unload("Extra");
  Scenes::Unload("Unknown");
  RunFrames(1);
  EXPECT_FALSE(cut);
  EXPECT_TRUE(stage && kept && lent);
  // It outlives scene changes, so it would otherwise stay for whatever runs next.
  DestroyImmediate(kept);
}

}  // namespace
}  // namespace engine
