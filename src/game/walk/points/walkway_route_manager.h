#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/walk/points/walkway_route_impl.h"

namespace game {

/// A walk's route: its pieces are the `WalkwayRouteImpl` children, in order. Turns a distance along it and an offset to
/// its right into a place in the scene.
class WalkwayRouteManager final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  bool IsInitialized() const { return _initialized; }
  /// The sum of the pieces' lengths; the gaps between pieces are not counted.
  float GetTotalRange() const { return _totalRange; }
  const std::vector<engine::Ref<engine::Collider>>& GetGroundColliders() const { return _groundColliders; }
  int GetRoutePointNum() const;

  /// The start distance of entry `index` (the last for one past the end), or of a drawn entry for a negative index.
  /// 0 without entries.
  float GetRouteStartRange(int index) const;
  /// The route point with that running index over all pieces; past the end, the last one.
  engine::Node& GetTransformAtIndex(int index) const;
  /// Answers the running index of the route point at or before the place. Past the whole route, `place` is left as
  /// it was and the answer is the point count.
  int GetRoutePoint(float range, float side, RoutePlace& place) const;
  /// The route point nearest to `position` on the ground; `place` is left as it was on a route without points.
  void GetNearPoint(engine::Vec3 position, RoutePlace& place) const;

  int RouteIndex = -1;
  std::vector<float> StartPoint;
  float PointOffset = 0;

 private:
  // After the whole scene exists, so that every collider in it is found.
  void Start() override;

  std::vector<engine::Ref<engine::Collider>> _groundColliders;
  std::vector<engine::Ref<WalkwayRouteImpl>> _routeImpls;
  float _totalRange = 0;
  bool _initialized = false;
};

}  // namespace game
