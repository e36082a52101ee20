// The tables of the toys, the discs and the competition's rivals, the walks and the tricks, as a downloaded bundle
// brings them: each is loaded as the game loads it, its rows read and checked together.

#include "built/built.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/data_asset.h"
#include "engine/runtime/frame_loop.h"
#include "target.h"

namespace fuzz {
namespace {

/// The bundles of those tables, and the one file of the master bundle for each kind of toy and the rivals.
constexpr std::string_view kTableBundles[] = {
    "disc_game_param",     "disc_success_collection_param", "enjoy_toy_manager",      "flying_disk_manager",
    "training_param",      "walkwaypoint_meadowparam",      "walkwaypoint_parkparam", "walkwaypurposeparam",
    "walkwaytreasureparam"};
constexpr std::string_view kMasterTables[] = {"DiscGameDogs", "Disc", "ThrowToy", "Feather"};

void ReadTable(engine::ByteView input) {
  engine::BundleContents contents{.name = "fuzzed"};
  contents.files["Fuzzed" + std::string(engine::DataAsset::kSuffix)] =
      std::make_shared<engine::Bytes>(input.begin(), input.end());
  const engine::AssetBundle bundle(std::move(contents));
  std::ignore = bundle.Load<engine::DataAsset>("Fuzzed");
  engine::StepFrame();  // Lets what was loaded go.
}

std::vector<engine::Bytes> Tables() {
  std::vector<engine::Bytes> seeds;
  const auto keep = [&seeds](const engine::BundleContents& contents, const std::string& fileName) {
    if (fileName.ends_with(engine::DataAsset::kSuffix)) seeds.push_back(*contents.files.at(fileName));
  };
  for (const std::string_view name : kTableBundles) {
    const engine::BundleContents contents = *engine::UnpackBundle(built::Read("bundles/" + std::string(name)));
    for (const auto& [fileName, file] : contents.files) keep(contents, fileName);
  }
  const engine::BundleContents master = *engine::UnpackBundle(built::Read("bundles/master"));
  for (const std::string_view table : kMasterTables) {
    for (const std::string_view records : {"Param", "TextParam"}) {
      keep(master, std::string(table) + std::string(records) + std::string(engine::DataAsset::kSuffix));
    }
  }
  return seeds;
}

const bool registered = RegisterTarget({"tables", ReadTable, Tables});

}  // namespace
}  // namespace fuzz
