/*
 * Shows a text overlay that is rebuilt once a frame. `Disp` creates or destroys the single
 * instance, `Start` puts it on a canvas that outlives it, and `DispText` collects lines by
 * category between updates. `Update` joins the frame time, the optional memory line and the
 * collected text, then empties the categories for the next round.
 */
#include "game/foundation/debug/development_info.h"

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/debug/memory_figures.h"

namespace game {
namespace {

constexpr int kSortingOrder = 1000;
constexpr float kMargin = 10;

std::string MemoryLine() {
  constexpr std::uint64_t kMegabyte = MemoryFigures::kMegabyte;
  const MemoryFigures memory = MemoryFigures::Now();
  return engine::Format(" Reserved:{0}MB Allocated:{1}MB Unused:{2}MB", memory.reserved / kMegabyte,
                        memory.allocated / kMegabyte, memory.unused / kMegabyte);
}

}  // namespace

ENGINE_DATA_ASSET(Revision);

void DevelopmentInfo::Disp(bool sw, bool detail) {
  if (!sw) {
    // `_self` is cleared first, so `IsShown` and `DispText` treat the overlay as off from here on,
    // whenever the node itself goes.
    if (_self) Destroy(std::exchange(_self, nullptr)->GetNode());
    return;
  }
  if (!_self) {
    _self = engine::Node::Create("DevelopmentInfo").Add<DevelopmentInfo>();
    _self->GetNode().KeepAcrossScenes();
  }
  _self->_detail = detail;
}

void DevelopmentInfo::DispText(std::string_view text, std::string_view category) {
  if (!_self) return;
  auto& all = _self->_categoryTextListMap;
  auto entry = std::ranges::find_if(all, [&](const auto& known) { return known.first == category; });
  if (entry == all.end()) entry = all.emplace(all.end(), category, "");
  entry->second.append(text).append("\n");
}

void DevelopmentInfo::Start() {
  // The canvas of an earlier overlay is reused, then one found by name; only when both fail is a
  // new one made.
  if (!_debugCanvas) {
    const engine::Ref<engine::Node> found = engine::Scenes::Find("DevelopmentCanvas");
    if (found) _debugCanvas = found->Get<engine::Canvas>();
  }
  if (!_debugCanvas) {
    engine::Node& canvas = engine::Node::Create("DevelopmentCanvas");
    canvas.KeepAcrossScenes();
    canvas.Add<engine::RectTransform>();
    _debugCanvas = canvas.Add<engine::Canvas>();
    _debugCanvas->SetSortingOrder(kSortingOrder);
    _debugCanvas->SetReferenceSize({REFERENCE_WIDTH, REFERENCE_HEIGHT});
  }
  GetNode().SetParent(&_debugCanvas->GetNode(), engine::Keep::Local);
  // Both nodes stretch over their parent with the margin, so the text ends up 20 units inside the
  // canvas edge.
  for (engine::Node* node : {&GetNode(), &engine::Node::Create("Text", &GetNode())}) {
    auto& rect = node->GetOrAdd<engine::RectTransform>();
    rect.SetAnchors(engine::Vec2(0), engine::Vec2(1));
    rect.SetOffsets(engine::Vec2(kMargin), engine::Vec2(-kMargin));
  }
  _debugText = GetNode().Child(0).Add<engine::Text>();
  _debugText->align = engine::Text::Align::Left;
  _debugText->verticalAlign = engine::Text::VerticalAlign::Top;
  _debugText->outline = 3;
}

void DevelopmentInfo::Update() {
  if (!_debugCanvas) return Destroy(GetNode());  // Off until the next `Disp`, which finds or makes a canvas again.
  const float seconds = engine::Time::UnscaledDelta();
  // A frame of 0.02 seconds reads as FPS:50.00 (20.00ms).
  std::string text = engine::Format("FPS:{0:f2} ({1:f2}ms){2}\n{3}\n", 1 / seconds, seconds * 1000, Revision::Text,
                                    _detail ? MemoryLine() : "");
  for (auto& [category, lines] : _categoryTextListMap) {
    // Category Net with lines a and b gives >> Net, a, b and <<, one below the other.
    if (!lines.empty()) text += category.empty() ? lines : ">> " + category + "\n" + lines + "<<\n";
    // Only the text goes; the entry stays and holds the category's place in the order.
    lines.clear();
  }
  _debugText->SetText(text);
}

}  // namespace game
