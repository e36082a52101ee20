#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/core/object.h"
#include "engine/core/result.h"

namespace engine {
class Node;
}

namespace app {

/// Why the game cannot start, shown in its own window before anything else has loaded, so that a player who started it
/// from a desktop icon sees it too: a card with the reason in the player's language, and a button that quits.
class RefusalScreen final : public engine::Object {
 public:
  /// `reason` is the refusal as the terminal shows it: a line in English, then one in Japanese.
  static engine::Result<std::unique_ptr<RefusalScreen>> Open(const std::string& reason);

  ~RefusalScreen() override;

  /// The line of `reason` in the player's language.
  static std::string InPlayersLanguage(const std::string& reason);

 private:
  RefusalScreen() = default;

  void OnClose();

  std::vector<std::shared_ptr<engine::AssetBundle>> _bundles;  ///< Open while the screen lives, for its references.
  engine::Node* _screen = nullptr;
};

}  // namespace app
