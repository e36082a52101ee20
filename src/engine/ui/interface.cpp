/*
 * Lays out the canvases and flattens their trees into one list of elements from back to front.
 * Drawing, hit testing and the questions about what is hidden all read that list, so they agree on
 * order, clipping and fading. The list is shared and refilled by each gathering, so a span or
 * pointer into it holds only until the next such call.
 */
#include "engine/ui/interface.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/cached_layer.h"
#include "engine/render/render_texture.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr float kFadedOut = 0.004f;
constexpr float kSolid = 0.99f;

PointerRouter router;
std::vector<Element> elements;
TriangleBatch batch;
CachedLayer displayLayer;

template <class T>
T* EnabledComponent(const Node& node) {
  T* component = node.Get<T>().Get();
  return component && component->IsEnabled() ? component : nullptr;
}

void LayOutTree(Node& node, const Rect& parentRect) {
  // Children settle only after their parent, since each needs the parent's finished rectangle.
  if (LayoutGroup* group = EnabledComponent<LayoutGroup>(node)) group->Arrange();
  const Ref<RectTransform> transform = node.Get<RectTransform>();
  const Rect rect = transform ? transform->SettleWithin(parentRect) : parentRect;
  for (Node* child : node.Children()) {
    if (child->IsActive()) LayOutTree(*child, rect);
  }
}

void LayOutCanvas(const Canvas& canvas) {
  Node& node = canvas.GetNode();
  LayOutTree(node, node.Parent() ? RectOf(*node.Parent()) : Rect{});
}

void ApplyGroup(const Node& node, Element& state) {
  const CanvasGroup* group = EnabledComponent<CanvasGroup>(node);
  if (!group) return;
  // Groups only ever restrict: an alpha of 0.5 inside 0.5 gives 0.25 when neither exceeds 1, and
  // an inner group cannot bring back taps that an outer one has blocked.
  state.alpha *= group->alpha;
  state.interactable &= group->interactable;
  state.blocksTaps &= group->blocksTaps;
  state.muted |= group->muted;
}

/// `state` holds what the node inherits.
void GatherTree(const Node& node, Element state) {
  ApplyGroup(node, state);
  // Leaves out the whole subtree, so what has faded away also stops taking taps.
  if (state.alpha < kFadedOut) return;
  if (const Ref<Control> control = node.Get<Control>()) state.muted |= !control->IsInteractable();

  if (const Ref<RectTransform> transform = node.Get<RectTransform>()) state.rect = transform->RectWithin(state.rect);
  state.toScreen = node.LocalToWorld();
  // Graphics on one node go in by component order, the later ones on top, and before the children,
  // which cover them.
  for (const auto& component : node.Components()) {
    state.graphic = dynamic_cast<Graphic*>(component.get());
    if (state.graphic && state.graphic->IsEnabled()) elements.push_back(state);
  }

  // Set after the node's own graphics were added, so it clips only what lies below. It starts from
  // the inherited clip, so nested areas can only narrow it.
  if (EnabledComponent<ClipArea>(node)) state.clip = state.VisibleBounds();
  if (state.clip.Size().x <= 0 || state.clip.Size().y <= 0) return;
  for (const Node* child : node.Children()) {
    // A nested canvas is left to its own `GatherCanvas`; entering it here would list its elements
    // twice.
    if (child->IsActive() && !child->Get<Canvas>()) GatherTree(*child, state);
  }
}

void GatherCanvas(const Canvas& canvas, Vec2 area) {
  Element state{.clip = {Vec2(0), area}};
  if (const Node* parent = canvas.GetNode().Parent()) state.rect = RectOf(*parent);
  // The walk starts at the canvas, so what the groups above it impose is collected here. Going
  // upwards is fine, as the product and the flags do not depend on order.
  for (const Node* above = canvas.GetNode().Parent(); above; above = above->Parent()) ApplyGroup(*above, state);
  GatherTree(canvas.GetNode(), state);
}

/// Solid, opaque and over the whole screen, so that nothing beneath it can be seen.
bool FillsScreen(const Element& element) {
  constexpr float kEdge = 0.5f;  // Screen units that a box may fall short by.
  const Rect seen = element.VisibleBounds();
  return element.alpha >= kSolid && element.graphic->IsOpaque() &&
         glm::all(glm::lessThanEqual(seen.min, Vec2(kEdge))) &&
         glm::all(glm::greaterThanEqual(seen.max, Screen::Size() - kEdge));
}

void PaintElements(const RenderTexture& target, Vec2 area) {
  if (Font* font = Text::GetFont()) font->Atlas().Trim();
  // Gives pixels for each screen unit: a target 2160 wide for an area of 1080 paints at 2.
  Painter painter(batch, Vec2(target.Width(), target.Height()) / area);
  for (const Element& element : elements) painter.Paint(element);
}

}  // namespace

void Interface::RouteInput() { router.Route(); }

void Interface::LayOut() {
  // Every canvas is filled before the first is laid out, because laying out a root also goes
  // through the canvases nested in it.
  for (Canvas* canvas : Canvas::All()) canvas->Fill();
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->IsRoot()) LayOutCanvas(*canvas);
  }
}

void Interface::Draw(RenderTexture& target, bool onBlack) {
  // Called to refill `elements`, which `PaintElements` reads.
  Elements();
  PaintElements(target, Screen::Size());
  displayLayer.Draw(batch, target, onBlack);
}

void Interface::Draw(Canvas& canvas, RenderTexture& target) {
  // One unit is one pixel of the target here, so the painter's scale is 1.
  const Vec2 area(target.Width(), target.Height());
  canvas.Fill(area);
  LayOutCanvas(canvas);
  elements.clear();
  GatherCanvas(canvas, area);
  PaintElements(target, area);
  batch.Draw(target);
}

std::span<const Element> Interface::Elements() {
  elements.clear();
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->IsOverlay()) GatherCanvas(*canvas, Screen::Size());
  }
  return elements;
}

bool Interface::HidesScreen() { return std::ranges::any_of(Elements(), FillsScreen); }

bool Interface::IsHidden(const Graphic& graphic) {
  const std::span<const Element> shown = Elements();
  const auto drawn = std::ranges::find(shown, &graphic, &Element::graphic);
  // A graphic that is not listed is inactive, faded or clipped away, and so counts as hidden.
  // Otherwise only elements after it can cover it.
  return drawn == shown.end() || std::any_of(drawn + 1, shown.end(), FillsScreen);
}

const Element* Interface::HitTest(Vec2 point) {
  const std::span<const Element> shown = Elements();
  // Searches from the end, because what is painted last lies on top; the first to catch the point
  // wins.
  const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const Element& each) { return each.Catches(point); });
  return hit == shown.rend() ? nullptr : &*hit;
}

}  // namespace engine
