/*
 * Maps points between the world, a viewport that runs from 0 to 1 and the screen, and places a
 * camera so that given points fill its picture. The mappings share `Spread` and the node's
 * position and rotation, not its scale; screen points are viewport points times the picture's
 * size.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(Camera);

ComponentList<Camera>& Camera::All() {
  static ComponentList<Camera> cameras;
  return cameras;
}

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  All().ForEach([&](Camera& camera) {
    if (!main && camera.GetNode().Tag() == "MainCamera") main = camera;
  });
  return main;
}

void Camera::Declare(Fields& fields) {
  fields("fieldOfView", fieldOfView);
  fields("nearClip", nearClip);
  fields("farClip", farClip);
  fields("order", order);
  fields("layers", layers);
  fields("background", background);
  fields("studioLight", studioLight);
  fields("effects", effects);
  fields("lighting", lighting);
  fields("stillScene", stillScene);
}

Vec2 Camera::PictureSize() const { return target ? target->Size() : Screen::Size(); }

Vec2 Camera::Spread(float aspect) const { return Vec2(aspect, 1.0f) * std::tan(fieldOfView * kDegToRad / 2); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
  // A point level with the eye has no place in the picture and would divide by zero. One behind
  // the eye keeps its negative z, by which a caller can tell it.
  if (seen.z == 0.0f) return Vec3(0.0f);
  return {Vec2(seen) / (Spread(Aspect()) * seen.z) * 0.5f + Vec2(0.5f, 0.5f + shift), seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 seen = Vec3((Vec2(viewport.x, viewport.y - shift) * 2.0f - 1.0f) * Spread(Aspect()), 1.0f) * viewport.z;
  return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PictureSize(), 1.0f); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PictureSize(), 1.0f)); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 eye = GetNode().Position();
  const Vec3 oneMetreAhead = ScreenToWorldPoint({screen, 1.0f}) - eye;
  // The offset measures 1 along the view's axis, though it is longer toward the edges, so times
  // `nearClip` it ends on the near plane itself.
  return {eye + oneMetreAhead * nearClip, Normalized(oneMetreAhead)};
}

// Each side of the view is pushed in until it touches a point; opposite sides meet where the camera must stand.
void Camera::Frame(std::span<const Vec3> points, float aspect, float fill) {
  if (points.empty()) return;
  const Quat rotation = GetNode().Rotation();
  const Vec2 spread = Spread(aspect) * fill;
  Vec2 high(std::numeric_limits<float>::lowest()), low(std::numeric_limits<float>::max());
  for (const Vec3& point : points) {
    const Vec3 seen = glm::conjugate(rotation) * point;
    high = glm::max(high, Vec2(seen) - spread * seen.z);
    low = glm::min(low, Vec2(seen) + spread * seen.z);
  }
  // Points at x -1 and 1, z 0, with a spread of 0.5 give (-1 - 1) / 1 = -2, two metres behind
  // them. The smaller depth stands farther back, so both axes fit.
  const Vec2 depths = (low - high) / (2.0f * spread);
  GetNode().SetPosition(rotation * Vec3((low + high) * 0.5f, std::min(depths.x, depths.y)));
}

}  // namespace engine
