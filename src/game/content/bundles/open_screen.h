#pragma once

#include <string>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"

namespace game {

/// The way to open a screen that loads on its own. In a later frame it loads the template `name` of `bundle` (the
/// bundle closes again once it is read), makes one copy of it under `parent`, and hands `onOpened` the copy's
/// component `Screen`, or its root node when `Screen` is `engine::Node`. When the template or that component is
/// missing, the log says why, no copy remains, and `onOpened` receives null: the caller then carries on as if the
/// screen had been closed. If the caller or the parent is gone by then, nothing is made.
///
/// The copy is the caller's to end: it destroys its node, adds it to an `ObjectManage`, or lets the scene take it.
/// A screen that needs other assets loaded along with it loads its template in the same `MultiLoader` instead.
///
///     OpenScreen<SettingsController>("ui_option", "UIOption", Bind(&SettingsFSM::OnScreenLoaded));
template <class Screen>
void OpenScreen(const std::string& bundle, const std::string& name, engine::Callback<void(Screen*)> onOpened,
                engine::Node* parent = nullptr) {
  const auto open = [=, home = engine::Ref<engine::Node>(parent)](std::shared_ptr<engine::Template> original) {
    if (!onOpened || (parent && !home)) return;
    if (!original) return onOpened(nullptr);
    engine::Node& copy = engine::Instantiate(*original, home.Get());
    if constexpr (std::is_same_v<Screen, engine::Node>) {
      onOpened(&copy);
    } else if (Screen* screen = copy.Get<Screen>().Get()) {
      onOpened(screen);
    } else {
      engine::LogError("The screen {0} of the bundle {1} lacks its controller", name, bundle);
      engine::Destroy(copy);
      onOpened(nullptr);
    }
  };
  AssetBundleLoader::LoadAssetAsync<engine::Template>(bundle, name, engine::Unowned(open));
}

}  // namespace game
