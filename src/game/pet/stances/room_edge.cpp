// The band along the walls in which walking pets find their waypoints.

#include "engine/core/random.h"
#include "game/pet/stances/stance_choosers.h"

namespace game {
namespace {

using engine::Random;
using engine::Sign;

/// One axis of the area, in metres.
struct Band {
  constexpr explicit Band(float halfExtent) : size(halfExtent * kShareOfRoom), max(halfExtent - kWallGap) {}

  float Middle() const { return max - size; }
  bool IsNear(float coordinate) const { return std::abs(coordinate) > max - (2 * size + kNearSlack); }
  float DistanceFrom(float coordinate) const { return max - std::abs(coordinate); }

  static constexpr float kShareOfRoom = 0.2f;
  static constexpr float kWallGap = 0.2f;
  static constexpr float kNearSlack = 0.1f;

  float size;  ///< How far a waypoint may lie from the band's middle.
  float max;   ///< The outermost place to walk.
};

constexpr float kRoomHalfWidth = 2;
constexpr float kRoomHalfDepth = 3;

Band sideBand(kRoomHalfWidth);
Band forwardBand(kRoomHalfDepth);

}  // namespace

void AnimalThinkStand::SetRoomEdgeSize(float side, float depth) {
  sideBand = Band(side);
  forwardBand = Band(depth);
}

void AnimalThinkStand::ResetRoomEdgeSize() { SetRoomEdgeSize(kRoomHalfWidth, kRoomHalfDepth); }

engine::Vec3 AnimalThinkStand::ClampToRoom(engine::Vec3 position) {
  return {std::clamp(position.x, -sideBand.max, sideBand.max), position.y,
          std::clamp(position.z, -forwardBand.max, forwardBand.max)};
}

engine::Vec3 AnimalThinkStand::GetRoomEdgePosition(engine::Vec3 position, bool& reverse, bool first) {
  if (first) reverse = Random::Range(-1, 1) < 0;
  const float forwardJitter = Random::Range(-forwardBand.size, forwardBand.size);
  const float sideJitter = Random::Range(-sideBand.size, sideBand.size);
  const auto sideAt = [&](float sign) { return sideJitter + sign * sideBand.Middle(); };
  const auto depthAt = [&](float sign) { return forwardJitter + sign * forwardBand.Middle(); };

  const float xSign = Sign(position.x);
  const float zSign = Sign(position.z);
  const bool isNearSide = sideBand.IsNear(position.x);
  const bool isNearEnd = forwardBand.IsNear(position.z);
  if (!isNearSide && !isNearEnd) {
    const bool sideIsNearer = sideBand.DistanceFrom(position.x) < forwardBand.DistanceFrom(position.z);
    return sideIsNearer ? engine::Vec3(sideAt(xSign), 0, position.z) : engine::Vec3(position.x, 0, depthAt(zSign));
  }
  // On to the next corner: an end wall is followed across the room, a side wall along it.
  const float sense = reverse ? 1 : -1;
  return {sideAt(isNearEnd ? -sense * zSign : xSign), 0, depthAt(isNearSide ? sense * xSign : zSign)};
}

}  // namespace game
