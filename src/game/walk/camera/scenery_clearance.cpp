#include "game/walk/camera/scenery_clearance.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scenes.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kMargin = 0.25f;      ///< Metres kept between the camera and a solid, round it and above it.
constexpr float kHighestRise = 1.2f;  ///< Metres that the camera rises over a solid; past a taller one it draws in.

Vec2 Ground(Vec3 v) { return {v.x, v.z}; }

void CollectFrom(const engine::Node& node, std::vector<SceneryClearance::Solid>& solids) {
  if (!node.IsActiveInHierarchy()) return;
  if (node.Name() != "Solid") {
    for (const engine::Node* child : node.Children()) CollectFrom(*child, solids);
    return;
  }
  for (const engine::Node* reach : node.Children()) {
    if (reach->Name() != "Reach") continue;
    const Vec3 foot = node.Position();
    const Vec3 edge = reach->Position();
    solids.push_back({Ground(foot), glm::length(Ground(edge - foot)), edge.y});
  }
}

}  // namespace

bool SceneryClearance::Solid::Holds(Vec3 point) const {
  return glm::length(Ground(point) - centre) < radius && point.y < top;
}

void SceneryClearance::Collect() {
  _solids.clear();
  for (const engine::Node* root : engine::Scenes::Roots()) CollectFrom(*root, _solids);
}

Vec3 SceneryClearance::Clear(Vec3 look, Vec3 wanted) const {
  // Metres beyond a solid's margin within which it is looked at closely, well over what rounding moves.
  constexpr float kNearby = 0.01f;
  Vec3 at = wanted;
  // Seen from above, the line of sight only ever shortens towards the look point, so a solid whose margin is clear of
  // the box round the first line is clear of it throughout.
  const Vec2 low = glm::min(Ground(look), Ground(wanted));
  const Vec2 high = glm::max(Ground(look), Ground(wanted));
  // A rise over one solid can carry the line of sight into the next: a second round settles it.
  for (int round = 0; round < 2; ++round) {
    for (const Solid& solid : _solids) {
      const float radius = solid.radius + kMargin;
      if (glm::any(glm::lessThan(solid.centre, low - (radius + kNearby))) ||
          glm::any(glm::greaterThan(solid.centre, high + (radius + kNearby)))) {
        continue;
      }
      const float top = solid.top + kMargin;
      // Where the line from the look point to the camera, seen from above, runs within the solid's margin.
      const Vec2 from = Ground(look) - solid.centre;
      const Vec2 along = Ground(at) - Ground(look);
      const float a = glm::dot(along, along);
      const float b = 2 * glm::dot(from, along);
      const float c = glm::dot(from, from) - radius * radius;
      if (a < 1e-8f) {
        if (c < 0 && at.y < top) at.y = std::max(at.y, std::min(top, wanted.y + kHighestRise));
        continue;
      }
      const float discriminant = b * b - 4 * a * c;
      if (discriminant <= 0) continue;
      const float root = std::sqrt(discriminant);
      const float enter = std::max((-b - root) / (2 * a), 0.0f);
      const float leave = std::min((-b + root) / (2 * a), 1.0f);
      if (leave <= 0 || enter >= 1 || leave <= enter) continue;
      const auto height = [&](float u) { return look.y + u * (at.y - look.y); };
      if (std::min(height(enter), height(leave)) >= top) continue;
      if (enter <= 0) {
        // The look point itself is within the margin, by the solid: only the camera can be kept out of it.
        if (leave >= 1) at.y = std::max(at.y, std::min(top, wanted.y + kHighestRise));
        continue;
      }
      const float over = look.y + (top - look.y) / (top > look.y ? enter : leave);
      if (over - wanted.y <= kHighestRise) {
        at.y = std::max(at.y, over);
      } else {
        at = look + (at - look) * enter;
      }
    }
  }
  return at;
}

Vec3 SceneryClearance::Over(Vec3 centre, float room, Vec3 at) {
  const float off = glm::length(Ground(at - centre));
  if (off >= room) return at;
  at.y = std::max(at.y, centre.y + std::sqrt(room * room - off * off));
  return at;
}

}  // namespace game
