/*
 * Builds the developer's panels in code, row by row, on a canvas of their own. Create has to come
 * first: it makes the title bar and, beside it, the body that the rows go into. Each control then
 * asks Box for a rectangle at the cursor, which moves right and wraps to a new row, and fills it
 * with text, a button or a copy of a baked control. Groups change only the parent of the boxes,
 * not the cursor.
 */
#include "game/devtools/kit/dev_panel.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/devtools/kit/debug_font.h"

namespace game::devtools {
namespace {

using engine::Vec2;

/// Above every screen of the game and below the log window and the frame-rate meter.
constexpr int kSortingOrder = 29000;
constexpr engine::Color kBoxColor{0, 0, 0, 0.55f};
constexpr engine::Color kButtonColor{0.16f, 0.24f, 0.36f, 0.85f};
constexpr engine::Color kTitleColor{0.05f, 0.05f, 0.08f, 0.8f};
constexpr float kPadding = 12;

/// A rectangle whose upper left corner lies `corner` below and right of its parent's.
void PlaceAt(engine::Node& node, Vec2 corner, Vec2 size) {
  const Vec2 upperLeft(0, 1);
  // Here y runs upward while `corner` counts downward, hence the signs. Corner (0, 72) with size
  // (300, 64) gives a minimum of (0, -136) and a maximum of (300, -72).
  const Vec2 min(corner.x, -corner.y - size.y);
  node.Add<engine::RectTransform>().Author({upperLeft, upperLeft}, {min, min + size}, upperLeft);
}

engine::Text& AddText(engine::Node& box, Vec2 size) {
  engine::Node& node = engine::Node::Create("Label", &box);
  PlaceAt(node, {kPadding, 0}, {size.x - 2 * kPadding, size.y});
  auto& text = node.Add<engine::Text>();
  text.size = DevPanel::kTextSize;
  text.color = engine::kWhite;
  text.lineHeight = 1.25f;
  text.wrap = false;
  if (const auto font = DebugFont()) text.SetOwnFont(font);
  return text;
}

}  // namespace

ENGINE_COMPONENT(DevPanel);
ENGINE_COMPONENT(HoldButton);

void HoldButton::OnPointerDown(const engine::PointerEvent& event) {
  Button::OnPointerDown(event);
  // A press on a button that can't be used must not start the repeat.
  _held = IsInteractable();
}

void HoldButton::OnPointerUp(const engine::PointerEvent& event) {
  Button::OnPointerUp(event);
  _held = false;
}

void HoldButton::Update() {
  Button::Update();
  if (_held) onHold.Emit();
}

// A button hidden in mid-press would otherwise go on emitting when it is shown again, if no
// pointer-up reached it.
void HoldButton::OnDisable() {
  Button::OnDisable();
  _held = false;
}

DevPanel& DevPanel::Create(engine::Node& owner, std::string_view title, Vec2 corner, float width) {
  engine::Node& node = engine::Node::Create("DevPanel", &owner);
  node.Add<engine::RectTransform>();
  node.Add<engine::Canvas>().SetSortingOrder(kSortingOrder);
  auto& panel = node.Add<DevPanel>();
  engine::Node& body = engine::Node::Create("Body", &node);
  // The body has no height of its own; its rows hang below its upper edge. The title is its
  // sibling, not its child, so it stays visible when the body is hidden.
  PlaceAt(body, corner, {width, 0});
  panel._body = &body;
  panel._width = width;

  engine::Node& bar = engine::Node::Create("Title", &node);
  PlaceAt(bar, corner, {width, kRowHeight});
  auto& barImage = bar.Add<engine::SpriteImage>();
  barImage.color = kTitleColor;
  barImage.takesTaps = true;
  // The title folds the panel away, to see what it covers, and brings it back.
  bar.Add<engine::Button>().onClick.Add(panel.Bind([&panel] { panel.ShowBody(!panel.BodyShown()); }));
  AddText(bar, {width, kRowHeight}).SetText(title);
  // Title and body share a corner, so the first row starts below the bar, at 64 + 8 = 72.
  panel._cursor = {0, kRowHeight + kGap};
  return panel;
}

engine::Node& DevPanel::Box(float width, float height, bool pressable) {
  if (width <= 0) width = _width - _cursor.x;
  // Half a unit of slack keeps rounding from wrapping a row that fits exactly. In a panel 1048
  // wide, a box of 300 after one of 800 would end at 1108 and wraps. At the start of a row nothing
  // wraps, so a box wider than the panel doesn't leave an empty row above it.
  if (_cursor.x > 0 && _cursor.x + width > _width + 0.5f) NextRow();
  engine::Node& box = engine::Node::Create(pressable ? "Button" : "Box", _group ? _group.Get() : _body.Get());
  PlaceAt(box, _cursor, {width, height});
  auto& image = box.Add<engine::SpriteImage>();
  image.color = pressable ? kButtonColor : kBoxColor;
  image.takesTaps = pressable;
  _cursor.x += width + kGap;
  // The tallest box sets how far NextRow moves down.
  _rowHeight = std::max(_rowHeight, height);
  return box;
}

engine::Text& DevPanel::Label(std::string_view text, float width) {
  engine::Node& box = Box(width, kRowHeight, /*pressable=*/false);
  // The size is read back from the box because Box may have replaced a width of 0.
  engine::Text& label = AddText(box, box.Get<engine::RectTransform>()->SizeDelta());
  label.align = engine::Text::Align::Left;
  label.SetText(text);
  return label;
}

engine::Button& DevPanel::Button(std::string_view caption, engine::Action onClick, float width) {
  engine::Node& box = Box(width, kRowHeight, /*pressable=*/true);
  AddText(box, box.Get<engine::RectTransform>()->SizeDelta()).SetText(caption);
  auto& button = box.Add<engine::Button>();
  button.onClick.Add(std::move(onClick));
  return button;
}

HoldButton& DevPanel::Hold(std::string_view caption, engine::Action onHold, float width) {
  engine::Node& box = Box(width, kRowHeight, /*pressable=*/true);
  AddText(box, box.Get<engine::RectTransform>()->SizeDelta()).SetText(caption);
  auto& button = box.Add<HoldButton>();
  button.onHold.Add(std::move(onHold));
  return button;
}

engine::Node& DevPanel::KitControl(const char* name, float width) {
  engine::Node& box = Box(width, kRowHeight, /*pressable=*/false);
  const auto control = AssetBundleLoader::LoadAsset<engine::Template>("debug_kit", name);
  // A panel can do without the debug font but not without the control itself, which is
  // dereferenced next.
  if (!control) engine::Fatal("The developer's panels lack their {0}: ./play bakes it", name);
  engine::Node& copy = engine::Instantiate(*control, &box);
  copy.Get<engine::RectTransform>()->Author({{0, 0}, {1, 1}}, {{0, 0}, {0, 0}}, {0.5f, 0.5f});
  if (const auto font = DebugFont()) {
    // Inactive children are included so that text hidden at first has the font too when it
    // appears.
    for (const auto& text : copy.GetAllInChildren<engine::Text>(engine::Inactive::Include)) text->SetOwnFont(font);
  }
  return copy;
}

engine::TextField& DevPanel::Field(float width) { return *KitControl("DevField", width).Get<engine::TextField>(); }

engine::Toggle& DevPanel::Switch(std::string_view caption, float width) {
  engine::Node& copy = KitControl("DevToggle", width);
  copy.FindChild("Caption")->Get<engine::Text>()->SetText(caption);
  return *copy.Get<engine::Toggle>();
}

engine::Dropdown& DevPanel::Choice(std::vector<std::string> options, float width) {
  auto& choice = *KitControl("DevChoice", width).Get<engine::Dropdown>();
  choice.SetOptions(std::move(options));
  return choice;
}

engine::Text& DevPanel::Block(int lines, float width) {
  // The 1.25 must match the lineHeight in AddText. Four lines take 4 * 30 * 1.25 + 24 = 174.
  const float height = static_cast<float>(lines) * kTextSize * 1.25f + 2 * kPadding;
  engine::Node& box = Box(width, height, /*pressable=*/false);
  engine::Text& block = AddText(box, box.Get<engine::RectTransform>()->SizeDelta());
  block.align = engine::Text::Align::Left;
  block.verticalAlign = engine::Text::VerticalAlign::Top;
  // AddText puts the label flush with the box's top, which suits a single row; text aligned to the
  // top needs the padding there as well.
  block.GetNode().Get<engine::RectTransform>()->SetAnchoredPosition({kPadding, -kPadding});
  return block;
}

void DevPanel::NextRow() {
  _cursor = {0, _cursor.y + _rowHeight + kGap};
  _rowHeight = kRowHeight;
}

// Ends a row only if it has been started, so a gap right after NextRow adds just its own height.
void DevPanel::Gap(float height) {
  if (_cursor.x > 0) NextRow();
  _cursor.y += height;
}

engine::Node& DevPanel::BeginGroup(std::string_view name) {
  engine::Node& group = engine::Node::Create(std::string(name), _body.Get());
  // The group lies on the body's own corner, so the cursor stays valid inside it and after it.
  // Groups don't nest: a second one also goes under the body and takes over.
  PlaceAt(group, {0, 0}, {_width, 0});
  _group = group;
  return group;
}

void DevPanel::EndGroup() { _group = nullptr; }

void DevPanel::ShowBody(bool show) { _body->SetActive(show); }

bool DevPanel::BodyShown() const { return _body->IsActive(); }

}  // namespace game::devtools
