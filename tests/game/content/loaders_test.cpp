/*
 * Runs the content loaders on the packaged content and on small bundles written to a temporary
 * folder. Callbacks add a label to one shared list, so a check sees both which requests were
 * answered and in what order. Asynchronous requests are answered while frames run, so a test
 * issues its loads, runs frames and then compares the list. Some tests end a requester, a parent
 * node or the loader itself in between, to fix which callbacks must then stay silent.
 */
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_manager.h"
#include "game/content/bundles/open_screen.h"
#include "game/content/bundles/required_assets.h"
#include "game/content/download/download_screen.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

using engine::Template;
using engine::Unowned;
using support::RunFrames;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int kAmpleFrames = 30;

/// The packaged content, and forty bundles "t0", "t1" ... of one template "T" each. The file of "cut" is cut short.
class Loaders : public testing::Test {
 protected:
  // The override answers with the temporary folder only for bundles that exist there as files. Any
  // other name, such as "absent", gets nullopt. The check runs at lookup time, so the files may be
  // written after the override is added.
  Loaders() {
    AssetBundleManager::AddLocationOverride([folder = content.Folder()](const std::string& bundle) {
      return engine::files::Exists(folder + "/" + bundle) ? std::optional(folder) : std::nullopt;
    });
    AssetBundleLoader::Init();
    for (int i = 0; i < 40; ++i) Write(Name(i), 0);
    Write("cut", 9);
  }

  static std::string Name(int i) { return engine::Format("t{0}", i); }

  // Packs the one-template bundle in memory and drops missingBytes from its end before writing.
  // Zero keeps the archive whole; 9 leaves a file that exists but cannot be loaded, unlike
  // "absent", which has no file.
  void Write(const std::string& name, size_t missingBytes) {
    engine::Bytes archive =
        *engine::PackBundle({name, {{"T.template.json", std::make_shared<engine::Bytes>(engine::ToBytes("{}"))}}});
    archive.resize(archive.size() - missingBytes);
    ASSERT_TRUE(engine::files::Write(content.Folder() + "/" + name, archive));
  }

  // A null asset is how a loader reports failure, and it is recorded as "<label> failed". The
  // callback holds a plain pointer to the fixture.
  AssetCallback<Template> Note(std::string label) {
    return Unowned(
        [this, label](std::shared_ptr<Template> asset) { heard.push_back(asset ? label : label + " failed"); });
  }

  support::TemporaryData content;
  std::vector<std::string> heard;
};

TEST_F(Loaders, OverlappingLoadsShareTheirDependenciesAndCloseThemAtTheEnd) {
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3; ++i) {
      // RunFrames(i) spaces the three requests unevenly: none between the first and second, one
      // between the second and third. The second round repeats this after everything was closed,
      // so the bundles must open again.
      AssetBundleLoader::LoadAssetAsync<Template>("ui_assetbundledl", "UIAssetBundleDL", Note("screen"));
      RunFrames(i);
    }
    RunFrames(kAmpleFrames);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("screen", "screen", "screen"));
    EXPECT_FALSE(engine::AssetBundle::FindOpen("ui_assetbundledl"));
    EXPECT_FALSE(engine::AssetBundle::FindOpen("kit"));
  }
}

// Both the batch and shortLived leave scope right after Start, before a frame has run. The items
// must still finish, the callback bound to shortLived must stay silent, and "done" must come last
// all the same.
TEST_F(Loaders, ADroppedBatchCompletesAfterEveryItemWhateverBecameOfIt) {
  {
    const engine::Object shortLived;
    MultiLoader batch;
    batch.Load<Template>("t0", "T", Note("good"));
    batch.Load<Template>("cut", "T", Note("cut"));
    batch.Load<Template>("absent", "T", Note("absent"));
    batch.Load<Template>("t1", "Other", Note("unknown"));
    batch.Load<Template>("t2", "T", shortLived.Bind([](std::shared_ptr<Template>) { FAIL(); }));
    batch.LoadAnywhere([](engine::Action done) { done(); });
    batch.OnLoaded(Unowned([&] { heard.push_back("done"); }));
    batch.Start();
    // Start calls nothing back by itself, not even for the LoadAnywhere item, which reports done
    // at once.
    EXPECT_TRUE(heard.empty());
  }
  RunFrames(kAmpleFrames);
  EXPECT_THAT(heard, ElementsAre("good", "cut failed", "absent failed", "unknown failed", "done"));
  // The synchronous path reports the damaged bundle with a null result too.
  EXPECT_FALSE(AssetBundleLoader::LoadAsset<Template>("cut", "T"));
}

TEST_F(Loaders, AScreenOpensWithItsControllerOrLeavesNothingBehind) {
  using Controller = AssetBundleDLUIController;
  engine::Node& parent = engine::Node::Create("parent");
  engine::Node& gone = engine::Node::Create("gone");
  const auto note = [this](std::string label) {
    return Unowned([this, label](Controller* screen) { heard.push_back(screen ? label : label + " failed"); });
  };
  {
    const engine::Object shortLived;
    OpenScreen<Controller>("ui_assetbundledl", "UIAssetBundleDL", note("screen"), &parent);
    OpenScreen<Controller>("t0", "T", note("without controller"), &parent);
    OpenScreen<Controller>("absent", "T", note("absent"), &parent);
    // This request's owner dies with the block, so its callback must not run, and the check of one
    // child below shows that no screen stays behind either.
    OpenScreen<Controller>("ui_assetbundledl", "UIAssetBundleDL", shortLived.Bind([](Controller*) { FAIL(); }),
                           &parent);
    OpenScreen<Controller>("ui_assetbundledl", "UIAssetBundleDL", note("parent gone"), &gone);
    // The parent is destroyed while its screen is still loading. Neither "parent gone" nor "parent
    // gone failed" may be heard.
    engine::Destroy(gone);
  }
  RunFrames(kAmpleFrames);
  // The order is left open because the requests concern different bundles and may finish in any
  // sequence.
  EXPECT_THAT(heard, UnorderedElementsAre("screen", "without controller failed", "absent failed"));
  ASSERT_EQ(parent.ChildCount(), 1);
  EXPECT_TRUE(parent.Child(0).Get<Controller>());
  EXPECT_FALSE(engine::AssetBundle::FindOpen("ui_assetbundledl"));
}

TEST_F(Loaders, ARequiredAssetThatIsDamagedWithholdsTheCompletion) {
  std::shared_ptr<Template> good, damaged;
  RequiredAssets batch(/*async=*/true);
  batch.Load("cut", "T", damaged);
  batch.Load("t0", "T", good);
  batch.Start([] { FAIL(); });
  RunFrames(kAmpleFrames);
  // The good asset is delivered to its pointer although the damaged one before it keeps the
  // completion from running.
  EXPECT_TRUE(good);
}

TEST_F(Loaders, TheCacheMergesRequestsAndAnswersOnlyTheNewestCountedOne) {
  CacheLoader<Template> cache;
  cache.Load("t0", "T", Note("first"));
  cache.Load("t0", "T", Note("joined"));
  cache.CountLoad("t1", "T", Note("overtaken"));
  cache.CountLoad("t2", "T", Note("newest"));
  RunFrames(kAmpleFrames);
  cache.Load("t1", "T", Note("hit"));
  // Waiting callbacks of one request run newest first, hence "joined" before "first". The counted
  // load of t1 is overtaken by t2 and stays unanswered, yet its asset is cached, so "hit" is
  // answered without another frame.
  EXPECT_THAT(heard, ElementsAre("joined", "first", "newest", "hit"));
}

TEST_F(Loaders, TheCacheEvictsItsTenOldestAtTheTwentySixthRequest) {
  CacheLoader<Template> cache;
  for (int i = 0; i < 25; ++i) cache.Load(Name(i), "T", {});
  RunFrames(kAmpleFrames);
  // The cache holds t0 to t24. Asking for t0 is a hit and renews its age, so t25 evicts t1 to t10.
  // Then t11 and t0 are hits, while t10 and t1 must load again and are not heard, as no more
  // frames run.
  for (const int i : {0, 25, 11, 0, 10, 1}) cache.Load(Name(i), "T", Note(Name(i)));
  EXPECT_THAT(heard, ElementsAre("t0", "t11", "t0"));
}

TEST_F(Loaders, ACacheMayEndInsideItsOwnCallback) {
  auto dropped = std::make_unique<CacheLoader<Template>>();
  CacheLoader<Template> terminated;
  dropped->Load("t0", "T", Note("late"));
  // Registered second but run first, so the cache is gone before "late" has its turn. Callbacks
  // still waiting must be dropped, not called.
  dropped->Load("t0", "T", Unowned([&](std::shared_ptr<Template>) { dropped.reset(); }));
  terminated.Load("t1", "T", Note("late"));
  terminated.Load("t1", "T", Unowned([&](std::shared_ptr<Template>) { terminated.Terminate(); }));
  RunFrames(kAmpleFrames);
  // A terminated cache gives no answer to later requests either, even after ample frames.
  terminated.Load("t1", "T", Note("after"));
  RunFrames(kAmpleFrames);
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace game
