/*
 * Builds a small text panel from code alone: a canvas node, a close button and boxes that each
 * hold one label. Callers give corners as distances right and down from the screen's upper left,
 * and `AddBox` converts them to the upward y axis of the layout. Line boxes are made on demand by
 * `Show` and reused, so the panel grows to the longest list it has shown and hides the boxes it
 * does not need.
 */
#include "game/foundation/debug/debug_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"

namespace game {
namespace {

using engine::Vec2;

constexpr int kSortingOrder = 30000;
constexpr float kButtonSize = 60;
constexpr float kLineHeight = 40;
constexpr float kTextSize = 30;
constexpr engine::Color BackGroundColor{0, 0, 0, 0.3f};

/// A box whose upper left corner lies `corner` from the screen's, and the text in it.
engine::Text& AddBox(engine::Node& panel, Vec2 corner, Vec2 size) {
  engine::Node& box = engine::Node::Create("Box", &panel);
  const Vec2 upperLeft(0, 1);
  // Corner (10, 20) with size (60, 60) gives a minimum of (10, -80) and a maximum of (70, -20).
  const Vec2 min(corner.x, -corner.y - size.y);
  box.Add<engine::RectTransform>().Author({upperLeft, upperLeft}, {min, min + size}, upperLeft);
  box.Add<engine::SpriteImage>().color = BackGroundColor;
  auto& text = engine::Node::Create("Label", &box).Add<engine::Text>();
  text.size = kTextSize;
  text.color = engine::kWhite;
  text.wrap = false;
  return text;
}

}  // namespace

DebugPanel& DebugPanel::Create(engine::Node& owner, Vec2 cross, Vec2 firstLine, float width) {
  engine::Node& node = engine::Node::Create("DebugPanel", &owner);
  node.SetActive(false);
  node.Add<engine::RectTransform>();
  node.Add<engine::Canvas>().SetSortingOrder(kSortingOrder);
  auto& panel = node.Add<DebugPanel>();
  panel._firstLine = firstLine;
  panel._width = width;

  engine::Text& label = AddBox(node, cross, Vec2(kButtonSize));
  label.SetText("X");
  label.GetNode().Add<engine::TapArea>();
  // The button shows only while the panel is open, so toggling from here closes it.
  label.GetNode().Add<engine::Button>().onClick.Add(panel.Bind(&DebugPanel::Toggle));
  return panel;
}

void DebugPanel::AddLabel(Vec2 corner, float width, const std::string& text) {
  engine::Text& label = AddBox(GetNode(), corner, {width, kLineHeight});
  label.align = engine::Text::Align::Left;
  label.SetText(text);
}

void DebugPanel::Show(std::span<const Line> lines) {
  while (_labels.size() < lines.size()) {
    // The third line, index 2, lies 80 below the first.
    const Vec2 corner = _firstLine + Vec2(0, kLineHeight * static_cast<float>(_labels.size()));
    _labels.emplace_back(AddBox(GetNode(), corner, {_width, kLineHeight}))->align = engine::Text::Align::Left;
  }
  for (size_t i = 0; i < _labels.size(); ++i) {
    // The label's parent is its box, so the background is hidden along with the text.
    _labels[i]->GetNode().Parent()->SetActive(i < lines.size());
    if (i >= lines.size()) continue;
    _labels[i]->SetText(lines[i].text);
    _labels[i]->color = lines[i].color;
  }
}

}  // namespace game
