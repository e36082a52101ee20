/*
 * Makes the basic solids as grids of vertices. Flat paths first become stations, points with a
 * normal and a miter, which the lathe sweeps around the y axis and the extrusion carries along z;
 * tubes use hoops instead. Where a surface needs a hard edge, points are doubled with different
 * normals, and AddGrid's empty quads between them are dropped by AddTriangle. That function also
 * settles the winding, so the normals given here must point outwards.
 */
#include "bake/models/mesh/primitives.h"

#include <glm/gtc/constants.hpp>

namespace bake::shapes {
namespace {

/// The cosine of the sharpest corner that is still shaded as a curve (about 50 degrees).
constexpr float kCreaseCosine = 0.64f;

float Fraction(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

/// A point of a flat path with the direction that its right-hand side faces.
struct Station {
  Vec2 point;
  Vec2 normal;
  Vec2 miter;  ///< Moves the point so that both of its sides move by one unit.
};

/// A sharp corner gives two stations. A closed path ends on its first station again.
std::vector<Station> StationsAlong(const Path& path) {
  std::vector<Station> stations;
  for (std::size_t i = 0; i < path.points.size(); ++i) {
    const Vec2 point(path.points[i]);
    Vec2 in = point - Vec2(path.Before(i)), out = Vec2(path.After(i)) - point;
    // The end of an open path has only one side, which then serves for both.
    if (in == Vec2(0.0f)) in = out;
    if (out == Vec2(0.0f)) out = in;
    const Vec2 before = glm::normalize(Vec2(in.y, -in.x)), after = glm::normalize(Vec2(out.y, -out.x));
    const float cosine = glm::dot(before, after);
    // Dividing by 1 + cosine makes the miter's share along each normal exactly 1: normals (1, 0)
    // and (0, 1) give (1, 1). The floor of 0.4 keeps very sharp turns from throwing the point far
    // out.
    const Vec2 miter = (before + after) / std::max(1 + cosine, 0.4f);
    if (cosine < kCreaseCosine) {
      stations.push_back({point, before, miter});
      stations.push_back({point, after, miter});
    } else {
      // The longer side decides, so that a flat face stays flat up to its rounded edge.
      stations.push_back({point, glm::normalize(before * glm::length(in) + after * glm::length(out)), miter});
    }
  }
  // If the first corner is sharp, its first station carries the normal of the side that arrives
  // there, which is just what the closing side needs.
  if (path.closed) stations.push_back(stations.front());
  return stations;
}

void AddSharpBox(Piece& piece, Vec3 half) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      piece.AddGrid(2, 2, [&](int column, int row) {
        Vec3 corner(0.0f), normal(0.0f);
        corner[axis] = normal[axis] = side;
        corner[(axis + 1) % 3] = column == 0 ? -1.0f : 1.0f;
        corner[(axis + 2) % 3] = row == 0 ? -1.0f : 1.0f;
        return Vertex{corner * half, normal, Vec2(column, row)};
      });
    }
  }
}

/// A sphere of `rounding` whose eighths are pulled apart to the corners; the gaps become the edges and faces.
void AddRoundedBox(Piece& piece, Vec3 half, float rounding, int steps) {
  const Vec3 core = half - rounding;
  const int perQuarter = steps + 1;
  piece.AddGrid(4 * perQuarter + 1, 2 * perQuarter, [&](int column, int row) {
    // Each quarter has steps + 1 columns including both ends, so neighbouring quarters share a yaw
    // but not a corner. With 2 steps, columns 2 and 3 both look along 90 degrees, and the quad
    // between them is a flat face. The extra last column wraps to quarter 0 and closes the ring.
    const int quarter = column / perQuarter % 4;
    const bool upper = row >= perQuarter;
    const float yaw = (static_cast<float>(quarter) + Fraction(column % perQuarter, steps)) * glm::half_pi<float>();
    const float pitch = (Fraction(row % perQuarter, steps) - (upper ? 0.0f : 1.0f)) * glm::half_pi<float>();
    const Vec3 normal(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
    const Vec3 corner(quarter < 2 ? 1 : -1, upper ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1);
    return Vertex{corner * core + normal * rounding, normal};
  });
  const int columns = 4 * perQuarter + 1;
  for (const int row : {0, 2 * perQuarter - 1}) {
    // At the lowest and highest row each quarter shrinks to one point, so four vertices span the
    // lid. The index has no offset, so the piece must be empty when the grid is added.
    const auto corner = [&](int quarter) { return static_cast<std::uint32_t>(row * columns + quarter * perQuarter); };
    piece.AddTriangle(corner(0), corner(1), corner(2));
    piece.AddTriangle(corner(0), corner(2), corner(3));
  }
}

void AddFace(Piece& piece, const std::vector<Vec2>& outline, float z, float facing) {
  const auto first = static_cast<std::uint32_t>(piece.vertices.size());
  for (const Vec2& point : outline) piece.Add({Vec3(point, z), kAxisZ * facing});
  for (const auto& [a, b, c] : Triangulate(outline)) piece.AddTriangle(first + a, first + b, first + c);
}

}  // namespace

Piece MakeBox(Vec3 size, float rounding, float tolerance) {
  const Vec3 half = size * 0.5f;
  // More rounding than the smallest half would turn the core inside out.
  rounding = std::min({rounding, half.x, half.y, half.z});
  Piece piece;
  if (rounding > 0.0f) {
    AddRoundedBox(piece, half, rounding, ArcSteps(rounding, 90.0f, tolerance));
  } else {
    AddSharpBox(piece, half);
  }
  for (Vertex& vertex : piece.vertices) vertex.position.y += half.y;
  return piece;
}

Piece MakeLathe(const Path& profile, int sides, float degrees) {
  const std::vector<Station> stations = StationsAlong(profile);
  const int rows = static_cast<int>(stations.size());
  Piece piece;
  piece.AddGrid(sides + 1, rows, [&](int column, int row) {
    const float angle = glm::radians(degrees) * Fraction(column, sides);
    const Vec3 outwards(std::sin(angle), 0.0f, std::cos(angle));
    const auto& [point, normal, miter] = stations[row];
    // On the axis all columns meet in one point. If the surface is nearly level there, a shared
    // vertical normal avoids a star in the shading; a steep tip keeps its sloping normals.
    const bool isPole = point.x < 1e-6f && std::abs(normal.y) > kCreaseCosine;
    return Vertex{outwards * point.x + kAxisY * point.y,
                  isPole ? kAxisY * glm::sign(normal.y) : outwards * normal.x + kAxisY * normal.y,
                  {1 - Fraction(column, sides), 1 - Fraction(row, rows - 1)}};
  });
  return piece;
}

Piece MakeTube(const Path& path, int sides) {
  struct Hoop {
    Vec3 center, forward, side;
    float radius;
    float lean;  ///< The sine of the normal's tilt towards `forward`.
  };
  std::vector<Hoop> hoops;
  for (std::size_t i = 0; i < path.points.size(); ++i) {
    // The direction runs from the previous point to the next, so a hoop at a bend halves the turn
    // when the sides are equally long.
    const Vec3 forward = glm::normalize(Vec3(path.After(i) - path.Before(i)));
    // Each hoop takes its side from the one before, so that the tube does not twist.
    const Vec3 side = i == 0 ? Perpendicular(forward)
                             : glm::normalize(hoops.back().side - forward * glm::dot(hoops.back().side, forward));
    hoops.push_back({Vec3(path.points[i]), forward, side, path.points[i].w, 0.0f});
  }
  if (path.closed) {
    hoops.push_back(hoops.front());
  } else {
    const int domeSteps = std::max(1, sides / 4);
    // Copies are needed because the insertions below move the hoops in memory and change both
    // ends.
    const Hoop first = hoops.front(), last = hoops.back();
    for (int step = 1; step <= domeSteps; ++step) {
      const auto dome = [&](const Hoop& end, float angle) {
        return Hoop{end.center + end.forward * (end.radius * std::sin(angle)), end.forward, end.side,
                    end.radius * std::cos(angle), std::sin(angle)};
      };
      // With 8 sides the dome has 2 steps, at 45 and 90 degrees; the last shrinks to the tip. The
      // start uses negative angles and inserts at the front, so the hoops stay in order from tip
      // to tip.
      const float angle = Fraction(step, domeSteps) * glm::half_pi<float>();
      hoops.insert(hoops.begin(), dome(first, -angle));
      hoops.push_back(dome(last, angle));
    }
  }

  const int rows = static_cast<int>(hoops.size());
  Piece piece;
  piece.AddGrid(sides + 1, rows, [&](int column, int row) {
    const Hoop& hoop = hoops[row];
    const float angle = Fraction(column, sides) * glm::two_pi<float>();
    const Vec3 outwards = hoop.side * std::cos(angle) + glm::cross(hoop.forward, hoop.side) * std::sin(angle);
    return Vertex{hoop.center + outwards * hoop.radius,
                  outwards * std::sqrt(Saturate(1 - Square(hoop.lean))) + hoop.forward * hoop.lean,
                  {Fraction(column, sides), Fraction(row, rows - 1)}};
  });
  return piece;
}

Piece MakeExtrusion(const Path& outline, float depth, float bevel, float tolerance) {
  Path path = outline;
  // The right-hand normals face outwards only when the area is positive, and Triangulate needs
  // that too.
  if (SignedArea({path.points.begin(), path.points.end()}) < 0.0f) std::ranges::reverse(path.points);
  const std::vector<Station> stations = StationsAlong(path);
  const float half = depth / 2;
  bevel = std::min(bevel, half);

  std::vector<Vec2> face;
  // The last station of a closed outline repeats the first and is left out, as is the second
  // station of a sharp corner. The inset matches the outermost rows of the rim below, so face and
  // rim meet without a gap.
  for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
    if (i == 0 || stations[i].point != stations[i - 1].point)
      face.push_back(stations[i].point - stations[i].miter * bevel);
  }
  Piece piece;
  AddFace(piece, face, half, 1.0f);
  if (depth <= 0.0f) return piece;
  AddFace(piece, face, -half, -1.0f);

  const int steps = bevel > 0.0f ? ArcSteps(bevel, 90.0f, tolerance) : 0;
  piece.AddGrid(static_cast<int>(stations.size()), 2 * (steps + 1), [&](int column, int row) {
    const bool front = row > steps;
    // The turn goes from -1 to 0 over the back rows and from 0 to 1 over the front ones. With 2
    // steps that is -1, -0.5, 0 and 0, 0.5, 1; the straight wall lies between the two zeros.
    // Without a bevel only those two rows remain.
    const float turn = steps == 0 ? 0.0f : Fraction(front ? row - steps - 1 : row - steps, steps);
    const float sine = std::sin(turn * glm::half_pi<float>()), cosine = std::cos(turn * glm::half_pi<float>());
    const Station& station = stations[column];
    const float z = (front ? half - bevel : bevel - half) + bevel * sine;
    return Vertex{Vec3(station.point - station.miter * (bevel * (1 - cosine)), z), Vec3(station.normal * cosine, sine)};
  });
  return piece;
}

Piece MakePanel(Vec2 size, int columns, int rows) {
  Piece piece;
  piece.AddGrid(columns + 1, rows + 1, [&](int column, int row) {
    const Vec2 uv(Fraction(column, columns), Fraction(row, rows));
    // The picture's u grows from +x towards -x and its v from the top down.
    return Vertex{{(0.5f - uv.x) * size.x, (1 - uv.y) * size.y, 0.0f}, kAxisZ, uv};
  });
  return piece;
}

}  // namespace bake::shapes
