/*
 * Keeps the enabled canvases sorted from bottom to top and fits root canvases to an area.
 * Enabling, disabling and reordering all go through one shared list, which All exposes, so a span
 * from it is invalidated by such changes.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
  static auto* canvases = new std::vector<Canvas*>;  // Never freed: canvases may outlive the other statics.
  return *canvases;
}

void Enlist(Canvas& canvas) {
  std::vector<Canvas*>& canvases = EnabledCanvases();
  // The upper bound places a canvas after its equals: a new 5 in {0, 5, 9} goes between 5 and 9.
  canvases.insert(std::ranges::upper_bound(canvases, canvas.SortingOrder(), {}, &Canvas::SortingOrder), &canvas);
}

}  // namespace

ENGINE_COMPONENT(Canvas);
ENGINE_COMPONENT(CanvasGroup);
ENGINE_COMPONENT(ClipArea);

Canvas::~Canvas() { std::erase(EnabledCanvases(), this); }

std::span<Canvas* const> Canvas::All() { return EnabledCanvases(); }

void Canvas::Declare(Fields& fields) {
  fields("sortingOrder", _sortingOrder);
  fields("referenceSize", _referenceSize);
  fields("overlay", _isOverlay);
}

void Canvas::OnEnable() { Enlist(*this); }
void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::SetSortingOrder(int order) {
  _sortingOrder = order;
  // Only a canvas that was in the list goes back in; a disabled one just keeps the number until it
  // is enabled.
  if (std::erase(EnabledCanvases(), this) > 0) Enlist(*this);
}

void Canvas::SetReferenceSize(Vec2 size) {
  _referenceSize = size;
  Fill();
}

void Canvas::DrawInto(RenderTexture& target) {
  if (IsActiveAndEnabled()) Interface::Draw(*this, target);
}

bool Canvas::IsRoot() const { return !GetNode().Parent() || !GetNode().Parent()->GetInParents<Canvas>(); }

void Canvas::Fill() { Fill(Screen::Size()); }

void Canvas::Fill(Vec2 area) {
  Node& node = GetNode();
  RectTransform& rect = node.GetOrAdd<RectTransform>();
  const bool wasRoot = std::exchange(_isFilling, IsRoot());
  if (!_isFilling) {
    // It was nested at the last Fill too, so its own rectangle is left alone.
    if (!wasRoot) return;
    node.SetLocalScale(Vec3(1));  // It has been moved into another canvas, which it now fills instead.
    rect.SetAnchors(Vec2(0), Vec2(1));
    return rect.SetOffsets(Vec2(0), Vec2(0));
  }

  // The smaller ratio keeps the whole reference size visible. For 1080x1920 in an area of
  // 2160x4800 the ratios are 2 and 2.5, so the scale is 2 and the rectangle 1080x2400, which still
  // covers the area.
  const float scale = std::min(area.x / _referenceSize.x, area.y / _referenceSize.y);
  const Vec3 parentScale = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
  rect.SetSize(area / scale);
  // Dividing by the parent's scale cancels it out, so the canvas ends up at `scale` in the world.
  node.SetLocalScale(Vec3(scale) / parentScale);
  node.SetRotation(Quat());
  node.SetPosition(Vec3(area * rect.Pivot(), 0));
}

void CanvasGroup::Declare(Fields& fields) {
  fields("alpha", alpha);
  fields("interactable", interactable);
  fields("blocksTaps", blocksTaps);
  fields("muted", muted);
}

}  // namespace engine
