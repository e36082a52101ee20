#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/camera_feed.h"

namespace engine {

/// A flat surface that the tracker has found, in the scene's space.
struct TrackedPlane {
  int id = 0;
  Vec3 centre{0};
  Vec3 up{0, 1, 0};
  Vec2 extent{0};  ///< Metres along x and z.
};

/// Where a ray met a tracked plane.
struct TrackedHit {
  int planeId = 0;
  Vec3 position{0};
  Vec3 up{0, 1, 0};
  float distance = 0;  ///< Metres from the ray's start.
};

/// Follows where the device looks and which floors it sees. A desktop has no motion sensor and cannot find floors in
/// a picture, so the player turns the view (`Turn`) and moves it (`Move`), and one floor at a fixed height below the
/// view is found a moment after the search begins. The picture behind the scene is the machine's camera where it has
/// one, a video file where `UseSource` names one, and otherwise none: the game then draws a backdrop of its own.
class ARTracking {
 public:
  /// The floor lies this far below where the view starts, in metres.
  static constexpr float kFloorHeight = -0.5f;
  /// How long the search takes to find the floor.
  static constexpr float kSearchSeconds = 1.5f;
  /// The floor's size, a square about the view's start.
  static constexpr float kFloorExtent = 8.0f;

  /// The game may open the mode.
  static bool IsSupported() { return true; }
  /// Every floor is a stand-in, which the game tells the player.
  static bool IsFloorSimulated() { return true; }

  /// Shows no camera at all.
  static constexpr char kNoCamera[] = "none";

  /// A device path or a video file to show in place of the machine's first camera, empty for that camera, or
  /// `kNoCamera`.
  static void UseSource(std::string source);

  /// Starts a search from the view's starting place: no floor yet, the view at the origin looking along +z. Opens the
  /// picture's source, whose fault is only logged.
  static void Begin();
  static void End();
  static bool IsRunning();
  /// Moves the search and the picture's time on.
  static void Step(float seconds);

  static const std::vector<TrackedPlane>& Planes();
  /// Hits on the planes, nearest first.
  static std::vector<TrackedHit> Raycast(const Ray& ray);

  static Vec3 ViewPosition();
  static Quat ViewRotation();
  /// Degrees to the right and down; the pitch stays within a comfortable tilt.
  static void Turn(float yawDegrees, float pitchDegrees);
  /// Metres ahead, along the floor; the view keeps its height and stays above the floor.
  static void Move(float metres);

  /// The picture of the camera or the video, while there is one.
  static CameraFeed* Feed();
};

}  // namespace engine
