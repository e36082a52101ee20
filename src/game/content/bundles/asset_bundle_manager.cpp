/*
 * Opens bundles, counts who holds them and feeds the loads that wait for them, all through one
 * `state`. A load maps its name to a variant, then `Hold` raises the count of that bundle and its
 * dependencies and starts reads where needed. Each frame `ManagerStep` collects finished reads and
 * updates the waiting operations, which ask `GetLoadedAssetBundle` for their bundle; the blocking
 * `LoadAsset` does this itself. The packaged folder has to be set before `SyncInitialize`, which
 * reads the manifest at once.
 */
#include "game/content/bundles/asset_bundle_manager.h"

#include <algorithm>
#include <map>

#include "engine/assets/bundle_manifest.h"
#include "engine/platform/folders.h"
#include "engine/scene/node.h"

namespace game {
namespace {

using engine::Format;

// A held entry is opening, open, or neither: then its read has failed, or a repair has taken it on
// and `Reopen` is to start it again.
struct LoadedAssetBundle {
  int referencedCount = 0;
  std::unique_ptr<AssetBundleOpenFromFileOperation> opening;
  std::unique_ptr<engine::AssetBundle> bundle;
};

struct State {
  std::string packagedFolder;
  std::vector<AssetBundleManager::LocationOverride> overrides;
  AssetBundleManager::Repair repair;
  std::vector<std::string> activeVariants;
  std::shared_ptr<engine::AssetBundleManifest> manifest;

  std::map<std::string, LoadedAssetBundle> bundles;
  std::map<std::string, std::string> errors;
  /// One entry for each load that has not been released: its bundle, and all the bundles that it holds.
  std::multimap<std::string, std::vector<std::string>> holds;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations;
} state;

std::string PathOf(const std::string& name) {
  for (const auto& locate : state.overrides) {
    if (const std::optional<std::string> folder = locate(name)) return *folder + "/" + name;
  }
  return state.packagedFolder + name;
}

// With the active variants "jp" and "en", both "words" and "words.en" become "words.jp" if the
// manifest knows that. A mapped name maps to itself while manifest and variants stay the same, so
// a bundle can be unloaded by either name. Without a manifest, or any variant of the stem, the
// name comes back unchanged.
std::string RemapVariantName(const std::string& name) {
  if (!state.manifest) return name;
  const auto& known = state.manifest->bundles;
  const std::string stem = name.substr(0, name.find('.')) + ".";
  for (const std::string& variant : state.activeVariants) {
    if (known.contains(stem + variant)) return stem + variant;
  }
  // The names are sorted, so the first one not below "words." is a variant of it if there is one;
  // the dot keeps "words2" out.
  const auto first = known.lower_bound(stem);
  if (first == known.end() || !first->first.starts_with(stem)) return name;
  engine::LogInfo(
      "[AssetBundleManager] Ambigious asset bundle variant chosen because there was no matching active variant: {0}",
      first->first);
  return first->first;
}

/// Returns the bundles that the load now holds.
const std::vector<std::string>& Hold(const std::string& name) {
  std::vector<std::string> held{name};
  if (state.manifest) {
    for (const std::string& dependency : state.manifest->DependenciesOf(name))
      held.push_back(RemapVariantName(dependency));
  }
  for (const std::string& each : held) {
    LoadedAssetBundle& entry = state.bundles[each];
    // Only the first holder starts a read. A dependency shared by two loaded bundles is opened
    // once and counts 2; releasing one of them leaves it at 1, still open.
    if (++entry.referencedCount == 1 && !state.errors.contains(each)) {
      entry.opening = std::make_unique<AssetBundleOpenFromFileOperation>(PathOf(each));
    }
  }
  return state.holds.emplace(name, std::move(held))->second;
}

/// A bundle that is held and neither open nor opening is read again.
void Reopen(const std::string& name) {
  // The repair may end after the last hold was released, or after a new hold has started its own
  // read; neither needs another.
  const auto entry = state.bundles.find(name);
  if (entry == state.bundles.end() || entry->second.bundle || entry->second.opening) return;
  entry->second.opening = std::make_unique<AssetBundleOpenFromFileOperation>(PathOf(name));
}

void FinishOpening(const std::string& name, LoadedAssetBundle& entry) {
  // Taken out of the entry first: a repair that calls `reopen` straight away must find `opening`
  // empty, or `Reopen` would return without reading.
  const auto opening = std::move(entry.opening);
  auto contents = opening->Finish();
  if (contents) {
    entry.bundle = std::make_unique<engine::AssetBundle>(*std::move(contents));
    return;
  }
  engine::LogWarning("[AssetBundleManager] {0}", contents.Message());
  // Until it is mended, what waits for it waits on.
  if (state.repair && state.repair(name, contents.Message(), engine::Unowned([name] { Reopen(name); }))) return;
  state.errors.emplace(
      name, Format("Failed downloading bundle {0} from {1}: {2}", name, "file://" + name, contents.Message()));
}

template <class Operation, class... Args>
std::shared_ptr<Operation> Begin(const std::string& bundle, const Args&... arguments) {
  const std::string name = RemapVariantName(bundle);
  Hold(name);
  auto operation = std::make_shared<Operation>(name, arguments...);
  state.operations.push_back(operation);
  return operation;
}

// Openings come before operations, so a load is served in the same frame in which its last bundle
// opens. Each opening is polled every frame because `Poll` also starts the reads that found no
// free reader.
class ManagerStep final : public engine::Component {
  void Update() override {
    for (auto& [name, entry] : state.bundles) {
      if (entry.opening && entry.opening->Poll()) FinishOpening(name, entry);
    }
    // An asset may start further loads as it arrives.
    for (auto& operation : std::exchange(state.operations, {})) {
      if (operation->Update()) state.operations.push_back(std::move(operation));
    }
  }
};

}  // namespace

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& folder) {
  state.packagedFolder = engine::Folders::Packaged + folder + (folder.ends_with('/') ? "" : "/");
}

void AssetBundleManager::AddLocationOverride(LocationOverride locate) { state.overrides.push_back(std::move(locate)); }

void AssetBundleManager::SetRepair(Repair repair) { state.repair = std::move(repair); }

void AssetBundleManager::SetActiveVariants(std::vector<std::string> variants) {
  state.activeVariants = std::move(variants);
}

void AssetBundleManager::SyncInitialize() {
  engine::Node& node = engine::Node::Create("AssetBundleManager");
  node.KeepAcrossScenes();
  node.Add<ManagerStep>();
  ReloadAssetBundleManifest();
}

void AssetBundleManager::ReloadAssetBundleManifest() {
  const auto manifest = LoadAsset(kPlatformName, kManifestName, engine::KindOf<engine::AssetBundleManifest>());
  // The hold is given back before the new manifest takes over, so that the name maps as it did for
  // the load.
  UnloadAssetBundle(kPlatformName);
  state.errors.erase(kPlatformName);  // The next download may bring a sound one.
  if (manifest) state.manifest = std::static_pointer_cast<engine::AssetBundleManifest>(manifest);
}

bool AssetBundleManager::IsLoadedManifest() { return state.manifest != nullptr; }

std::shared_ptr<engine::Asset> AssetBundleManager::LoadAsset(const std::string& bundle, const std::string& asset,
                                                             const engine::AssetKind& kind) {
  const std::string name = RemapVariantName(bundle);
  // Waits for each read, also one that a background load began, so a single `Update` below is
  // enough. A bundle that a repair takes on is not waited for, and the result is null.
  for (const std::string& held : Hold(name)) {
    if (LoadedAssetBundle& entry = state.bundles[held]; entry.opening) FinishOpening(held, entry);
  }
  AssetBundleLoadAssetOperation operation(name, asset, kind);
  operation.Update();
  return operation.GetAsset();
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& bundle,
                                                                                  const std::string& asset,
                                                                                  const engine::AssetKind& kind) {
  return Begin<AssetBundleLoadAssetOperation>(bundle, asset, kind);
}

std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevelAsync(const std::string& bundle,
                                                                                  const std::string& level,
                                                                                  bool isAdditive) {
  return Begin<AssetBundleLoadLevelOperation>(bundle, level, isAdditive);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& bundle) {
  const std::string name = RemapVariantName(bundle);
  const auto oldest = state.holds.lower_bound(name);
  if (oldest == state.holds.end() || oldest->first != name) return;
  // The list was stored at load time, so exactly what was raised is lowered, even if a newer
  // manifest names other dependencies.
  for (const std::string& held : oldest->second) {
    if (--state.bundles[held].referencedCount == 0) state.bundles.erase(held);
  }
  state.holds.erase(oldest);
}

engine::Result<const engine::AssetBundle*> AssetBundleManager::GetLoadedAssetBundle(const std::string& bundle) {
  const auto hold = state.holds.find(bundle);
  if (hold == state.holds.end()) return engine::Error{"Nothing holds the bundle " + bundle};
  const engine::AssetBundle* open = state.bundles[bundle].bundle.get();
  // Goes on after meeting a bundle that is not open, since a failed one further along must end the
  // wait.
  for (const std::string& held : hold->second) {
    if (const auto error = state.errors.find(held); error != state.errors.end()) return engine::Error{error->second};
    if (!state.bundles[held].bundle) open = nullptr;
  }
  return open;
}

}  // namespace game
