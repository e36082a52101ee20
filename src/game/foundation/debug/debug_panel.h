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

  /// Corners are the upper left ones, measured from the screen's. It starts hidden.
  static DebugPanel& Create(engine::Node& owner, engine::Vec2 cross, engine::Vec2 firstLine, float width);

  /// A label that stays, such as a title.
  void AddLabel(engine::Vec2 corner, float width, const std::string& text);
  bool isShow() const { return GetNode().IsActive(); }
  void Toggle() { GetNode().SetActive(!isShow()); }
  /// One below the other, from the first line's corner.
  void Show(std::span<const Line> lines);

 private:
  engine::Vec2 _firstLine{0};
  float _width = 0;
  std::vector<engine::Ref<engine::Text>> _labels;
};

}  // namespace game
