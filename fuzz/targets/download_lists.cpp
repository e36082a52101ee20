// The content server's catalog of bundles and its terms for fetching them.

#include "built/built.h"
#include "game/content/download/catalog.h"
#include "game/content/download/terms.h"
#include "target.h"

namespace fuzz {
namespace {

using namespace game;

// Joined with each file name in Lists, so it has to end in a slash.
constexpr std::string_view kCatalogFolder = "content/trellowin/default/PelmoraSPClientDog/Android/Catalog/1/";

/// The first byte picks the file.
void ReadList(engine::ByteView input) {
  if (input.empty()) return;
  const std::string_view text = engine::AsText(input.subspan(1));
  // An even first byte sends the rest to the catalog parser and an odd one to the terms parser.
  if (input[0] % 2 == 0) {
    const auto catalog = DownloadAssetBundleCatalog::CreateFromJson(text);
    // The parsed catalog serves as both arguments, so a comparison needs no second input.
    if (catalog) std::ignore = DownloadAssetBundleCatalog::CreateDiff(&*catalog, *catalog);
  } else if (const auto terms = DownloadTermsData::CreateFromJson(text)) {
    std::ignore = terms->GetTimingTermsList(AssetBundleDownloadTiming::Boot);
  }
}

std::vector<engine::Bytes> Lists() {
  std::vector<engine::Bytes> seeds;
  for (const std::string_view name : {"catalog.json", "terms.json"}) {
    seeds.push_back(built::Read(std::string(kCatalogFolder) + std::string(name)));
    // The size after the push, less one, is the selector: 0 before the catalog, 1 before the
    // terms. The names must keep this order to suit the parity test in ReadList.
    seeds.back().insert(seeds.back().begin(), static_cast<std::uint8_t>(seeds.size() - 1));
  }
  return seeds;
}

const bool registered = RegisterTarget({"download_lists", ReadList, Lists});

}  // namespace
}  // namespace fuzz
