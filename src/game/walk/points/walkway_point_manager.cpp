/*
 * Fills a walk with event points and tells the pet which one it notices. StartWalkwayPoint stores
 * the walk's route, pet and table, then a routine waits for Start, builds points from the table,
 * sets them on the ground and collects them in _pointImpls. Only then is a statue asked for,
 * because it joins that same list through a callback. A second routine scans the list once a frame
 * and sets or clears the pet's target.
 */
#include "game/walk/points/walkway_point_manager.h"

#include <cmath>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "game/walk/points/walkway_route_manager.h"
#include "game/walk/points/walkway_visiting_animal.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

ENGINE_COMPONENT(WalkwayPointGroup);
ENGINE_COMPONENT(WalkwayPointManager_Statue);
ENGINE_COMPONENT(WalkwayPointManager);

namespace {

constexpr float kSamePlace = 1e-5f;

Vec3 FlatDirection(Vec3 from, Vec3 to) {
  // Height is dropped, and two places that coincide on the ground give a zero vector instead of a
  // division by almost zero. AngleBetween turns that zero vector into 0 degrees.
  const Vec3 flat = engine::Flat(to - from);
  const float length = glm::length(flat);
  return length > kSamePlace ? flat / length : Vec3(0);
}

/// Degrees between two vectors, 0 when either is too short to have a direction.
float AngleBetween(Vec3 a, Vec3 b) {
  constexpr float kDegenerate = 1e-15f;
  const float lengths = std::sqrt(engine::SquaredLength(a) * engine::SquaredLength(b));
  if (lengths < kDegenerate) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN. Every
  // comparison with NaN is false, so the clamp keeps a pet straight ahead of a point noticeable.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

}  // namespace

// Statues.

void WalkwayPointManager_Statue::Start() {
  for (Node* child : GetNode().Children()) {
    // Only statues active at this moment enter the draw. They are hidden here, and
    // OnStartWalkwayStatue shows the drawn one again.
    if (const auto statue = child->Get<WalkwayPointImpl_Gratification>(); statue && child->IsActive()) {
      _statues.push_back(statue);
      child->SetActive(false);
    }
  }
  // Set even when no statue was found, since the waiting routine must go on to answer null.
  _initialized = true;
}

void WalkwayPointManager_Statue::StartWalkwayPoint(
    Ref<WalkwayRouteManager> route, engine::Callback<void(Ref<WalkwayPointImpl_Gratification>)> finishNotify) {
  _walkRouteManager = route;
  StartRoutine(OnStartWalkwayStatue(std::move(finishNotify)));
}

Routine WalkwayPointManager_Statue::OnStartWalkwayStatue(
    engine::Callback<void(Ref<WalkwayPointImpl_Gratification>)> finishNotify) {
  // A walk may ask for its statue before Start has gathered them; drawing earlier would find an
  // empty list.
  co_await engine::Until([this] { return _initialized; });
  if (_statues.empty()) co_return finishNotify(nullptr);
  const Ref<WalkwayPointImpl_Gratification> statue =
      _statues[engine::Random::Range(0, static_cast<int>(_statues.size()))];
  Node& node = statue->GetNode();
  node.SetActive(true);
  if (_walkRouteManager) {
    constexpr float kBackAlongRoute = -5;
    constexpr float kLeftTurn = 135;
    constexpr float kRightTurn = 225;
    RoutePlace near{Vec3(0), engine::Quat(1, 0, 0, 0)};
    _walkRouteManager->GetNearPoint(node.Position(), near);
    // Looking from 5 m back along the route keeps the direction from collapsing to zero when the
    // statue stands on the route point itself. The step runs along the route's heading, so it does
    // not change which side the statue is on.
    const Vec3 behind = near.position + near.rotation * Vec3(0, 0, kBackAlongRoute);
    const Vec3 forward = near.rotation * engine::kForward;
    const Vec3 toStatue = FlatDirection(behind, node.Position());
    // The sign tells the side: with forward (0, 0, 1) and a statue towards (1, 0, 0) this is 1, so
    // the statue stands to the right.
    const float side = forward.z * toStatue.x - forward.x * toStatue.z;
    const float heading = engine::EulerAngles(near.rotation).y;
    const Vec3 own = node.EulerAngles();
    // Yaw is rebuilt from the route's heading, while the statue's own pitch and roll stay. At
    // heading 0, a statue on the right gets 225 degrees and faces (-0.7, 0, -0.7), back along the
    // route and in towards it; 135 mirrors that for the left.
    node.SetRotation(engine::AngleAxis(heading, engine::kUp) *
                     engine::Euler(own.x, side < 0 ? kLeftTurn : kRightTurn, own.z));
  }
  finishNotify(statue);
}

// Points.

void WalkwayPointManager::Declare(engine::Fields& fields) { fields("PointObjects", PointObjects); }

void WalkwayPointManager::Start() {
  _statues = engine::Scenes::FindComponent<WalkwayPointManager_Statue>();
  _initialized = true;
}

void WalkwayPointManager::StartWalkwayPoint(Ref<WalkwayRouteManager> route, Ref<WalkwayVisitingAnimal> walkway,
                                            std::shared_ptr<const WalkwayPointParamSO> pointParam) {
  // Stops the scan of the previous walk, which would otherwise run beside the new one and set
  // targets on the same fields.
  _irruptionRoutine.Stop();
  _routeManager = route;
  _walkwayAnimal = walkway;
  _walkwayPointParamSO = std::move(pointParam);
  StartRoutine(OnStartWalkwayPoint());
}

Routine WalkwayPointManager::OnStartWalkwayPoint() {
  co_await engine::Until([this] { return _initialized; });
  CreatePoints(_walkwayPointParamSO.get());
  // Collected after CreatePoints, so that the list holds the new points. The assignment also drops
  // a statue that an earlier walk appended.
  _pointImpls = GetNode().GetAllInChildren<WalkwayPointImpl>();
  // Must come after the list is assigned, or the statue that the callback appends would be
  // overwritten.
  if (_statues) _statues->StartWalkwayPoint(_routeManager, Bind(&WalkwayPointManager::OnStatueReady));
  _irruptionRoutine = OnIrruptionRoutine();
  StartRoutine(_irruptionRoutine);
}

void WalkwayPointManager::OnStatueReady(Ref<WalkwayPointImpl_Gratification> statue) {
  // Appended last, so a table point that is noticed in the same frame wins over the statue.
  if (statue) _pointImpls.push_back(statue);
}

void WalkwayPointManager::CreatePoints(const WalkwayPointParamSO* pointParam) {
  ClearAllPoints();
  if (pointParam) CreatePointsInternal(*pointParam);
  AdjustGround();
}

void WalkwayPointManager::ClearAllPoints() {
  // Destroying a child changes the node's child list, so the loop runs over a copy.
  std::vector<Node*> children(GetNode().Children().begin(), GetNode().Children().end());
  for (Node* child : children) engine::DestroyImmediate(*child);
}

void WalkwayPointManager::CreatePointsInternal(const WalkwayPointParamSO& pointParam) {
  if (!_routeManager) return;
  struct Group {
    int id;
    std::vector<const WalkwayPointParam*> rows;
    float weight = 0;
  };
  std::vector<Group> groups;
  for (const WalkwayPointParam& row : pointParam.Params()) {
    // Rows out of the route's reach leave before the draw, so their weight does not lower the
    // chance of the others in the group.
    if (row.spawnRange > _routeManager->GetTotalRange()) continue;
    auto group = std::ranges::find(groups, row.group, &Group::id);
    if (group == groups.end()) group = groups.insert(groups.end(), Group{row.group});
    group->rows.push_back(&row);
    group->weight += row.weight;
  }
  for (const Group& group : groups) {
    // Weighted draw: with weights 1 and 3, r lies between 0 and 4. A draw of 0.5 falls to -0.5 at
    // the first row and takes it; 2.5 falls to 1.5, then to -1.5, and takes the second.
    float r = engine::Random::Range(0.0f, group.weight);
    for (const WalkwayPointParam* row : group.rows) {
      r -= row->weight;
      if (r > 0) continue;
      CreatePointsImpl(*row);
      break;
    }
  }
}

void WalkwayPointManager::CreatePointsImpl(const WalkwayPointParam& row) {
  const auto& kinds = engine::Enumerators<POINTTYPE>();
  const auto kind = std::ranges::find(kinds, std::string_view(row.type), &engine::Enumerator::name);
  // The row names its kind by enumerator name, and the enumerator's value is the slot in
  // PointObjects. An unknown name or an empty slot creates nothing.
  if (kind == kinds.end() || kind->value >= std::ssize(PointObjects) || !PointObjects[kind->value]) return;
  // The offset can carry a drawn row past the end: on a 100 m route, spawnRange 95 with offset 10
  // passes the earlier filter but lands at 105. No other row of the group takes its place.
  const float range = row.spawnRange + _routeManager->PointOffset;
  if (range > _routeManager->GetTotalRange()) {
    // The route manager would leave such a point at the scene's origin.
    engine::LogWarning("A point of group {0} at {1} m lies past the route's {2} m, and is left out", row.group, range,
                       _routeManager->GetTotalRange());
    return;
  }
  Node& copy = engine::Instantiate(*PointObjects[kind->value], &GetNode());
  const Ref<WalkwayPointImpl> point = copy.Get<WalkwayPointImpl>();
  if (!point) return engine::DestroyImmediate(copy);
  RoutePlace place{Vec3(0), engine::Quat(1, 0, 0, 0)};
  _routeManager->GetRoutePoint(range, row.side, place);
  copy.SetPosition(place.position);
  // Route rotations face the walking direction. The half turn makes the point face the arriving
  // pet, which IsIrruptionTarget relies on: without it the pet would stand near 180 degrees,
  // outside the default 45.
  copy.SetRotation(place.rotation * engine::AngleAxis(180, engine::kUp));
  point->SetParameters(row);
}

void WalkwayPointManager::AdjustGround() {
  if (!_routeManager || _routeManager->GetGroundColliders().empty()) return;
  const auto& colliders = _routeManager->GetGroundColliders();
  for (Node* child : GetNode().Children()) {
    // A group's points may stand on ground of different heights, so each is moved by itself and
    // the group node stays put.
    if (!child->Get<WalkwayPointGroup>()) {
      AdjustGroundTransform(*child, colliders);
      continue;
    }
    for (Node* point : child->Children()) AdjustGroundTransform(*point, colliders);
  }
}

bool WalkwayPointManager::IsIrruptionTarget(const WalkwayPointImpl* point) const {
  if (!point || !point->GetNode().IsActiveInHierarchy() || !_walkwayAnimal) return false;
  const Vec3 pet = _walkwayAnimal->GetNode().Position();
  const Vec3 at = point->GetNode().Position();
  if (glm::length(engine::Flat(pet - at)) > point->GetIrruptionRange()) return false;
  // The angle counts to either side of the point's forward axis, so 45 spans a 90 degree sector.
  // With the default reach of 2, a pet 1.5 m away and 30 degrees off is noticed, at 60 degrees it
  // is not.
  return AngleBetween(point->GetNode().Forward(), FlatDirection(at, pet)) <= point->GetIrruptionAngle();
}

Routine WalkwayPointManager::OnIrruptionRoutine() {
  while (_walkwayAnimal) {
    if (_walkwayAnimal->IsQuitWaltway()) {
      _walkwayAnimal->SetIrruptionTarget(nullptr);
    } else if (!_walkwayAnimal->GetIrruptionTarget()) {
      // List order is the priority, not distance. Once chosen, a target is kept while it stays
      // noticeable, even if an earlier point in the list comes within reach.
      for (const auto& point : _pointImpls) {
        if (!IsIrruptionTarget(point.Get())) continue;
        _walkwayAnimal->SetIrruptionTarget(point);
        break;
      }
    } else if (!IsIrruptionTarget(_walkwayAnimal->GetIrruptionTarget().Get())) {
      // A replacement is looked for in the next frame at the earliest, since this pass has already
      // gone by the search branch.
      _walkwayAnimal->SetIrruptionTarget(nullptr);
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
