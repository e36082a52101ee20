#include "bake/models/assembly.h"

#include <fmt/format.h>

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
