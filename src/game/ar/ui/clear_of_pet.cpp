/*
 * Works out where a sign can stand on the screen without hiding the pet or the rest of the
 * interface. ScreenBoundsOf can supply the pet's box and ObstaclesFor the boxes of other elements;
 * PlaceClearOf takes both and searches a grid of shifted places. All boxes must be in the same
 * screen units.
 */
#include "game/ar/ui/clear_of_pet.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"

namespace game {
namespace {

float Covered(const engine::Rect& a, const engine::Rect& b) {
  const engine::Vec2 shared = engine::Intersection(a, b).Size();
  // Both sides are tested because two negative ones would multiply to a positive area: -2 by -3
  // would count as 6.
  return shared.x > 0 && shared.y > 0 ? shared.x * shared.y : 0;
}

bool IsWithin(const engine::Node& node, const engine::Node& root) {
  for (const engine::Node* above = &node; above; above = above->Parent()) {
    if (above == &root) return true;
  }
  return false;
}

}  // namespace

std::optional<engine::Rect> ScreenBoundsOf(const engine::Node& node, const engine::Camera& camera) {
  std::optional<engine::Rect> box;
  const auto add = [&](engine::Vec3 point) {
    const engine::Vec3 screen = camera.WorldToScreenPoint(point);
    // A point behind the camera, or nearer than the near plane, has no usable place on the screen
    // and would spoil the box.
    if (screen.z <= camera.nearClip) return;
    const engine::Vec2 at(screen);
    box = box ? engine::Rect{glm::min(box->min, at), glm::max(box->max, at)} : engine::Rect{at, at};
  };
  // A body's box, seen from up close, is far larger than the body: its vertices tell where it is.
  for (const engine::Ref<engine::Renderer>& renderer : node.GetAllInChildren<engine::Renderer>()) {
    if (!renderer->IsEnabled()) continue;
    if (const auto body = renderer.As<engine::SkinnedMeshRenderer>()) {
      for (const engine::Vec3& vertex : body->PosedPositions()) add(vertex);
      continue;
    }
    const engine::Bounds bounds = renderer->WorldBounds();
    if (bounds.IsEmpty()) continue;
    // The bits of corner pick min or max per axis: 5, binary 101, is max x, min y and max z.
    for (int corner = 0; corner < 8; ++corner) {
      add({corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
           corner & 4 ? bounds.max.z : bounds.min.z});
    }
  }
  return box;
}

// It tries places on a grid about `home`, nearest first in effect: the clear one nearest to home wins.
engine::Rect PlaceClearOf(const engine::Rect& home, const engine::Rect& pet, std::span<const engine::Rect> obstacles,
                          const engine::Rect& screen, float gap) {
  constexpr float kStep = 16;   // Screen units between the places tried.
  constexpr float kApart = 12;  // Screen units between the sign and what else is shown.
  const engine::Rect margin{pet.min - gap, pet.max + gap};
  const engine::Vec2 size = home.Size();
  engine::Rect best = home;
  float nearest = std::numeric_limits<float>::infinity(), least = Covered(home, margin);
  bool clear = false;
  // With home's left edge at 100 and the screen's at 0, -6.25 rounds down to -7, which lands at
  // -12, so the loop has to drop places beyond the low edges. At the high edges rounding down
  // already stays inside.
  const engine::Vec2 first = glm::floor((screen.min - home.min) / kStep),
                     last = glm::floor((screen.max - home.max) / kStep);
  for (float column = first.x; column <= last.x; ++column) {
    for (float row = first.y; row <= last.y; ++row) {
      const engine::Vec2 shift = engine::Vec2(column, row) * kStep;
      const engine::Rect place{home.min + shift, home.min + shift + size};
      if (place.min.x < screen.min.x || place.min.y < screen.min.y) continue;
      const engine::Rect apart{place.min - kApart, place.max + kApart};
      if (std::ranges::any_of(obstacles, [&](const engine::Rect& obstacle) { return Covered(apart, obstacle) > 0; })) {
        continue;
      }
      const float covered = Covered(place, margin), distance = glm::length(shift);
      // The first clear place wins whatever its distance, since nearest may still hold that of a
      // covered one; after it, a clear place must be nearer. Until then the place that covers less
      // of the pet is kept, and home stays if obstacles rule out every place.
      if (covered == 0 ? !clear || distance < nearest : !clear && covered < least) {
        best = place, nearest = distance, least = covered, clear = covered == 0;
      }
    }
  }
  return best;
}

std::vector<engine::Rect> ObstaclesFor(const engine::Node& sign) {
  constexpr float kBackdrop = 0.6f;  // Of the screen's area.
  constexpr float kUnseen = 0.01f;   // Alpha.
  std::vector<engine::Rect> obstacles;
  const engine::Vec2 screen = engine::Screen::Size();
  for (const engine::Element& element : engine::Interface::Elements()) {
    if (element.alpha < kUnseen || IsWithin(element.graphic->GetNode(), sign)) continue;
    const engine::Rect bounds = element.VisibleBounds();
    const engine::Vec2 size = bounds.Size();
    // On a screen of 1080 x 1920 the limit is 1,244,160 square units: a panel of 1080 x 1200
    // counts as backdrop, one of 1080 x 1100 as an obstacle.
    if (size.x <= 0 || size.y <= 0 || size.x * size.y > kBackdrop * screen.x * screen.y) continue;
    obstacles.push_back(bounds);
  }
  return obstacles;
}

}  // namespace game
