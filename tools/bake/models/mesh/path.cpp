/*
 * Refines polylines by rounding their corners or bending them into curves, and cuts flat outlines
 * into triangles. Rounded and Smoothed build new paths and leave their own unchanged; both find
 * neighbours through Before and After, which is where open and closed paths differ. Triangulate
 * needs an outline of positive SignedArea, because IsEar accepts only corners that turn left.
 */
#include "bake/models/mesh/path.h"

#include <numeric>

namespace bake::shapes {
namespace {

constexpr int kMaxStepsBetweenPoints = 8;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A straight corner is no ear either. Points that coincide with a corner are passed over, so
// repeated points do not block a cut, while another point on the triangle's rim does.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<std::uint32_t>& remaining,
           std::array<std::uint32_t, 3> corners) {
  const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
  if (Cross(b - a, c - b) <= 0.0f) return false;
  return std::ranges::none_of(remaining, [&](std::uint32_t other) {
    const Vec2 p = outline[other];
    return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
           Cross(a - c, p - c) >= 0;
  });
}

}  // namespace

Vec4 Path::Before(std::size_t index) const {
  return index > 0 ? points[index - 1] : closed ? points.back() : points.front();
}

Vec4 Path::After(std::size_t index) const {
  return index + 1 < points.size() ? points[index + 1] : closed ? points.front() : points.back();
}

Path Path::Rounded(float reach, float tolerance) const {
  Path rounded{{}, closed};
  const auto add = [&](Vec4 point) {
    if (rounded.points.empty() || glm::distance(rounded.points.back(), point) > 1e-6f) rounded.points.push_back(point);
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec4 corner = points[i];
    const Vec4 in = Before(i) - corner, out = After(i) - corner;
    const float inLength = glm::length(Vec3(in)), outLength = glm::length(Vec3(out));
    // Half a side is the most a corner may take, so neighbouring arcs cannot overlap: a reach of 1
    // with sides of 4 and 1 cuts 0.5. The end of an open path is its own neighbour, which gives a
    // cut of 0 and keeps the point.
    const float cut = std::min({reach, inLength / 2, outLength / 2});
    if (cut <= 0.0f) {
      add(corner);
      continue;
    }
    const Vec4 from = corner + in * (cut / inLength), to = corner + out * (cut / outLength);
    const float cosine = std::clamp(-glm::dot(Vec3(in), Vec3(out)) / (inLength * outLength), -1.0f, 1.0f);
    const int steps = ArcSteps(cut, glm::degrees(std::acos(cosine)), tolerance);
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      add(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
    }
  }
  if (closed && glm::distance(rounded.points.front(), rounded.points.back()) < 1e-6f) rounded.points.pop_back();
  return rounded;
}

Path Path::Smoothed(float tolerance) const {
  Path smooth{{}, closed};
  const std::size_t spans = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < spans; ++i) {
    const std::size_t next = (i + 1) % points.size();
    const Vec4 a = points[i], b = points[next];
    // Handles are as long as this span, so that a long neighbour cannot make a short one loop.
    const auto handle = [&](Vec4 way) { return glm::normalize(way) * (glm::distance(a, b) / 3); };
    // The span on the other side of a point uses the same direction there, so the curve passes
    // through without a kink.
    const Vec4 outOfA = a + handle(b - Before(i)), intoB = b - handle(After(next) - a);
    const float bulge =
        std::max(glm::distance(outOfA, glm::mix(a, b, 1 / 3.0f)), glm::distance(intoB, glm::mix(a, b, 2 / 3.0f)));
    // A bulge of 16 tolerances gives 4 steps. A straight span has no bulge and is raised to 1; at
    // the upper limit the cap wins over the tolerance.
    const int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(bulge / tolerance))), 1, kMaxStepsBetweenPoints);
    // The span's end is left out because the next span starts there; an open path gets its last
    // point after the loop.
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
      smooth.points.push_back(a * (s * s * s) + outOfA * (3 * s * s * t) + intoB * (3 * s * t * t) + b * (t * t * t));
    }
  }
  if (!closed) smooth.points.push_back(points.back());
  return smooth;
}

int ArcSteps(float radius, float degrees, float tolerance) {
  // A chord over an angle s strays radius * (1 - cos(s / 2)) from the circle, solved here for s.
  // Radius 1 and tolerance 0.1 give about 52 degrees, so 2 steps for a right angle. The floor of 5
  // degrees below limits a right angle to 18.
  const float stepDegrees = 2 * glm::degrees(std::acos(std::max(1 - tolerance / radius, 0.0f)));
  return std::max(1, static_cast<int>(std::ceil(degrees / std::max(stepDegrees, 5.0f))));
}

float SignedArea(const std::vector<Vec2>& outline) {
  float area = 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]) / 2;
  return area;
}

std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<std::uint32_t> remaining(outline.size());
  std::iota(remaining.begin(), remaining.end(), 0u);
  std::vector<std::array<std::uint32_t, 3>> triangles;
  while (remaining.size() >= 3) {
    const std::size_t count = remaining.size();
    const auto cornersAt = [&](std::size_t i) {
      return std::array{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
    };
    // The ear with the shortest cut goes first, which avoids fans of slivers.
    std::size_t best = 0;
    float shortest = 1e9f;
    for (std::size_t i = 0; i < count; ++i) {
      const auto corners = cornersAt(i);
      const float cut = glm::distance(outline[corners[0]], outline[corners[2]]);
      // The length is compared first, so the search through the points runs only for a corner that
      // could win. If none passes, best stays 0 and that corner is cut, so each round removes one
      // and the loop ends.
      if (cut < shortest && IsEar(outline, remaining, corners)) best = i, shortest = cut;
    }
    triangles.push_back(cornersAt(best));
    remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return triangles;
}

}  // namespace bake::shapes
