// To the dish and away from it.

#include "engine/core/format.h"
#include "game/care/meal/eat_food_animal.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/debug/fps_viewer.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/stances/stance_choosers.h"

namespace game {

using engine::Format;
using engine::Routine;
using engine::Vec3;

namespace {

/// Metres between a pet of size 1 and its dish's radius. Long frames overshoot, and so get more.
float NearMargin() {
  constexpr float kMargin = 0.18f;
  constexpr float kSmoothFps = 60;
  constexpr float kOvershootMps = 0.6f;
  constexpr float kSlack = 0.02f;
  // At 30 frames a second the margin is 0.6 / 30 + 0.02 + 0.18 = 0.22. From 60 up, or while the
  // rate still reads 0, it is 0.18.
  const float fps = fpsViewer::Instance().fps;
  return fps > 0 && fps < kSmoothFps ? kOvershootMps / fps + kSlack + kMargin : kMargin;
}

void Trace(std::string tag, std::string line) {
  constexpr float kShownSeconds = 15;
  DebugLogManager::addLog(std::move(tag), std::move(line), kShownSeconds);
}

std::string ToText(Vec3 point) { return Format("({0:f2}, {1:f2}, {2:f2})", point.x, point.y, point.z); }

}  // namespace

Routine EatFoodAnimal::ApproachContainer(EatFoodContainerObject::Approach approach) {
  constexpr float kRunUp = 1;
  constexpr float kWalkMps = 0.4f;
  constexpr float kFacingDegrees = 5;
  // Only the direction of the reserved point counts. How far the pet stands from the dish comes
  // from the radius and the margin.
  const Vec3 outward = engine::Normalized(engine::Flat(approach.point - approach.center));
  const float margin = NearMargin() * Size();
  const float nearRadius = _foodContainer->GetRadius() + margin;

  GetNode().SetRotation(engine::LookRotation(-outward));
  // The pet is set down here, not walked: with radius 0.3 and margin 0.18 it starts 1.48 from the
  // center, facing it, and walks the last metre.
  GetNode().SetPosition(engine::Flat(approach.center + outward * (nearRadius + kRunUp)));
  SetSpeedAtMps(0);
  SuddenBreak();

  for (;;) {
    co_await engine::NextFrame();
    const TargetParameter dish = SteerToward(approach.center);
    // The way the pet still needs to come to a halt. Added to the near radius, it makes the pet
    // brake early enough to stop at the edge and not in the dish.
    const float stopRange = EstimateStopRange();
    Trace("EatFoodAnimalPos_00", Format("update = {0} : {1} : {2} : {3}", ToText(approach.center), dish.range,
                                        dish.angle, ToText(dish.cross)));
    Trace("EatFoodAnimalPos_01", "EatFoodAnimal newPos = " + ToText(GetNode().Position()));
    Trace("EatFoodAnimalPos_02", Format("range : {0} <= {1} + {2}", dish.range, stopRange, nearRadius));

    const bool isNear = dish.range <= stopRange + nearRadius;
    SetSpeedAtMps(isNear ? 0 : kWalkMps);
    // Near but turned away by 5 degrees or more, the pet stands at speed 0 and keeps steering
    // until it faces the dish.
    if (isNear && dish.angle < kFacingDegrees) break;
    _foodContainer->SetApproachParam(margin, GetNode().Position());
  }

  Trace("EatFoodAnimalPos_03", "break");
  SetCompensationStopPosition(approach.center - outward * nearRadius);
  SetTargetDirectionDirect(0, 1);
  // The pet still moves while it comes to a halt, so the dish must go on giving way until it
  // stands.
  while (IsWalkMove()) {
    _foodContainer->SetApproachParam(margin, GetNode().Position());
    co_await engine::NextFrame();
  }
}

void EatFoodAnimalLeave::StartLeave(std::shared_ptr<AnimalDataAccessor> record) {
  // Stored first, because the routine hands the record to the pet's mind at its end.
  _animalDataAccessor = std::move(record);
  StartMoveRoutine(OnStartLeave());
}

Routine EatFoodAnimalLeave::OnStartLeave() {
  constexpr Spread kDegreesAside{-40, 40};
  constexpr Spread kMetres{1, 1.5f};
  constexpr Spread kMps{0.5f, 1.2f};
  co_await UntilStarted();

  // The pet faces its dish, so its back points away from it; the draw turns that by up to 40
  // degrees to either side.
  const Vec3 away = engine::AngleAxis(kDegreesAside.Draw(), engine::kUp) * -GetNode().Forward();
  // Near a wall the clamp may make the way shorter than the metre or more that was drawn.
  const Vec3 target = AnimalThinkStand::ClampToRoom(GetNode().Position() + away * kMetres.Draw());
  co_await OnMoveTarget(target, kMps.Draw());
  // The mind comes back only after the pet has stopped, so that it does not take over in the
  // middle of this walk.
  co_await OnWaitStopped(true);
  AnimalThinkBase::AttachThink(GetNode(), _animalDataAccessor);
}

}  // namespace game
