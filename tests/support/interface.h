#pragma once

#include <memory>
#include <string>
#include <vector>

#include "built/built.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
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

/// The names of the controls on the screen that `node` lies over, itself excepted.
inline std::vector<std::string> ControlsUnder(const engine::Node& node) {
  const engine::Rect seen = node.Get<engine::RectTransform>()->ScreenRect();
  std::vector<std::string> under;
  for (const engine::Element& element : engine::Interface::Elements()) {
    const engine::Node& control = element.graphic->GetNode();
    const engine::Vec2 shared = engine::Intersection(seen, element.VisibleBounds()).Size();
    if (&control != &node && control.Get<engine::Control>() && shared.x > 0 && shared.y > 0) {
      under.push_back(control.Name());
    }
  }
  return under;
}

/// What the texts on the screen that `node` lies over say, its own excepted.
inline std::vector<std::string> TextsUnder(const engine::Node& node) {
  const engine::Rect seen = node.Get<engine::RectTransform>()->ScreenRect();
  std::vector<std::string> under;
  for (const engine::Element& element : engine::Interface::Elements()) {
    auto* text = dynamic_cast<engine::Text*>(element.graphic);
    const engine::Vec2 shared = engine::Intersection(seen, element.InkBounds()).Size();
    if (text && !text->GetNode().IsWithin(node) && shared.x > 0 && shared.y > 0) under.push_back(text->GetText());
  }
  return under;
}

}  // namespace support
