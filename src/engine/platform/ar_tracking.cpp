/*
 * Simulates tracking with one session that the calls share. Begin resets the view and opens the
 * picture, Step advances the feed and the search until a floor appears, and Raycast tests rays
 * against the planes found so far. Turn and Move work on the view whether or not a session runs.
 */
#include "engine/platform/ar_tracking.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kLowestPitch = -30.0f;  ///< Looking up.
constexpr float kHighestPitch = 70.0f;  ///< Looking down.
constexpr float kStartPitch = 12.0f;
/// Farthest that the view may wander from where it started, in metres.
constexpr float kFarthest = 3.0f;

struct Session {
  bool running = false;
  float searched = 0;
  float yaw = 0;
  float pitch = kStartPitch;
  Vec3 position{0};
  std::vector<TrackedPlane> planes;
  std::string source;
  std::unique_ptr<CameraFeed> feed;
};

Session& State() {
  static Session session;
  return session;
}

}  // namespace

void ARTracking::UseSource(std::string source) { State().source = std::move(source); }

void ARTracking::Begin() {
  Session& session = State();
  session.running = true;
  session.searched = 0;
  session.yaw = 0;
  session.pitch = kStartPitch;
  session.position = Vec3(0);
  session.planes.clear();
  // Closes the old feed before another opens, so that two never hold the same device.
  session.feed.reset();
  const std::string source = session.source.empty() ? CameraFeed::FirstDevice() : session.source;
  if (source.empty() || source == kNoCamera) return;
  auto feed = CameraFeed::Open(source);
  if (!feed) return LogWarning("The camera's picture is replaced by the backdrop: {0}", feed.Message());
  session.feed = std::move(*feed);
}

void ARTracking::End() {
  Session& session = State();
  session.running = false;
  session.planes.clear();
  session.feed.reset();
}

bool ARTracking::IsRunning() { return State().running; }

void ARTracking::Step(float seconds) {
  Session& session = State();
  if (!session.running) return;
  if (session.feed) session.feed->Advance(seconds);
  session.searched += seconds;
  // The search time keeps growing after the floor is found; the test for no planes keeps it to
  // one.
  if (session.planes.empty() && session.searched >= kSearchSeconds) {
    session.planes.push_back(
        {.id = 1, .centre = {0, kFloorHeight, 0}, .up = {0, 1, 0}, .extent = {kFloorExtent, kFloorExtent}});
  }
}

const std::vector<TrackedPlane>& ARTracking::Planes() { return State().planes; }

std::vector<TrackedHit> ARTracking::Raycast(const Ray& ray) {
  std::vector<TrackedHit> hits;
  for (const TrackedPlane& plane : State().planes) {
    const float facing = glm::dot(ray.direction, plane.up);
    if (std::abs(facing) < 1e-5f) continue;
    // From the origin, a unit ray 45 degrees down has facing -0.707, so the floor at -0.5 lies
    // about 0.71 metres along it.
    const float distance = glm::dot(plane.centre - ray.origin, plane.up) / facing;
    if (distance < 0) continue;
    const Vec3 point = ray.origin + ray.direction * distance;
    const Vec3 offset = point - plane.centre;
    // The extent is the full width: a floor of 8 metres reaches 4 to each side.
    if (std::abs(offset.x) > plane.extent.x / 2 || std::abs(offset.z) > plane.extent.y / 2) continue;
    hits.push_back({.planeId = plane.id, .position = point, .up = plane.up, .distance = distance});
  }
  std::ranges::sort(hits, {}, &TrackedHit::distance);
  return hits;
}

Vec3 ARTracking::ViewPosition() { return State().position; }

Quat ARTracking::ViewRotation() { return Euler(State().pitch, State().yaw, 0); }

void ARTracking::Turn(float yawDegrees, float pitchDegrees) {
  Session& session = State();
  session.yaw = std::fmod(session.yaw + yawDegrees, 360.0f);
  session.pitch = std::clamp(session.pitch + pitchDegrees, kLowestPitch, kHighestPitch);
}

void ARTracking::Move(float metres) {
  Session& session = State();
  // Flattened and normalized, the step keeps its length however far the view is tilted.
  const Vec3 ahead = Normalized(Flat(ViewRotation() * kForward));
  Vec3 next = session.position + ahead * metres;
  // A step that ends too far out is dropped whole, not shortened: 0.2 metres outward from 2.9
  // leaves the view at 2.9.
  if (glm::length(Vec2(next.x, next.z)) > kFarthest) next = session.position;
  session.position = next;
}

// The session owns the feed, so the pointer is good only until the next Begin or End.
CameraFeed* ARTracking::Feed() { return State().feed.get(); }

}  // namespace engine
