/*
 * Measures a group's active children along one axis, then places them in a row, a column or a
 * grid. `Arrange` lets `FitToContent` fill `_items` and perhaps resize the group, and only then
 * reads the rectangle that `ArrangeLine` or `ArrangeGrid` places the items in. Measuring descends
 * into child groups that fit themselves along the same axis, so their new length is known before
 * anything is placed.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

bool Stretches(const RectTransform& rect, int axis) { return rect.AnchorMin()[axis] != rect.AnchorMax()[axis]; }

// Start, Center and End become 0, 0.5 and 1, the part of the spare room that goes before the first
// child, so the order of the enumerators matters.
float Share(LayoutGroup::Align align) { return static_cast<float>(align) / 2; }

}  // namespace

ENGINE_COMPONENT(LayoutGroup);

void LayoutGroup::Declare(Fields& fields) {
  fields("kind", kind);
  fields("align", align);
  fields("gap", gap);
  fields("padding", padding);
  fields("fit", fit);
  fields("minLength", minLength);
  fields("maxLength", maxLength);
  fields("columns", columns);
  fields("cellSize", cellSize);
}

// The group's own rectangle stands still while its children are measured and placed, so it is found once for them
// all rather than up the tree for each.
void LayoutGroup::Arrange() {
  const float content = FitToContent();
  const Rect own = RectOf(GetNode());
  const Rect inner = Inside(own);
  if (kind == Kind::Grid) return ArrangeGrid(inner, own);
  // `content` includes the padding, so the padding is added back to the inner length. An inner
  // length of 480 with padding 10 and content 440 leaves 60 to spare; overfull content makes it
  // negative.
  ArrangeLine(inner, own, inner.Size()[Axis()] + 2 * padding[Axis()] - content);
}

/// Returns the length of the content, which the group takes on if it fits itself.
float LayoutGroup::FitToContent() {
  const Rect own = RectOf(GetNode());
  const float content = Measure(Inside(own), own);
  if (fit) {
    RectTransform& rect = GetNode().GetOrAdd<RectTransform>();
    Vec2 growth;
    // The minimum is applied last, so it wins over a smaller `maxLength`.
    growth[Axis()] = std::max(minLength, std::min(content, maxLength)) - rect.Size()[Axis()];
    const Vec2 fixedPoint = (rect.AnchorMin() + rect.AnchorMax()) / 2.0f;  // It grows away from the edge that holds it.
    // With a growth of 40, anchors at 1 lower the bottom or left offset by 40 and keep the other,
    // while anchors at 0.5 move both by 20.
    rect.SetOffsets(rect.OffsetMin() - growth * fixedPoint, rect.OffsetMax() + growth * (1.0f - fixedPoint));
  }
  return content;
}

Rect LayoutGroup::Inside(const Rect& groupRect) const { return {groupRect.min + padding, groupRect.max - padding}; }

float LayoutGroup::Measure(const Rect& inner, const Rect& groupRect) {
  _items.clear();
  for (Node* child : GetNode().Children()) {
    if (!child->IsActive()) continue;
    _items.push_back(MeasureChild(child->GetOrAdd<RectTransform>(), inner, groupRect));
  }

  float length = 0;
  if (kind == Kind::Grid) {
    // An unfinished row counts as a whole one: nine cells in four columns make three rows.
    length = std::ceil(static_cast<float>(_items.size()) / std::max(columns, 1)) * (cellSize.y + gap);
  } else {
    for (const Item& item : _items) length += item.length + gap;
  }
  // One gap too many was added above. The floor of zero leaves an empty group just its padding.
  return std::max(length - gap, 0.0f) + 2 * padding[Axis()];
}

LayoutGroup::Item LayoutGroup::MeasureChild(RectTransform& child, const Rect& inner, const Rect& groupRect) const {
  if (kind == Kind::Grid) return {.rect = &child};
  const int axis = Axis();
  const bool stretches = Stretches(child, axis);
  if (Text* text = child.GetNode().Get<Text>().Get(); text && stretches) {
    // A text's height depends on the width that it wraps to, which is the inner width if it will
    // be stretched across the group.
    const float width = Stretches(child, 0) ? inner.Size().x : child.SizeWithin(groupRect).x;
    return {&child, text, axis == 0 ? text->PreferredWidth() : text->PreferredHeight(width)};
  }
  const Ref<LayoutGroup> group = child.GetNode().Get<LayoutGroup>();
  const bool fitsItself = group && group->fit && group->Axis() == axis;
  // The child group must take its new length before `SizeWithin` reads it below. Such a group
  // never shares the spare room, even if its anchors stretch.
  if (fitsItself) group->FitToContent();
  if (stretches && !fitsItself) return {.rect = &child, .shares = true};
  return {.rect = &child, .length = child.SizeWithin(groupRect)[axis]};
}

void LayoutGroup::ArrangeLine(const Rect& inner, const Rect& groupRect, float spare) {
  float sharers = 0;
  float textLength = 0;
  for (const Item& item : _items) {
    sharers += item.shares;
    if (item.text) textLength += item.length;
  }
  const float share = spare > 0 && sharers > 0 ? spare / sharers : 0;
  // Only texts shrink. If 30 is lacking and the texts measure 120, they scale to 0.75 and `spare`
  // comes out at 0; what they cannot give up stays negative and the line overflows.
  const float textScale = spare < 0 && textLength > 0 ? std::max(0.0f, 1 + spare / textLength) : 1;
  spare -= share * sharers + (textScale - 1) * textLength;

  const int along = Axis();
  const int across = 1 - along;
  float offset = spare * Share(align);
  for (const Item& item : _items) {
    const float length = item.shares ? share : item.text ? item.length * textScale : item.length;
    // Settling first brings the node to its anchors in the group's present rectangle, so that its
    // position and `own` give the placing to keep across the line.
    const Rect own = item.rect->SettleWithin({inner.min - padding, inner.max + padding});
    const Vec2 origin = item.rect->GetNode().LocalPosition();
    Rect place = Stretches(*item.rect, across) ? inner : Rect{origin + own.min, origin + own.max};
    // The y axis points up, so a column counts its offset down from the top edge.
    place.min[along] = along == 0 ? inner.min.x + offset : inner.max.y - offset - length;
    place.max[along] = place.min[along] + length;
    item.rect->Place(place, groupRect);
    offset += length + gap;
  }
}

void LayoutGroup::ArrangeGrid(const Rect& inner, const Rect& groupRect) {
  const int perRow = std::max(columns, 1);
  const Vec2 step = cellSize + gap;
  // Every row starts where a full one would, so a short last row is not aligned by itself. Four
  // columns of 222 with gaps of 24 take 960; centred in 1000, they start 20 in.
  const float left = inner.min.x + (inner.Size().x - (step.x * perRow - gap)) * Share(align);
  for (int i = 0; i < std::ssize(_items); ++i) {
    // With four per row, item 5 lands in column 1 of row 1, counted from zero and from the top.
    const Vec2 corner(left + step.x * (i % perRow), inner.max.y - step.y * (i / perRow) - cellSize.y);
    _items[i].rect->Place({corner, corner + cellSize}, groupRect);
  }
}

}  // namespace engine
