/*
 * Checks the rules that decide what gets downloaded, without a server: parameter text and the host
 * it selects, the version gate, catalog comparison and download terms. The parameter tests set
 * static state through Setup and then query it, so the order of calls within a test matters. The
 * catalog and term tests build small values in memory and look at the diff that results.
 */
#include <gmock/gmock.h>

#include "game/content/content_player.h"
#include "game/content/download/content_paths.h"
#include "game/content/download/download_selection.h"
#include "game/content/download/remote_parameters.h"

namespace game {
namespace {

using Catalog = DownloadAssetBundleCatalog;
using Category = AssetBundleDownloadTermCategory;
using Timing = AssetBundleDownloadTiming;

TEST(RemoteParameters, TheFirstValueOfAKeyHoldsAndChoosesTheHost) {
  CloudStorageUtils::SetEndpoints("https://storage", "https://delivery/");
  EXPECT_EQ(CloudStorageUtils::GenerateGcsUrl("bucket", "a/b"), "https://storage/bucket/a/b");

  // Covers three kinds of line end, a blank before a value, a surplus column and a line without a
  // comma. The later false for the same key is ignored.
  RemoteParametersUtility::Setup(
      engine::AsBytes("ASSET_CDN_ENABLE, TRUE,x\r\nbroken\rASSET_CDN_ENABLE,false\nN,+5000000000"));
  // A text of nothing but line ends leaves the earlier values in place, as the reads below show.
  RemoteParametersUtility::Setup(engine::AsBytes("\r\n\n"));
  CloudStorageUtils::Setup();
  EXPECT_EQ(CloudStorageUtils::GenerateGcsUrl("bucket", "a/b"), "https://delivery/a/b");
  EXPECT_EQ(RemoteParametersUtility::TryGetLong("N"), 5000000000);
  EXPECT_FALSE(RemoteParametersUtility::TryGetInt("N"));
  EXPECT_FALSE(RemoteParametersUtility::TryGetBool("N"));
}

TEST(RemoteParameters, OnlyAReadableLaterVersionAsksForAnUpdate) {
  // Parts compare as numbers, so 100 is later than 99. Two parts, a part of 65536 or a negative
  // part make the version unreadable, and then no update is asked for.
  const std::pair<std::string, bool> cases[] = {{"1.9.99", false}, {"1.9.100", true},    {"1.10.0", true},
                                                {"2.0", false},    {"2.65536.0", false}, {"2.-1.0", false}};
  for (const auto& [required, expected] : cases) {
    RemoteParametersUtility::Setup(engine::AsBytes("REQUIRED_VERSION," + required));
    EXPECT_EQ(IsRequireApplicationUpdate("1.9.99"), expected) << required;
  }
}

TEST(Catalog, AFileHasChangedOnlyWhenVersionAndDigestBothHave) {
  const std::vector<CatalogRecord> old = {
      {"1", "digest", 1, {1}}, {"1", "version", 1, {1}}, {"1", "both", 1, {1}}, {"1", "gone", 1, {1}}};
  const std::vector<CatalogRecord> fresh = {
      {"1", "digest", 1, {2}}, {"2", "version", 1, {1}}, {"2", "both", 1, {2}}, {"2", "new", 1, {1}}};
  const Catalog local = *Catalog::Create("1", old);
  std::vector<std::string> changes;
  for (const DiffRecord& change : Catalog::CreateDiff(&local, *Catalog::Create("2", fresh))) {
    changes.push_back(engine::Format("{0} {1}", change._operation, change._record._path));
  }
  // Operation 1 is a changed file, 0 an added one and 2 a removed one.
  EXPECT_THAT(changes, testing::ElementsAre("1 both", "0 new", "2 gone"));
  // With equal catalog versions the diff is empty, though the records differ.
  EXPECT_TRUE(Catalog::CreateDiff(&local, *Catalog::Create("1", fresh)).empty());
}

TEST(DownloadSelection, TermsFollowWhatThePlayerHas) {
  static struct : ContentPlayer {
    std::vector<Coat> FirstLotteryCoats() const override { return {{Animal::Dog, 0, 2}}; }
    std::vector<Coat> OwnedCoats() const override { return {{Animal::Dog, 1, 0}, {Animal::Cat, 2, 0}}; }
    bool Lists(std::string_view inventory, int id) const override { return inventory == "ToyDisc" && id == 7; }
  } player;
  ContentPlayer::Connect(player);

  const std::pair<AssetBundleDownloadTermParam, bool> cases[] = {
      {{Category::OpenAnimal, "Shiba", 0, Timing::Boot, "b"}, true},
      {{Category::OpenAnimal, "Chihuahua", 0, Timing::Boot, "b"}, false},
      {{Category::OpenAnimal, "1", 0, Timing::Kennel, "b"}, true},
      {{Category::OpenAnimal, "ToyPoodle", 0, Timing::Kennel, "b"}, false},
      {{Category::OpenAnimalColor, "Shiba", 2, Timing::Kennel, "b"}, true},
      {{Category::OpenAnimalColor, "Shiba", 1, Timing::Kennel, "b"}, false},
      {{Category::ContentRelease, "ToyDisc", 7, Timing::DiscPlay, "b"}, true},
      {{Category::ContentRelease, "ToyDisc", 8, Timing::DiscPlay, "b"}, false},
      {{Category::BuiltIn, "", 0, Timing::Boot, "b"}, false},
      {{Category::Always, "", 0, Timing::Boot, "not in the catalog"}, false},
  };
  for (const auto& [term, fetches] : cases) {
    // One bundle of 300 bytes and one term, so the total tells whether that term was chosen.
    const LocalContent local{*Catalog::Create("1", {{"1", "b", 300, {}}}), DownloadTermsData({&term, 1})};
    const DownloadTargetData target = CreateDownloadableDiff(term.timing, {}, local, nullptr);
    // 300 bytes are far below 0.1 MB, yet a download that small counts as 0.1, not as 0.
    EXPECT_EQ(target.CalcTotalDownloadSizeMB(), fetches ? 0.1f : 0) << term.CreateTermString();
    EXPECT_EQ(target.TermKeys().size(), fetches) << term.CreateTermString();
  }
}

}  // namespace
}  // namespace game
