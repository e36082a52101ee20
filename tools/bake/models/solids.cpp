/*
 * Makes the mesh for each solid word of the language. `MakeSolid` looks the word up in `kSolids`,
 * calls its maker and hands the piece to `Modify` for the keys that shapes have in common. Most
 * makers draw an outline as a `Path`, pass it through `Refined` where its corners may be rounded,
 * and sweep it by lathe, tube or extrusion. `tolerance` runs through them to decide how finely
 * curves are split.
 */
#include "bake/models/solids.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "bake/models/mesh/primitives.h"
#include "bake/models/modifiers.h"

namespace bake::shapes {
namespace {

constexpr int kLeastSides = 6;
constexpr int kLeastTubeSides = 4;
constexpr float kMostPanelCells = 20.0f;

// Picks the number of sides from the tolerance, rounded up to an even number: 7 steps become 8. An
// explicit `sides` replaces that and may be odd, but never drops below 3.
int SidesFor(Call& call, float radius, float tolerance, int least = kLeastSides) {
  const int automatic = std::max(least, (ArcSteps(radius, 360.0f, tolerance) + 1) / 2 * 2);
  return std::max(3, static_cast<int>(call.Number("sides", static_cast<float>(automatic))));
}

/// Applies `round` and `smooth`.
Path Refined(Call& call, Path path, float tolerance) {
  // Removes repeated neighbours before counting, so that two equal points don't pass for a line.
  // It also means that rounding never meets an edge without length.
  path.points.erase(std::unique(path.points.begin(), path.points.end()), path.points.end());
  if (path.points.size() < (path.closed ? 3u : 2u)) throw ShapeError("this shape needs more points");
  if (const float reach = call.Number("round", 0.0f); reach > 0.0f) path = path.Rounded(reach, tolerance);
  return call.Flag("smooth") ? path.Smoothed(tolerance) : path;
}

std::vector<Vec4> FlatPoints(const Call& call) {
  std::vector<Vec4> points;
  for (std::size_t i = 0; i < call.Count(); ++i) points.emplace_back(ToVec2(call[i]), 0.0f, 0.0f);
  return points;
}

// Turns a profile about the y axis, where x is the distance from the axis. The sides are chosen
// for a full turn at the widest point and then cut down to `arc`: 24 sides with an arc of 90 leave
// 6. `stretch` is for unit profiles that are scaled afterwards, so that the tolerance is judged at
// their final size.
Piece Turned(Call& call, const Path& profile, float tolerance, float stretch = 1.0f) {
  float radius = 0.0f;
  for (const Vec4& point : profile.points) radius = std::max(radius, point.x * stretch);
  const float degrees = call.Number("arc", 360.0f);
  const float sides = static_cast<float>(SidesFor(call, radius, tolerance)) * degrees / 360.0f;
  return MakeLathe(profile, static_cast<int>(std::ceil(sides)), degrees);
}

/// Points of the unit circle, from its lowest point through +x.
Path Circle(int steps, float degrees) {
  Path path;
  // Gives one point more than there are steps. With 180 degrees the path ends at the top, and with
  // 360 the last point falls on the first.
  for (int step = 0; step <= steps; ++step) {
    const float angle = glm::radians(degrees) * static_cast<float>(step) / static_cast<float>(steps);
    path.points.emplace_back(std::sin(angle), -std::cos(angle), 0.0f, 0.0f);
  }
  return path;
}

Piece Ball(Call& call, Vec3 radii, float tolerance) {
  const float largest = std::max({radii.x, radii.y, radii.z});
  const int steps = std::max(4, ArcSteps(largest, 180.0f, tolerance));
  return Turned(call, Circle(steps, 180.0f), tolerance, std::max(radii.x, radii.z));
}

Piece Box(Call& call, float tolerance) { return MakeBox(SizeOf(call), call.Number("round", 0.0f), tolerance); }

Piece Sphere(Call& call, float tolerance) {
  // A unit ball is built and then scaled, so three different radii make an ellipsoid. The steps
  // still come from the real radii.
  Piece piece = Ball(call, SizeOf(call), tolerance);
  piece.Transform(glm::scale(glm::mat4(1.0f), SizeOf(call)));
  return piece;
}

Piece Cushion(Call& call, float tolerance) {
  const Vec3 half = SizeOf(call) * 0.5f;
  // A multiple of eight puts a line of vertices on each corner.
  const int sides = (SidesFor(call, std::max(half.x, half.z), tolerance) + 7) / 8 * 8;
  // The number of steps is always even, which puts a ring of vertices at the widest height: 9 arc
  // steps become 10.
  Piece piece = MakeLathe(Circle(std::max(6, ArcSteps(half.y, 180.0f, tolerance) / 2 * 2 + 2), 180.0f), sides, 360.0f);
  const float plumpness = call.Number("plump", 2.6f);
  piece.Deform([&](Vec3 p) {
    // Moves each point along its own direction until its rounded-square measure is 1. A `plump` of
    // 2 keeps the ball; the usual 2.6 pushes a point at 45 degrees out to 1.08, which fills the
    // rim.
    const float level =
        std::pow(std::pow(glm::length(Vec2(p.x, p.z)), plumpness) + std::pow(std::abs(p.y), plumpness), 1 / plumpness);
    return p * (glm::length(p) / level);
  });
  // Squared while still of unit size, so that the corners come out alike before the sides are
  // scaled to different lengths.
  SquareOff(piece, call.Number("square", 5.0f));
  // Scales first and lifts second, so the cushion rests on y = 0.
  piece.Transform(glm::scale(glm::translate(glm::mat4(1.0f), kAxisY * half.y), half));
  return piece;
}

Piece CylinderOrCone(Call& call, float tolerance) {
  const float radius = SizeOf(call).x, height = call[1].Number(), top = call.Number("top", radius);
  // The profile starts and ends on the axis, which closes both ends. With a `top` of 0 the last
  // two points coincide, and `Refined` drops one of them, leaving a cone.
  const Path profile{{{0, 0, 0, 0}, {radius, 0, 0, 0}, {top, height, 0, 0}, {0, height, 0, 0}}};
  return Turned(call, Refined(call, profile, tolerance), tolerance);
}

Piece Ring(Call& call, float tolerance) {
  const float radius = SizeOf(call).x;
  const Vec2 thickness = ToVec2(call[1]);
  Path profile = Circle(std::max(kLeastSides, ArcSteps(std::max(thickness.x, thickness.y), 360.0f, tolerance)), 360.0f);
  // The last point repeats the first, and `closed` already joins the ends.
  profile.points.pop_back();
  profile.closed = true;
  // The first thickness counts away from the axis, the second upwards.
  for (Vec4& point : profile.points) point = Vec4(radius + point.x * thickness.x, point.y * thickness.y, 0.0f, 0.0f);
  return Turned(call, profile, tolerance);
}

Piece Lathe(Call& call, float tolerance) {
  return Turned(call, Refined(call, {FlatPoints(call), call.Flag("closed")}, tolerance), tolerance);
}

Piece Tube(Call& call, float tolerance) {
  const Path path = Refined(call, {TubePoints(call), call.Flag("closed")}, tolerance);
  // Measured after refining. The widest place sets the sides for the whole tube, so thinner parts
  // are finer than they need to be.
  const float thickest = std::ranges::max(path.points, {}, [](Vec4 point) { return point.w; }).w;
  return MakeTube(path, SidesFor(call, thickest, tolerance, kLeastTubeSides));
}

Piece Extruded(Call& call, std::vector<Vec4> points, float tolerance) {
  const Path outline = Refined(call, {std::move(points), true}, tolerance);
  return MakeExtrusion(outline, call.Number("depth", 0.0f), call.Number("bevel", 0.0f), tolerance);
}

Piece Extrusion(Call& call, float tolerance) {
  std::vector<Vec4> points = FlatPoints(call);
  // Appends the mirrored points in reverse, so the outline runs on round the other side. Points at
  // x = 0 lie on the mirror line and aren't doubled: (0, 1), (1, 0), (0, -1) gains just (-1, 0).
  // Indices are used because adding points may move the vector's storage.
  if (call.Flag("symmetric")) {
    for (std::size_t i = points.size(); i-- > 0;) {
      if (points[i].x != 0.0f) points.emplace_back(-points[i].x, points[i].y, 0.0f, 0.0f);
    }
  }
  return Extruded(call, std::move(points), tolerance);
}

Piece Star(Call& call, float tolerance) {
  const Vec2 radii = ToVec2(call[0]);
  // Outer and inner corners alternate, so 5 points give 10 corners, 36 degrees apart. The first
  // one is an outer corner straight up.
  const int corners = 2 * static_cast<int>(call.Number("points", 5.0f));
  std::vector<Vec4> points;
  for (int i = 0; i < corners; ++i) {
    const float angle = glm::radians(360.0f) * static_cast<float>(i) / static_cast<float>(corners);
    points.emplace_back(Vec2(std::sin(angle), std::cos(angle)) * radii[i % 2], 0.0f, 0.0f);
  }
  return Extruded(call, std::move(points), tolerance);
}

Piece Panel(Call& call, float) {
  // Nearly square cells stay nearly square when they are split for shade.
  const Vec2 size = ToVec2(call[0]);
  // Counts cells by the shorter side: 2 by 0.5 gives 4 by 1. Adding 0.3 before the floor rounds up
  // from 0.7, so a ratio of 1.75 gives 2. The upper limit holds down the count for long strips.
  const Vec2 cells = glm::clamp(glm::floor(size / std::min(size.x, size.y) + 0.3f), 1.0f, kMostPanelCells);
  return MakePanel(size, static_cast<int>(cells.x), static_cast<int>(cells.y));
}

Piece Drape(Call& call, float) {
  constexpr int kColumnsPerPleat = 4;
  const Vec2 size = ToVec2(call[0]);
  const float pleats = call.Number("pleats", 5.0f), depth = call.Number("depth", 0.03f);
  const auto tie = call.Take("tie");
  // Four columns per pleat land on the middle, crest, middle and trough of the wave. A tie needs
  // more rows to show its curve.
  Piece piece = MakePanel(size, static_cast<int>(pleats) * kColumnsPerPleat, tie ? 9 : 2);
  // A tie gives its height and the width left there, both as shares. The height must lie strictly
  // between 0 and 1, as both it and its remainder are divisors below. Without a tie the width is 1
  // all the way, so nothing narrows.
  const Vec2 tied = tie ? ToVec2(*tie) : Vec2(0.5f, 1.0f);
  piece.Deform([&](Vec3 p) {
    // `fromEdge` is 0 at the +x edge, which stays in place while the rest is drawn towards it.
    const float height = p.y / size.y, fromEdge = 0.5f - p.x / size.x;
    const float above = std::max(height - tied.x, 0.0f) / (1 - tied.x),
                below = std::max(tied.x - height, 0.0f) / tied.x;
    // At the tie the width is `tied.y`, at the top it is full again, and at the bottom it has
    // regained a fifth of the loss: 0.4 at the tie becomes 0.52 at the hem.
    const float width = Mix(tied.y, 1.0f, 1 - Square(1 - above) + 0.2f * below * (2 - below));
    return Vec3(size.x * (0.5f - fromEdge * width), p.y, depth * std::sin(glm::radians(360.0f) * pleats * fromEdge));
  });
  return piece;
}

// An entry here is all that `IsSolid` and `MakeSolid` need to know a word.
const std::map<std::string_view, Piece (*)(Call&, float)> kSolids = {
    {"box", Box},    {"sphere", Sphere}, {"cushion", Cushion},   {"cylinder", CylinderOrCone},
    {"torus", Ring}, {"lathe", Lathe},   {"extrude", Extrusion}, {"tube", Tube},
    {"star", Star},  {"panel", Panel},   {"drape", Drape}};

}  // namespace

Vec3 SizeOf(const Call& call) {
  const Vec3 size = ToVec3(call[0]);
  if (std::min({size.x, size.y, size.z}) <= 0.0f) throw ShapeError("a size must be above zero");
  return size;
}

// A point with four numbers brings its own radius. The others blend from the first radius to the
// second by their place in the list: with 0.04 and 0.02, the middle one of three points gets 0.03.
std::vector<Vec4> TubePoints(Call& call) {
  const Vec2 radii = ToVec2(call.Take("radius").value_or(0.01f));
  // Also keeps the division by `Count() - 1` from meeting zero.
  if (call.Count() < 2) throw ShapeError("a tube needs two points");
  std::vector<Vec4> points;
  for (std::size_t i = 0; i < call.Count(); ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(call.Count() - 1);
    const bool hasRadius = call[i].numbers.size() == 4;
    points.emplace_back(ToVec3(call[i]), hasRadius ? call[i].Component(3) : Mix(radii.x, radii.y, along));
  }
  return points;
}

bool IsSolid(std::string_view word) { return kSolids.contains(word); }

// Call it only for words that `IsSolid` accepts, since `at` throws for others.
Piece MakeSolid(Call& call, float tolerance) {
  Piece piece = kSolids.at(call.Word())(call, tolerance);
  Modify(piece, call, tolerance);
  return piece;
}

}  // namespace bake::shapes
