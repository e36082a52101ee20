#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace game {

/// A translucent box of lines with a close button, drawn over everything. It needs no content, so it works when
/// content is what is broken.
class DebugPanel final : public engine::Component {
 public:
  struct Line {
    std::string text;
    engine::Color color = engine::kWhite;
  };

  /// `top` is the distance from the top of the screen. It starts hidden.
  static DebugPanel& Create(engine::Node& owner, float top, float width);

  bool IsShown() const { return GetNode().IsActive(); }
  void Toggle() { GetNode().SetActive(!IsShown()); }
  void Show(std::span<const Line> lines);

 private:
  float _top = 0;
  float _width = 0;
  std::vector<engine::Ref<engine::Text>> _labels;
};

}  // namespace game
