/*
 * Builds the engine's angle, vector and rotation helpers on glm. Angles enter and leave in degrees
 * and become radians only around the trigonometry. `Normalized` turns vectors too short to have a
 * direction into exact zero, which the rotation builders test for in order to return identity
 * instead of NaN.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kShortestLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
  const float length = glm::length(vector);
  return length > kShortestLength ? vector / length : Vector(0);
}

// Rounding can push a cosine just past 1, where `acos` gives NaN.
float ArcCosDegrees(float cosine) { return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kRadToDeg; }

float WrapTo360(float radians) {
  constexpr float kNoise = 1e-4f;  // Keeps a rounding error below zero from reading as 360.
  const float degrees = radians * kRadToDeg;
  // `atan2` gives -180 to 180, so -90 becomes 270.
  return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float DeltaAngle(float from, float to) {
  // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 wraps to 340 and then becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float value, float target, float maxStep) {
  return std::abs(target - value) <= maxStep ? target : value + Sign(target - value) * maxStep;
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }

Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Vec3 MoveTowards(Vec3 point, Vec3 target, float maxStep) {
  const float distance = glm::distance(point, target);
  // The test for zero prevents a division by zero when `maxStep` is negative.
  return distance <= maxStep || distance == 0 ? target : point + (target - point) * (maxStep / distance);
}

float Angle(Vec3 from, Vec3 to) {
  const float lengths = std::sqrt(SquaredLength(from) * SquaredLength(to));
  return lengths < 1e-15f ? 0 : ArcCosDegrees(glm::dot(from, to) / lengths);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  // Opposite vectors have a zero cross product, and `Sign` of zero is 1, so they give 180 and not
  // 0.
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  // The columns are the turned x, y and z axes. This is the horizontal length of forward, the
  // cosine of the pitch.
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
  if (level < 1e-4f) return {WrapTo360(pitch), WrapTo360(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {WrapTo360(pitch), WrapTo360(std::atan2(axes[2].x, axes[2].z)), WrapTo360(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  const Vec3 x = Normalized(glm::cross(up, z));
  // `up` is zero or parallel to `forward`, so it cannot settle the roll; take the shortest turn
  // instead.
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 start = Normalized(from);
  const Vec3 end = Normalized(to);
  return start == Vec3(0) || end == Vec3(0) ? Quat() : Quat(start, end);
}

// The dot product is the cosine of half the angle. A quaternion and its negative are the same
// rotation, hence `abs`.
float Angle(Quat from, Quat to) { return 2 * ArcCosDegrees(std::abs(glm::dot(from, to))); }

Quat Lerp(const Quat& from, const Quat& to, float t) {
  const float share = Clamp01(t);
  // Flipping `to` when the dot product is negative keeps the blend on the short way.
  return glm::normalize(from * (1 - share) + to * (share * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
