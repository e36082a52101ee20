#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
class Collider;
}

namespace game {

/// Where a distance along a route lands: a position, the heading there, and the route point at or before it.
struct RoutePlace {
  engine::Vec3 position;
  engine::Quat rotation;
};

/// One piece of a walk's route. Its route points are its direct children, in order; each faces the walking direction.
class WalkwayRouteImpl : public engine::Component {
 public:
  /// Metres from the first route point to the last.
  virtual float GetRouteRange() const { return 0; }

  int GetRouteNum() const { return GetNode().ChildCount(); }
  /// The child at `index` modulo the point count, or the piece itself when it has none.
  engine::Node& GetRouteTransform(int index) const;
  /// `range` metres along the piece and `side` metres to its right. Answers the index of the route point at or before
  /// the place.
  int GetRoutePoint(float range, float side, RoutePlace& place);

  /// Authoring: sets each route point onto the highest of the route's ground colliders beneath it.
  void AdjustGround();
  /// Authoring: turns each route point to look at the next one, the last at the first.
  void AdjustRotate();

 protected:
  virtual int GetRoutePointInternal(float range, float side, RoutePlace& place) = 0;

  /// Along the route point's own axes, `side` to the right and `ahead` forward.
  static RoutePlace Offset(const engine::Node& point, float side, float ahead);
  int EvenlySpaced(float interval, float range, float side, RoutePlace& place) const;
};

/// Points every `DivideInterval` metres along a straight line.
class WalkwayRouteImpl_Straight final : public WalkwayRouteImpl {
 public:
  void Declare(engine::Fields& fields) override;
  float GetRouteRange() const override { return RouteRange; }

  float RouteRange = 3;
  float DivideInterval = 3;

 protected:
  int GetRoutePointInternal(float range, float side, RoutePlace& place) override;
};

/// An arc cut into `RoundDivideCount` steps of `PointInterval` metres.
class WalkwayRouteImpl_Curve final : public WalkwayRouteImpl {
 public:
  void Declare(engine::Fields& fields) override;
  float GetRouteRange() const override { return PointInterval * static_cast<float>(RoundDivideCount); }

  int RoundDivideCount = 72;
  float PointInterval = 0;

 protected:
  int GetRoutePointInternal(float range, float side, RoutePlace& place) override;
};

/// Points wherever the ground leads, measured point to point in three dimensions once.
class WalkwayRouteImpl_Terrain final : public WalkwayRouteImpl {
 public:
  float GetRouteRange() const override;

 protected:
  int GetRoutePointInternal(float range, float side, RoutePlace& place) override;

 private:
  void RangeInitialize() const;

  mutable std::vector<float> _realRouteRangeList;  ///< Cumulative metres, from 0 at the first point.
  mutable bool _initializedRange = false;
};

/// Moves `node` onto the highest hit of `colliders` beneath it, or leaves it and warns when none is hit.
void AdjustGroundTransform(engine::Node& node, const std::vector<engine::Ref<engine::Collider>>& colliders);

}  // namespace game
