/*
 * Turns a distance along one piece of a route into a position and heading, and fits route points
 * to the ground. GetRoutePoint settles pieces without points and distances at or beyond either
 * end, then leaves the interior to GetRoutePointInternal. Straight and curved pieces divide by a
 * fixed interval, while terrain pieces search a cached list of cumulative distances.
 * AdjustGroundTransform also serves the point manager.
 */
#include "game/walk/points/walkway_route_impl.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/walk/points/walkway_route_manager.h"

namespace game {

using engine::Node;
using engine::Vec3;

ENGINE_COMPONENT(WalkwayRouteImpl_Straight);
ENGINE_COMPONENT(WalkwayRouteImpl_Curve);
ENGINE_COMPONENT(WalkwayRouteImpl_Terrain);

Node& WalkwayRouteImpl::GetRouteTransform(int index) const {
  const int count = GetRouteNum();
  if (count == 0) return GetNode();
  // The second modulo handles negative indices: with 5 points, -1 gives 4 and 5 gives 0.
  // AdjustRotate relies on the wrap for the neighbour of its last point.
  return GetNode().Child(((index % count) + count) % count);
}

RoutePlace WalkwayRouteImpl::Offset(const Node& point, float side, float ahead) {
  const engine::Quat rotation = point.Rotation();
  // The offset follows the point's own rotation, so a place to the right stays to the right round
  // a bend, and a pitched point carries the place up or down its slope.
  return {point.Position() + rotation * Vec3(side, 0, ahead), rotation};
}

int WalkwayRouteImpl::GetRoutePoint(float range, float side, RoutePlace& place) {
  const int count = GetRouteNum();
  if (count == 0) {
    // A piece without points acts as a straight line from its own node, with no limit at either
    // end.
    place = Offset(GetNode(), side, range);
    return 0;
  }
  if (range <= 0) {
    place = Offset(GetRouteTransform(0), side, 0);
    return 0;
  }
  if (range >= GetRouteRange()) {
    place = Offset(GetRouteTransform(count - 1), side, 0);
    return count;
  }
  return GetRoutePointInternal(range, side, place);
}

int WalkwayRouteImpl::EvenlySpaced(float interval, float range, float side, RoutePlace& place) const {
  // With interval 3 and range 7.5 the index is 2, and the place lies 1.5 m ahead of point 2. An
  // interval of 0 would divide by zero, so the whole range is then measured from the first point.
  const int index = interval > 0 ? static_cast<int>(std::floor(range / interval)) : 0;
  place = Offset(GetRouteTransform(index), side, range - interval * static_cast<float>(index));
  return index;
}

void WalkwayRouteImpl::AdjustGround() {
  const engine::Ref<WalkwayRouteManager> route =
      GetNode().Parent() ? GetNode().Parent()->Get<WalkwayRouteManager>() : engine::Ref<WalkwayRouteManager>();
  if (!route) return;
  // The colliders are gathered in the route manager's Start; with none, every point stays where it
  // is and logs a warning.
  for (Node* point : GetNode().Children()) AdjustGroundTransform(*point, route->GetGroundColliders());
}

void WalkwayRouteImpl::AdjustRotate() {
  const int count = GetRouteNum();
  for (int i = 0; i < count; ++i) {
    Node& point = GetRouteTransform(i);
    point.LookAt(GetRouteTransform(i + 1).Position());
  }
}

void WalkwayRouteImpl_Straight::Declare(engine::Fields& fields) {
  fields("RouteRange", RouteRange);
  fields("DivideInterval", DivideInterval);
}

int WalkwayRouteImpl_Straight::GetRoutePointInternal(float range, float side, RoutePlace& place) {
  return EvenlySpaced(DivideInterval, range, side, place);
}

void WalkwayRouteImpl_Curve::Declare(engine::Fields& fields) {
  fields("RoundDivideCount", RoundDivideCount);
  fields("PointInterval", PointInterval);
}

int WalkwayRouteImpl_Curve::GetRoutePointInternal(float range, float side, RoutePlace& place) {
  return EvenlySpaced(PointInterval, range, side, place);
}

void WalkwayRouteImpl_Terrain::RangeInitialize() const {
  // Measured once, so points moved after the first query do not change the distances.
  if (_initializedRange) return;
  // The leading 0 keeps back() valid on a piece without points. Steps of 3 and 4 m give {0, 3, 7}.
  _realRouteRangeList = {0};
  for (int i = 1; i < GetRouteNum(); ++i) {
    const float step = glm::length(GetNode().Child(i).Position() - GetNode().Child(i - 1).Position());
    _realRouteRangeList.push_back(_realRouteRangeList.back() + step);
  }
  _initializedRange = true;
}

float WalkwayRouteImpl_Terrain::GetRouteRange() const {
  RangeInitialize();
  return _realRouteRangeList.back();
}

int WalkwayRouteImpl_Terrain::GetRoutePointInternal(float range, float side, RoutePlace& place) {
  RangeInitialize();
  const std::vector<float>& sums = _realRouteRangeList;
  const int count = static_cast<int>(sums.size());
  const float c = std::clamp(range, 0.0f, sums.back());
  int lo = 0;
  int hi = count - 1;
  // Binary search for the last point whose distance is not above c. In {0, 3, 7}, c = 5 meets
  // point 1 first, as 3 <= 5 < 7, and lands 2 m ahead of it.
  for (int step = 0; step < count && lo <= hi; ++step) {
    const int mid = (lo + hi) / 2;
    if (c < sums[mid]) {
      hi = mid - 1;
      continue;
    }
    // The last point has no successor, so it must be tested before sums[mid + 1] is read.
    if (mid == count - 1 || c < sums[mid + 1]) {
      place = Offset(GetRouteTransform(mid), side, c - sums[mid]);
      return mid;
    }
    lo = mid + 1;
  }
  return 0;
}

void AdjustGroundTransform(Node& node, const std::vector<engine::Ref<engine::Collider>>& colliders) {
  constexpr float kReach = 20;
  // Each ray goes 20 down, so the starts cover +10 to -10 around the node first, then -10 to -30,
  // then +30 to +10. A collider's first hit ends its tries, which favours ground near the node's
  // present height.
  constexpr std::array<float, 3> kStarts = {10, -10, 30};
  const Vec3 at = node.Position();
  std::optional<Vec3> highest;
  for (const auto& collider : colliders) {
    if (!collider) continue;
    for (const float above : kStarts) {
      const auto hit = collider->Raycast({at + Vec3(0, above, 0), -engine::kUp}, kReach);
      if (!hit) continue;
      // Among several colliders the highest hit wins: hits at 0.4 and 1.2 put the node at 1.2.
      if (!highest || hit->point.y > highest->y) highest = hit->point;
      break;
    }
  }
  if (highest) return node.SetPosition(*highest);
  engine::LogWarning("{0} : 地面にぶつかりませんでした", node.Name());
}

}  // namespace game
