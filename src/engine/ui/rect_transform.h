#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An element's rectangle within its parent's. The anchors are fractions of the parent, y up; the node stands at the
/// pivot. Moving the node moves the rectangle, and the other way round.
class RectTransform final : public Component {
 public:
  void Declare(Fields& fields) override;
  void OnCreate() override { Settle(); }

  /// From the point between the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// What the rectangle has beyond the space between its anchors: its size, when they coincide.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta) { _sizeDelta = sizeDelta; }

  Vec2 Size() const { return SizeWithin(ParentRect()); }
  /// The same, for a caller that knows the parent's rectangle.
  Vec2 SizeWithin(const Rect& parent) const { return parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta; }
  void SetSize(Vec2 size) { _sizeDelta += size - Size(); }

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);

  Vec2 Pivot() const { return _pivot; }

  /// From the lower anchor to the lower left corner, and from the upper anchor to the upper right corner.
  Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// Sets everything at once without moving the node, as a template must: its copies find their own places.
  void Author(const Rect& anchors, const Rect& offsets, Vec2 pivot);

  /// In the node's own space.
  Rect LocalRect() const { return RectWithin(ParentRect()); }
  /// The same, for a caller that knows the parent's.
  Rect RectWithin(const Rect& parent) const;
  /// Puts the rectangle at `rect`, given in its parent's space.
  void Place(const Rect& rect);
  /// The same, for a caller that knows the parent's rectangle.
  void Place(const Rect& rect, const Rect& parent);

  /// The box around it, in screen units.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(Vec2 point) const;

  /// Moves the node to where the rectangle lies in a parent of that shape, and returns `LocalRect`. The interface
  /// does so for every active element once a frame.
  Rect SettleWithin(const Rect& parent);

 private:
  void Settle() { SettleWithin(ParentRect()); }
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  Vec2 PositionWithin(const Rect& parent) const;

  Vec2 _anchorMin{0};
  Vec2 _anchorMax{1};
  Vec2 _pivot{0.5f};
  Vec2 _position{0};
  Vec2 _sizeDelta{0};
  Vec2 _settledAt{0};  ///< Where the node was last put; if it is elsewhere, someone has moved it since.
};

/// A node's rectangle in its own space. One without a `RectTransform` shares its parent's.
Rect RectOf(const Node& node);

/// The box around `rect` once it is transformed.
Rect BoundsOf(const Rect& rect, const Mat4& transform);

}  // namespace engine
