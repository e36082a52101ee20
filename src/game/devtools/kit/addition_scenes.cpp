#include "game/devtools/kit/addition_scenes.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/flow/report.h"

namespace game::devtools {
namespace {

/// Of the scenes loaded so, with their bundles. A single load clears the scenes, so it clears this too.
struct Loaded {
  std::string scene;
  std::string bundle;
};
std::vector<Loaded> loaded;
std::string loadedUnder;  ///< The scene that was active when they were loaded.

bool IsLoaded(const std::string& name) {
  if (loadedUnder != engine::Scenes::ActiveName()) UnloadAdditionScenes();
  return std::ranges::any_of(loaded, [&](const Loaded& scene) { return scene.scene == name; });
}

}  // namespace

engine::Routine LoadAdditionScene(std::vector<std::string> names) {
  for (const std::string& name : names) {
    if (name.empty() || IsLoaded(name)) continue;
    const Report done;
    loadedUnder = engine::Scenes::ActiveName();
    AssetBundleLoader::LoadSceneAsync(name, engine::Unowned([name, done](std::string bundle) {
                                        loaded.push_back({name, std::move(bundle)});
                                        done.Send();
                                      }),
                                      /*additive=*/true);
    co_await done;
  }
  const auto main = engine::Camera::Main();
  for (const auto& camera : engine::Scenes::FindComponents<engine::Camera>()) {
    if (camera != main) camera->GetNode().SetActive(false);
  }
}

void UnloadAdditionScenes() {
  for (const Loaded& scene : std::exchange(loaded, {})) AssetBundleLoader::UnloadSceneBundle(scene.bundle);
}

}  // namespace game::devtools
