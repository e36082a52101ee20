#pragma once

#include <memory>
#include <string>
#include <vector>

#include "built/built.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "playtest/player.h"

namespace support {

/// Shows baked screens without starting the game, for a `playtest::Player` to tap and read.
class InterfaceStage {
 public:
  InterfaceStage() {
    Open("kit");
    engine::Text::SetFont(*Open("font").Load<engine::Font>("MainFont"));
  }
  ~InterfaceStage() { engine::ShutDown(); }

  /// Open whatever else a screen refers to before showing it.
  const engine::AssetBundle& Open(const std::string& bundle) {
    return *_bundles.emplace_back(built::OpenBundle(bundle));
  }

  engine::Node& Show(const std::string& bundle, const std::string& name) {
    return engine::Instantiate(**Open(bundle).Load<engine::Template>(name));
  }

 private:
  std::vector<std::shared_ptr<engine::AssetBundle>> _bundles;
};

}  // namespace support
