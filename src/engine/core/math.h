#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed, y up and z forward, in metres and degrees. Positive yaw turns +z to +x, and positive pitch
/// looks down. Vectors start at zero, rotations and matrices at identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Int2 = glm::ivec2;
using Color = glm::vec4;  ///< Display-space red, green, blue and straight alpha, 0 to 1.

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin;
  Vec3 direction;  ///< Of length 1.
};

struct Rect {
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y; }

  Vec2 min;
  Vec2 max;
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// 1 for zero.
inline float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
/// `value` wrapped into 0 to `length`.
inline float Repeat(float value, float length) { return value - std::floor(value / length) * length; }
/// The shortest turn from one angle to another, -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowards(float value, float target, float maxStep);

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Zero for a vector shorter than 1e-5.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline float SquaredLength(Vec3 vector) { return glm::dot(vector, vector); }
/// The vector's shadow on the ground.
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
Vec3 MoveTowards(Vec3 point, Vec3 target, float maxStep);
/// 0 to 180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// Negative when the turn from `from` to `to` goes against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Quat AngleAxis(float degrees, Vec3 axis);
/// Roll about z, then pitch about x, then yaw about y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
/// The inverse of `Euler`, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
/// Turns +z to `forward`, keeping +y as near to `up` as it can. Identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
/// Rotation blends take the short way, clamp `t` and give a unit rotation.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
