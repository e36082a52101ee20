/*
 * Walks a pet towards points on the room's edge for a set time, one leg after another. The shared
 * loop asks PlanLeg for a goal, awaits the walk there and then AfterLeg, and picks a new edge
 * point once a leg has ended at the current one. The straight walk heads for the edge directly,
 * while the meander goes in short swinging legs and stops to sniff between them.
 */
#include "game/pet/stances/edge_walks.h"

#include "game/pet/stances/stance_choosers.h"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::Vec3;

void AnimalEdgeWalk::SetWalk(int seconds, float spd) {
  _continueCnt = seconds;
  _moveSpeed = Size() * spd;
}

void AnimalEdgeWalk::SetRoomEdgePosition(bool first) {
  // The first edge point is sought from where the pet stands, each later one from the point
  // before.
  const Vec3 from = first ? GetNode().Position() : _edgePosition;
  _edgePosition = AnimalThinkStand::GetRoomEdgePosition(from, _reverseTurnDirection, first);
}

std::optional<Vec3> AnimalEdgeWalk::LimitBend(Vec3 direction) const {
  constexpr float kSharpestBend = 30;
  const Vec3 heading = engine::Normalized(engine::Flat(GetNode().Forward()));
  const float bend = engine::SignedAngle(heading, engine::Flat(direction), engine::kUp);
  // A gentle bend would carry a running pet that has left the area further out, into the scenery.
  const bool isOutside = AnimalThinkStand::ClampToRoom(GetNode().Position()) != GetNode().Position();
  if (_firstMove || isOutside || std::abs(bend) <= kSharpestBend) return std::nullopt;
  // The heading is turned by the limit towards the wanted side: a bend of -80 degrees becomes -30.
  // The following legs make up the rest.
  return engine::Euler(0, engine::Sign(bend) * kSharpestBend, 0) * heading;
}

Routine AnimalEdgeWalk::OnStanceAction() {
  constexpr float kAtEdgePoint = 0.05f;
  SetRoomEdgePosition(true);
  // The move before may have handed over in the middle of a gesture, from which no walk begins.
  if (!IsWalkMove()) co_await PlayPose();

  // The time is checked only between legs, so the last leg is walked to its end.
  for (double endTime = Time::Now() + _continueCnt; Time::Now() < endTime;) {
    const Vec3 goal = PlanLeg();
    co_await OnMoveTarget(goal, _moveSpeed, _moveSpeed * ArrivalSeconds());
    const double arrivalTime = Time::Now();
    co_await AfterLeg();
    // Time spent in AfterLeg does not count as walking: a 20 second walk with a 3 second sniff
    // ends after about 23.
    endTime += Time::Now() - arrivalTime;
    _firstMove = false;
    // A leg shortened by a bend or a swing ends elsewhere, and the same edge point stays the aim.
    if (glm::distance(goal, _edgePosition) <= kAtEdgePoint) SetRoomEdgePosition(false);
    co_await NextFrame();
  }
  co_await OnWaitStopped(true);
}

void AnimalMoveTargetPosition_Straight::SetMoveParameter(int continueCnt, float param0, float spd) {
  SetParameter(continueCnt, param0);
  SetWalk(continueCnt, spd);
}

Vec3 AnimalMoveTargetPosition_Straight::PlanLeg() {
  constexpr float kBendSeconds = 0.5f;
  const Vec3 position = GetNode().Position();
  const std::optional<Vec3> bent = LimitBend(_edgePosition - position);
  return AnimalThinkStand::ClampToRoom(bent ? position + *bent * _moveSpeed * kBendSeconds : _edgePosition);
}

void AnimalMoveTargetPosition_Meander::SetMoveParameter(int continueCnt, float param0, float spd, bool smell) {
  SetParameter(continueCnt, smell ? param0 : 0);
  // Comes after SetParameter because it overwrites `_continueCnt` with seconds. A count of 3 with
  // `param0` 4.5 gives 13 seconds, the fraction being dropped; without `smell` the length is the
  // same.
  SetWalk(static_cast<int>(static_cast<float>(continueCnt) * param0), spd);
}

Routine AnimalMoveTargetPosition_Meander::OnStanceAction() {
  _nextSmellTime = Time::Now() + _param0;
  // Runs beside the walk and sets the neck each frame, except during a sniff.
  if (_param0 > 0) StartRoutine(OnWalkSmell());
  return AnimalEdgeWalk::OnStanceAction();
}

Vec3 AnimalMoveTargetPosition_Meander::PlanLeg() {
  constexpr Spread kLegMetres{0.4f, 0.5f};
  constexpr Spread kSwingDegrees{5, 7};
  const Vec3 position = GetNode().Position();
  const Vec3 toEdge = engine::Flat(_edgePosition - position);
  const float length = kLegMetres.Draw() * std::max(_moveSpeed, 1.0f) / Size();
  // Returns the edge point itself, so that the loop sees it as reached and picks the next.
  if (glm::length(toEdge) <= length) return _edgePosition;

  // A faster pet swings less: 6 degrees drawn become 12 at a speed of 0.5 and 4 at 1.5.
  const float swing = kSwingDegrees.Draw() / _moveSpeed;
  const Vec3 direction = engine::Euler(0, DrawsNegative() ? -swing : swing, 0) * engine::Normalized(toEdge);
  return AnimalThinkStand::ClampToRoom(position + LimitBend(direction).value_or(direction) * length);
}

Routine AnimalMoveTargetPosition_Meander::AfterLeg() {
  if (_param0 <= 0 || Time::Now() <= _nextSmellTime) co_return;
  co_await OnSmallAction();
  // Counted from the end of the sniff, so its length does not shorten the next interval.
  _nextSmellTime = Time::Now() + _param0;
}

Routine AnimalMoveTargetPosition_Meander::OnSmallAction() {
  constexpr Spread kSniffSeconds{2.5f, 3.5f};
  co_await OnWaitStopped(true);
  // Keeps OnWalkSmell from setting the neck while the sniff plays.
  _isActionSmell = true;
  _animalAnimation->OnSmell();
  co_await engine::Seconds(kSniffSeconds.Draw());
  _isActionSmell = false;
  co_await _animalAnimation->OnIdle();
}

Routine AnimalMoveTargetPosition_Meander::OnWalkSmell() {
  while (true) {
    if (!_isActionSmell) _animalAnimation->DoNeck(0, 1);
    co_await NextFrame();
  }
}

Routine AnimalMoveTargetPosition_Meander::OnStopAndLeave() {
  // A leave may cut a sniff short before it clears the flag itself.
  _isActionSmell = false;
  co_await _animalAnimation->OnIdle();
  _leaveNotify();
}

}  // namespace game
