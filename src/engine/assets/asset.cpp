/*
 * Keeps the list of asset kinds that `ENGINE_ASSET` fills while statics are initialised.
 */
#include "engine/assets/asset.h"

namespace engine {
namespace {

// Built on first use, so registration works whichever source file is initialised first.
std::vector<const AssetKind*>& Registry() {
  static std::vector<const AssetKind*> kinds;
  return kinds;
}

}  // namespace

std::span<const AssetKind* const> AssetKinds() { return Registry(); }

// Only the address is kept, so the kind must live on, as the static in `KindOf` does.
bool RegisterAssetKind(const AssetKind& kind) {
  Registry().push_back(&kind);
  return true;
}

}  // namespace engine
