/*
 * Joins the pieces under this node into one continuous route. Start gathers the colliders and
 * pieces and sums the lengths once; until then the total is 0 and the queries find no pieces.
 * Lookups by index or distance go through the pieces in child order, taking off what each one
 * covers until the rest falls inside one, which then answers for itself.
 */
#include "game/walk/points/walkway_route_manager.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace game {

using engine::Node;

ENGINE_COMPONENT(WalkwayRouteManager);

void WalkwayRouteManager::Declare(engine::Fields& fields) {
  fields("RouteIndex", RouteIndex);
  fields("StartPoint", StartPoint);
  fields("PointOffset", PointOffset);
}

void WalkwayRouteManager::Start() {
  _groundColliders = engine::Scenes::FindComponents<engine::Collider>();
  for (Node* child : GetNode().Children()) {
    if (const auto piece = child->Get<WalkwayRouteImpl>()) _routeImpls.push_back(piece);
  }
  // Asking a terrain piece for its length also makes it measure and cache its point distances.
  for (const auto& piece : _routeImpls) _totalRange += piece->GetRouteRange();
  // Set last, so that a caller who sees IsInitialized can rely on the total and both lists.
  _initialized = true;
}

int WalkwayRouteManager::GetRoutePointNum() const {
  int count = 0;
  for (const auto& piece : _routeImpls) count += piece->GetRouteNum();
  return count;
}

float WalkwayRouteManager::GetRouteStartRange(int index) const {
  if (StartPoint.empty()) return 0;
  const int count = static_cast<int>(StartPoint.size());
  if (index < 0) return StartPoint[engine::Random::Range(0, count)];
  return StartPoint[std::min(index, count - 1)];
}

Node& WalkwayRouteManager::GetTransformAtIndex(int index) const {
  const WalkwayRouteImpl* last = nullptr;
  for (const auto& piece : _routeImpls) {
    const int count = piece->GetRouteNum();
    // GetRouteTransform would return the piece's own node here, which is no route point. Skipping
    // it also keeps `last` on a piece that has points.
    if (count == 0) continue;
    // With pieces of 4 and 3 points, index 5 is point 1 of the second piece. A negative index
    // wraps within the first piece that has points.
    if (index < count) return piece->GetRouteTransform(index);
    index -= count;
    last = piece.Get();
  }
  return last ? last->GetRouteTransform(last->GetRouteNum() - 1) : GetNode();
}

int WalkwayRouteManager::GetRoutePoint(float range, float side, RoutePlace& place) const {
  int sum = 0;
  const Node* previousEnd = nullptr;
  for (const auto& piece : _routeImpls) {
    const int count = piece->GetRouteNum();
    if (count == 0) continue;
    const float length = piece->GetRouteRange();
    // A distance equal to the length still belongs to this piece and lands on its last point.
    if (range > length) {
      previousEnd = &piece->GetRouteTransform(count - 1);
      sum += count;
      range -= length;
      continue;
    }
    if (previousEnd) {
      // Pieces need not touch. With a first piece of 10 m and a gap of 2 m, range 11 lies 1 m
      // beyond the first piece's last point, and range 15 lies 3 m into a second piece of 10 m.
      const float gap = glm::length(engine::Flat(piece->GetRouteTransform(0).Position() - previousEnd->Position()));
      if (range < gap) {
        place.position = previousEnd->Position() + previousEnd->Rotation() * engine::Vec3(side, 0, range);
        return sum;
      }
      range -= gap;
    }
    return sum + piece->GetRoutePoint(range, side, place);
  }
  return sum;
}

void WalkwayRouteManager::GetNearPoint(engine::Vec3 position, RoutePlace& place) const {
  const Node* nearest = nullptr;
  float best = 0;
  for (const auto& piece : _routeImpls) {
    for (const Node* point : piece->GetNode().Children()) {
      const float distance = engine::SquaredLength(engine::Flat(point->Position() - position));
      // Squared distances order the same as real ones, so no root is needed. On a tie the earlier
      // point along the route stays.
      if (nearest && distance >= best) continue;
      nearest = point;
      best = distance;
    }
  }
  if (nearest) place = {nearest->Position(), nearest->Rotation()};
}

}  // namespace game
