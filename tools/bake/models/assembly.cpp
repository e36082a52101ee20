#include "bake/models/assembly.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "bake/models/mesh/occluders.h"
#include "bake/models/mesh/primitives.h"

namespace bake::shapes {
namespace {

constexpr float kReachPerDiagonal = 0.2f;
constexpr float kFinestEdgePerReach = 0.2f;
/// A piece made coarse to be seen from afar is shaded no finer than its facets can show: its shade splits no edge
/// shorter than this many times its tolerance.
constexpr float kFinestEdgePerTolerance = 10.0f;
/// What a colour is multiplied by in the deepest crease. Warm, because grey shade makes a pastel room look dirty.
constexpr Vec3 kCreaseTint{0.74f, 0.64f, 0.60f};
/// Positions lie on a grid of a quarter of a millimetre, or finer where the facets may stray less, so that the
/// archive packs them far tighter; the grid is a power of two, so that every step is exact.
constexpr float kCoarsestGrid = 1.0f / 4096;
constexpr float kGridPerTolerance = 1.0f / 8;

Vec3 OnGrid(const Vec3& position, float tolerance) {
  if (!(tolerance > 0.0f)) return position;
  const float step = std::min(kCoarsestGrid, std::exp2(std::floor(std::log2(tolerance * kGridPerTolerance))));
  return glm::round(position / step) * step;
}

void BakeShade(std::vector<PlacedPiece>& pieces, const AssemblySettings& settings) {
  Bounds bounds;
  std::vector<const Piece*> casters;
  for (const PlacedPiece& placed : pieces) {
    for (const Vertex& vertex : placed.piece.vertices) bounds.Encapsulate(vertex.position);
    if (placed.castsShade) casters.push_back(&placed.piece);
  }
  const float diagonal = glm::length(bounds.Size());
  const float reach = settings.reach > 0.0f ? settings.reach : diagonal * kReachPerDiagonal;
  // The floor lies a little low, since a point that touches it would otherwise send its rays from beneath.
  Piece floor = MakeBox({4 * diagonal, reach, 4 * diagonal}, 0.0f, 0.0f);
  for (Vertex& vertex : floor.vertices) vertex.position.y -= 1.1f * reach;
  if (settings.grounded) casters.push_back(&floor);

  const Occluders occluders(casters, reach);
  for (PlacedPiece& placed : pieces) {
    if (placed.takesShade) {
      occluders.Shade(placed.piece, std::max(reach * kFinestEdgePerReach, placed.tolerance * kFinestEdgePerTolerance));
    }
  }
}

/// Where a piece stands along a curve that fills the ground in squares of this size, one within the next, so that
/// pieces close in the order lie close on the ground.
constexpr float kOrderStep = 0.25f;

std::uint32_t PlaceInOrder(const Piece& piece) {
  constexpr float kMiddle = 32768;
  const Vec3 center = piece.Extent().Center() / kOrderStep + kMiddle;
  const auto spread = [](float value) {  // Puts a zero bit between each two of the lowest 16.
    std::uint32_t bits = static_cast<std::uint32_t>(std::clamp(value, 0.0f, 2 * kMiddle - 1));
    bits = (bits | (bits << 8)) & 0x00ff00ffu;
    bits = (bits | (bits << 4)) & 0x0f0f0f0fu;
    bits = (bits | (bits << 2)) & 0x33333333u;
    return (bits | (bits << 1)) & 0x55555555u;
  };
  return spread(center.x) | (spread(center.z) << 1);
}

/// The runs of a mesh's triangles that a camera leaves out are only as small on the ground as what lies together in
/// them: scattered tufts in the order that they were made would put pieces from all over a cell into each. So the
/// plain pieces that the cells take, which show no order through blending, go in the order of their places.
void OrderByPlace(std::vector<PlacedPiece>& pieces) {
  std::vector<std::size_t> slots;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].node == 0 && pieces[i].material.empty()) slots.push_back(i);
  }
  std::vector<std::pair<std::uint32_t, std::size_t>> order;
  for (const std::size_t slot : slots) order.emplace_back(PlaceInOrder(pieces[slot].piece), slot);
  std::ranges::stable_sort(order, {}, &std::pair<std::uint32_t, std::size_t>::first);
  std::vector<PlacedPiece> ordered;
  for (const auto& [place, slot] : order) ordered.push_back(std::move(pieces[slot]));
  for (std::size_t i = 0; i < slots.size(); ++i) pieces[slots[i]] = std::move(ordered[i]);
}

int CellNodeFor(const Piece& piece, float width, engine::ModelData& model) {
  const Vec3 cell = glm::floor(piece.Extent().Center() / width);
  const std::string name = fmt::format("Scenery {} {}", static_cast<int>(cell.x), static_cast<int>(cell.z));
  if (model.FindNode(name) == engine::kNoIndex) model.nodes.push_back({.name = name, .parent = 0});
  return model.FindNode(name);
}

engine::MeshData ToMesh(const PlacedPiece& placed) {
  engine::MeshData mesh;
  for (const Vertex& vertex : placed.piece.vertices) {
    mesh.positions.push_back(OnGrid(vertex.position, placed.tolerance));
    mesh.normals.push_back(vertex.normal);
    if (!placed.material.empty()) mesh.uv0.push_back(vertex.uv);
    const Vec3 color = vertex.color * glm::mix(kCreaseTint, Vec3(1.0f), vertex.openness);
    mesh.colors.emplace_back(glm::clamp(color, 0.0f, 1.0f), vertex.openness);
  }
  mesh.subMeshes.push_back({placed.piece.indices, placed.material});
  return mesh;
}

}  // namespace

void Assemble(std::vector<PlacedPiece> pieces, const AssemblySettings& settings, engine::ModelData& model) {
  if (pieces.empty()) return;
  BakeShade(pieces, settings);
  if (settings.cell > 0) OrderByPlace(pieces);
  for (const PlacedPiece& placed : pieces) {
    const int node =
        placed.node == 0 && settings.cell > 0 ? CellNodeFor(placed.piece, settings.cell, model) : placed.node;
    int& mesh = model.nodes[node].mesh;
    if (mesh == engine::kNoIndex) {
      mesh = static_cast<int>(model.meshes.size());
      model.meshes.emplace_back();
    }
    model.meshes[mesh].Append(ToMesh(placed), glm::inverse(model.RestMatrix(node)));
  }
}

}  // namespace bake::shapes
