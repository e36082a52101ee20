#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"

namespace game {

/// The base of the controllers of the scenes that the room's pets go out to (a walk, disc free play and the
/// competition), which the scene switch makes. Each opens in the same way: it takes the room's pets along, loading any
/// that the room did not keep, then makes its play mode's manager from a template and starts it; and each goes home in
/// the same way, once.
class OutingController : public engine::Component {
 protected:
  /// The room's own node of the pet at that place, woken for play; null where the room kept none there, for the caller
  /// to load from the pet's record.
  static engine::Ref<engine::Node> TakeRoomPet(int place);

  /// Makes the template `asset` of `bundle`, in a later frame, and hands over its `Manager`: null, and logged, where
  /// the template is missing or has none, and the caller goes home.
  template <class Manager>
  void MakeManager(const std::string& bundle, const std::string& asset,
                   engine::Callback<void(engine::Ref<Manager>)> made) {
    AssetBundleLoader::LoadAssetAsync<engine::Template>(
        bundle, asset, Bind([bundle, asset, made](std::shared_ptr<engine::Template> manager) {
          const engine::Ref<Manager> found = manager ? engine::Instantiate(*manager).Get<Manager>() : nullptr;
          if (!found)
            engine::LogError("The template {0} of {1} has no manager to play; the pets go home", asset, bundle);
          made(found);
        }));
  }

  /// Puts `pets` back to rest, opens the room and saves. Only the first call counts: a play mode may end both by its
  /// own end and by a load that failed.
  void GoHome(std::span<const engine::Ref<engine::Node>> pets);

 private:
  bool _goneHome = false;
};

}  // namespace game
