// The band along the walls in which walking pets find their waypoints.

#include "engine/core/random.h"
#include "game/pet/stances/stance_choosers.h"

namespace game {
namespace {

using engine::Random;
using engine::Sign;

/// The band takes this share of the room's half extent, and the walls keep this far from the outermost place to walk.
constexpr float kShareOfRoom = 0.2f;
constexpr float kWallGap = 0.2f;
/// How much further in than the band's inner side a pet still counts as near its wall.
constexpr float kNearSlack = 0.1f;

constexpr float kRoomHalfWidth = 2;
constexpr float kRoomHalfDepth = 3;

/// `max` is the outermost place to walk and `size` the band's width on that axis.
bool IsNear(float coordinate, float max, float size) { return std::abs(coordinate) > max - (2 * size + kNearSlack); }

}  // namespace

float AnimalThinkStand::_forwSize = kRoomHalfDepth * kShareOfRoom;
float AnimalThinkStand::_sideSize = kRoomHalfWidth * kShareOfRoom;
float AnimalThinkStand::_forwMax = kRoomHalfDepth - kWallGap;
float AnimalThinkStand::_sideMax = kRoomHalfWidth - kWallGap;

void AnimalThinkStand::SetRoomEdgeSize(float side, float depth) {
  _forwSize = depth * kShareOfRoom;
  _sideSize = side * kShareOfRoom;
  _forwMax = depth - kWallGap;
  _sideMax = side - kWallGap;
}

void AnimalThinkStand::ResetRoomEdgeSize() { SetRoomEdgeSize(kRoomHalfWidth, kRoomHalfDepth); }

engine::Vec3 AnimalThinkStand::ClampToRoom(engine::Vec3 position) {
  return {std::clamp(position.x, -_sideMax, _sideMax), position.y, std::clamp(position.z, -_forwMax, _forwMax)};
}

engine::Vec3 AnimalThinkStand::GetRoomEdgePosition(engine::Vec3 position, bool& reverse, bool first) {
  if (first) reverse = Random::Range(-1, 1) < 0;
  const float forwardJitter = Random::Range(-_forwSize, _forwSize);
  const float sideJitter = Random::Range(-_sideSize, _sideSize);
  // The middle of each band.
  const auto sideAt = [&](float sign) { return sideJitter + sign * (_sideMax - _sideSize); };
  const auto depthAt = [&](float sign) { return forwardJitter + sign * (_forwMax - _forwSize); };

  const float xSign = Sign(position.x);
  const float zSign = Sign(position.z);
  const bool isNearSide = IsNear(position.x, _sideMax, _sideSize);
  const bool isNearEnd = IsNear(position.z, _forwMax, _forwSize);
  if (!isNearSide && !isNearEnd) {
    const bool sideIsNearer = _sideMax - std::abs(position.x) < _forwMax - std::abs(position.z);
    return sideIsNearer ? engine::Vec3(sideAt(xSign), 0, position.z) : engine::Vec3(position.x, 0, depthAt(zSign));
  }
  // On to the next corner: an end wall is followed across the room, a side wall along it.
  const float sense = reverse ? 1 : -1;
  return {sideAt(isNearEnd ? -sense * zSign : xSign), 0, depthAt(isNearSide ? sense * xSign : zSign)};
}

}  // namespace game
