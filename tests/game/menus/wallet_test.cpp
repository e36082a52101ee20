/*
 * Opens small made-up screens together with the real baked wallet, and checks where the wallet
 * hangs, what it shows and what is left when a load fails or its caller is gone. The fixture
 * writes the screens as bundles to a temporary folder and directs the bundle lookup there, and for
 * the wallet to the built content. Open puts both into one batch and hands the pair to a callback.
 * The results come in later frames, so each test runs its frames before it checks.
 */
#include <gmock/gmock.h>

#include "built/built.h"
#include "engine/platform/files.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/asset_bundle_manager.h"
#include "game/content/bundles/multi_loader.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/menus/status/money_window.h"
#include "game/save/user/user_data.h"
#include "support/baked_content.h"
#include "support/frames.h"

namespace game {
namespace {

using support::RunFrames;

// Has to cover the load and the wallet's fade, and also gives an unwanted callback the time to
// show up.
constexpr int kAmpleFrames = 30;

/// The baked wallet, beside a screen "with_safe_area" and a screen "plain", of one template "T" each.
class Wallet : public testing::Test {
 protected:
  Wallet() {
    // Looks at the disk each time it is asked, so the screens written further down are found,
    // while a name such as "absent" gets no answer from here.
    AssetBundleManager::AddLocationOverride([folder = content.Folder()](const std::string& bundle) {
      return engine::files::Exists(folder + "/" + bundle) ? std::optional(folder) : std::nullopt;
    });
    // The wallet is downloaded content.
    AssetBundleManager::AddLocationOverride([](const std::string& bundle) {
      return bundle == MoneyWindow::kBundle ? std::optional(built::BundlesFolder()) : std::nullopt;
    });
    AssetBundleLoader::Init();
    Write("plain", R"({"rect": {}, "Canvas": {}})");
    Write("with_safe_area",
          R"({"rect": {}, "Canvas": {}, "children": [{"name": "Top", "rect": {}},
              {"name": "SafeArea", "rect": {}, "UIAdaptiveScreen": {}}]})");
    UserData::Init();
    // Set only after Init has made the user data; the wallet is expected to show it as "1234".
    UserData::GetUserData().data.point = 1234;
  }

  // The file bears the bundle's name, as the lookup above goes by folder and name. A failed ASSERT
  // leaves only this helper, not the test.
  void Write(const std::string& bundle, std::string_view json) {
    const auto file = std::make_shared<engine::Bytes>(engine::ToBytes(json));
    ASSERT_TRUE(engine::files::Write(content.Folder() + "/" + bundle,
                                     *engine::PackBundle({bundle, {{"T.template.json", file}}})));
  }

  // The batch is gone as soon as this returns, so a started load has to carry on without it.
  void Open(const std::string& bundle, engine::Callback<void(engine::Node*, MoneyWindow*)> onOpened) {
    MultiLoader batch;
    OpenScreenWithWallet(batch, bundle, "T", std::move(onOpened), &parent);
    batch.Start();
  }

  support::TemporaryData content;
  // Opened screens hang here, so its child count tells what a load has left behind.
  engine::Node& parent = engine::Node::Create("Parent");
};

TEST_F(Wallet, HangsInTheScreensSafeAreaOrAtItsRootWithThePlayersPoints) {
  std::map<std::string, std::pair<engine::Node*, MoneyWindow*>> opened;
  for (const std::string bundle : {"with_safe_area", "plain"}) {
    // The name is copied, because the callback runs after the loop has moved on; the map is still
    // there when the frames run.
    Open(bundle, engine::Unowned([&opened, bundle](engine::Node* screen, MoneyWindow* wallet) {
           opened[bundle] = {screen, wallet};
         }));
  }
  RunFrames(kAmpleFrames);

  ASSERT_EQ(opened.size(), 2);
  for (const auto& [bundle, copy] : opened) {
    const auto [screen, wallet] = copy;
    ASSERT_TRUE(screen && wallet) << bundle;
    EXPECT_EQ(screen->Parent(), &parent);
    // The plain screen has no safe area, so its own root has to hold the wallet.
    const engine::Node* holder = bundle == "plain" ? screen : screen->Search("SafeArea").Get();
    EXPECT_EQ(wallet->GetNode().Parent(), holder) << bundle;
    EXPECT_EQ(wallet->GetNode().Search("Points")->FindChild("Amount")->Get<engine::Text>()->GetText(), "1234");
    EXPECT_TRUE(IsFadedIn(wallet->GetNode().Get<engine::Animator>())) << "it fades in with its screen";
  }
  // Just the two screens: no wallet was left beside them.
  EXPECT_EQ(parent.ChildCount(), 2);
}

TEST_F(Wallet, AMissingScreenIsLoggedOnceAndLeavesNothingNorDoesACallerThatIsGone) {
  int errors = 0;
  const engine::LogTap tap(
      [&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
  std::vector<std::pair<engine::Node*, MoneyWindow*>> heard;
  Open("absent",
       engine::Unowned([&](engine::Node* screen, MoneyWindow* wallet) { heard.emplace_back(screen, wallet); }));
  {
    // Ends with this block, before a frame has run. The callback bound to it must then stay
    // silent, although the screen itself exists.
    const engine::Object shortLived;
    Open("plain", shortLived.Bind([](engine::Node*, MoneyWindow*) { FAIL(); }));
  }
  RunFrames(kAmpleFrames);

  // The caller hears of the failure exactly once, with null for both screen and wallet.
  EXPECT_THAT(heard, testing::ElementsAre(std::pair<engine::Node*, MoneyWindow*>(nullptr, nullptr)));
  // The error belongs to the absent screen; a caller that is gone is not an error.
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(parent.ChildCount(), 0);
}

}  // namespace
}  // namespace game
