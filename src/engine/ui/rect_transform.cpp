/*
 * Keeps a node's position and its anchored rectangle in agreement, whichever of them changed.
 * `_position` runs from the anchor point to the pivot, and `_settledAt` is the local position that
 * was last matched to it. `PositionWithin` compares that with where the node stands to tell
 * whether `_position` still holds, and `SettleWithin` then moves the node to fit the parent.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(RectTransform);

void RectTransform::Declare(Fields& fields) {
  fields("anchorMin", _anchorMin);
  fields("anchorMax", _anchorMax);
  fields("pivot", _pivot);
  fields("position", _position);
  fields("size", _sizeDelta);
}

Vec2 RectTransform::AnchoredPosition() const { return PositionWithin(ParentRect()); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  _position = position;
  // Marks the node's present place as settled; otherwise a node moved since the last settling
  // would override the new position.
  _settledAt = GetNode().LocalPosition();
  Settle();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Read before the anchors change. The distance from the anchor point is kept, not the place: in
  // a parent 100 wide, going from anchors at 0 to anchors at 1 shifts the node by 100.
  const Vec2 position = AnchoredPosition();
  _anchorMin = min;
  _anchorMax = max;
  SetAnchoredPosition(position);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  _sizeDelta = max - min;
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::Author(const Rect& anchors, const Rect& offsets, Vec2 pivot) {
  _anchorMin = anchors.min;
  _anchorMax = anchors.max;
  _pivot = pivot;
  _sizeDelta = offsets.Size();
  // `_settledAt` is left alone, so this position holds at the next settling only if the node still
  // stands where it was last put.
  _position = offsets.min + _sizeDelta * pivot;
}

void RectTransform::Place(const Rect& rect) { Place(rect, ParentRect()); }

// As `SetOffsets`, without finding the parent's rectangle again and again up the tree.
void RectTransform::Place(const Rect& rect, const Rect& parent) {
  const Vec2 min = rect.min - (parent.min + parent.Size() * _anchorMin);
  const Vec2 max = rect.max - (parent.min + parent.Size() * _anchorMax);
  // In a parent from 0 to 200 with anchors 0 and 1, a rectangle from 20 to 150 has offsets 20 and
  // -50, so the delta is -70 and, with a central pivot, the position -15.
  _sizeDelta = max - min;
  _position = min + _sizeDelta * _pivot;
  _settledAt = GetNode().LocalPosition();
  SettleWithin(parent);
}

Rect RectTransform::ScreenRect() const { return BoundsOf(LocalRect(), GetNode().LocalToWorld()); }

Vec2 RectTransform::ScreenToLocal(Vec2 point) const { return GetNode().InverseTransformPoint(Vec3(point, 0)); }

Rect RectTransform::SettleWithin(const Rect& parent) {
  _position = PositionWithin(parent);
  _settledAt = AnchorPoint(parent) + _position;
  const Vec3 local = GetNode().LocalPosition();
  // Writes only on a real change, and keeps the node's depth.
  if (Vec2(local) != _settledAt) GetNode().SetLocalPosition(Vec3(_settledAt, local.z));
  return RectWithin(parent);
}

Rect RectTransform::ParentRect() const { return GetNode().Parent() ? RectOf(*GetNode().Parent()) : Rect{}; }

Rect RectTransform::RectWithin(const Rect& parent) const {
  const Vec2 size = SizeWithin(parent);
  // The pivot is the origin: a size of 100 with pivot 0.25 runs from -25 to 75.
  return {-size * _pivot, size * (1.0f - _pivot)};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
  return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

Vec2 RectTransform::PositionWithin(const Rect& parent) const {
  const Vec2 local = GetNode().LocalPosition();
  // A node that nobody moved keeps its stored position, so it follows its anchors when the parent
  // changes size. Deriving it from the local position then would pin it in place.
  return local == _settledAt ? _position : local - AnchorPoint(parent);
}

Rect RectOf(const Node& node) {
  if (const Ref<RectTransform> rect = node.Get<RectTransform>()) return rect->LocalRect();
  return node.Parent() ? RectOf(*node.Parent()) : Rect{};
}

Rect BoundsOf(const Rect& rect, const Mat4& transform) {
  const Vec2 centre = transform * Vec4(rect.Center(), 0, 1);
  const Vec2 half = glm::abs(rect.Size()) / 2.0f;
  // Absolute axes give the reach whatever the rotation: a 100 by 20 box turned a quarter reaches
  // 10 sideways and 50 up.
  const Vec2 reach = glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
  return {centre - reach, centre + reach};
}

}  // namespace engine
