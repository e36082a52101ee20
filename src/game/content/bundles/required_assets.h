#pragma once

#include <memory>
#include <string>

#include "game/content/bundles/multi_loader.h"
#include "game/foundation/flow/report.h"

namespace game {

/// For an asset that the game cannot go on without. Logs it, and tells the player to start again, which fetches a
/// damaged bundle anew. The caller then stops where it is.
void ReportDamagedContent(const std::string& bundle, const std::string& asset);

/// A batch that completes only if every asset has arrived. Otherwise it reports damaged content.
class RequiredAssets {
 public:
  explicit RequiredAssets(bool async) : _batch(async) {}

  /// `slot` must outlive the load; the completion may be what keeps it alive.
  template <class T>
  void Load(std::string bundle, std::string asset, std::shared_ptr<T>& slot) {
    _batch.Load<T>(bundle, asset, engine::Unowned([=, damaged = _damaged, &slot](std::shared_ptr<T> loaded) {
                     if (!loaded) {
                       ReportDamagedContent(bundle, asset);
                       damaged.Send();
                     }
                     slot = std::move(loaded);
                   }));
  }

  void Start(engine::Action onLoaded);

 private:
  MultiLoader _batch;
  Report _damaged;  ///< Comes with the first asset that did not arrive.
};

}  // namespace game
