#include "game/foundation/debug/development_info.h"

#include <malloc.h>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

constexpr int kSortingOrder = 1000;

std::string MemoryLine() {
  constexpr size_t kMegabyte = 1 << 20;
  const struct mallinfo2 heap = mallinfo2();
  return engine::Format(" Reserved:{0}MB Allocated:{1}MB Unused:{2}MB", (heap.arena + heap.hblkhd) / kMegabyte,
                        (heap.uordblks + heap.hblkhd) / kMegabyte, heap.fordblks / kMegabyte);
}

}  // namespace

ENGINE_DATA_ASSET(Revision);

void DevelopmentInfo::Disp(bool sw, bool detail) {
  if (!sw) {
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
  auto& all = _self->_linesByCategory;
  auto entry = std::ranges::find_if(all, [&](const auto& known) { return known.first == category; });
  if (entry == all.end()) entry = all.emplace(all.end(), category, "");
  entry->second.append(text).append("\n");
}

void DevelopmentInfo::Start() {
  engine::Node& canvas = engine::Node::Create("DevelopmentCanvas", &GetNode());
  canvas.Add<engine::RectTransform>();
  canvas.Add<engine::Canvas>().SetSortingOrder(kSortingOrder);
  _debugText = engine::Node::Create("Text", &canvas).Add<engine::Text>();
  _debugText->align = engine::Text::Align::Left;
  _debugText->verticalAlign = engine::Text::VerticalAlign::Top;
  _debugText->outline = 3;
}

void DevelopmentInfo::Update() {
  const float seconds = engine::Time::UnscaledDelta();
  std::string text = engine::Format("FPS:{0:f2} ({1:f2}ms){2}\n{3}\n", 1 / seconds, seconds * 1000, Revision::Text,
                                    _detail ? MemoryLine() : "");
  for (auto& [category, lines] : _linesByCategory) {
    if (!lines.empty()) text += category.empty() ? lines : ">> " + category + "\n" + lines + "<<\n";
    lines.clear();
  }
  _debugText->SetText(text);
}

}  // namespace game
