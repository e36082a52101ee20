#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/content/params/walkway_params.h"
#include "game/walk/points/walkway_point_impl.h"

namespace game {

class WalkwayVisitingAnimal;
class WalkwayRouteManager;

/// Marks a child of the point manager as a group of points, each of which is set onto the ground by itself.
class WalkwayPointGroup final : public engine::Component {};

/// The statues of a scene. One of them, drawn at random, is shown for each walk and turned towards the route.
class WalkwayPointManager_Statue final : public engine::Component {
 public:
  /// `finishNotify` gets the statue shown, or null.
  void StartWalkwayPoint(engine::Ref<WalkwayRouteManager> route,
                         engine::Callback<void(engine::Ref<WalkwayPointImpl_Gratification>)> finishNotify);

 private:
  void Start() override;
  engine::Routine OnStartWalkwayStatue(
      engine::Callback<void(engine::Ref<WalkwayPointImpl_Gratification>)> finishNotify);

  bool _initialized = false;
  std::vector<engine::Ref<WalkwayPointImpl_Gratification>> _statues;
  engine::Ref<WalkwayRouteManager> _walkRouteManager;
};

/// Places one event point for each group of the walk's point table beside the route, and offers the walking pet, every
/// frame, the first point that it notices.
class WalkwayPointManager final : public engine::Component {
 public:
  using POINTTYPE = WalkwayPointType;
  static constexpr int kSlots = static_cast<int>(POINTTYPE::NUM);

  void Declare(engine::Fields& fields) override;

  void StartWalkwayPoint(engine::Ref<WalkwayRouteManager> route, engine::Ref<WalkwayVisitingAnimal> walkway,
                         std::shared_ptr<const WalkwayPointParamSO> pointParam);
  void CreatePoints(const WalkwayPointParamSO* pointParam);
  void ClearAllPoints();
  bool IsIrruptionTarget(const WalkwayPointImpl* point) const;

  /// The live points in the order they are scanned.
  const std::vector<engine::Ref<WalkwayPointImpl>>& Points() const { return _pointImpls; }

  /// By `POINTTYPE`; `NONE` and unused kinds may stay empty.
  std::vector<std::shared_ptr<engine::Template>> PointObjects;

 private:
  void Start() override;
  engine::Routine OnStartWalkwayPoint();
  engine::Routine OnIrruptionRoutine();
  void CreatePointsInternal(const WalkwayPointParamSO& pointParam);
  void CreatePointsImpl(const WalkwayPointParam& row);
  void AdjustGround();
  void OnStatueReady(engine::Ref<WalkwayPointImpl_Gratification> statue);

  engine::Ref<WalkwayPointManager_Statue> _statues;
  std::shared_ptr<const WalkwayPointParamSO> _walkwayPointParamSO;
  engine::Ref<WalkwayRouteManager> _routeManager;
  engine::Ref<WalkwayVisitingAnimal> _walkwayAnimal;
  std::vector<engine::Ref<WalkwayPointImpl>> _pointImpls;
  bool _initialized = false;
  engine::Routine _irruptionRoutine;
};

}  // namespace game
