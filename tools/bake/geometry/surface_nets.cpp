/*
 * Builds a mesh with one point in each cell that the surface crosses and one quad around each
 * crossed grid edge. A narrow band first finds the blocks near the surface by halving cubes and
 * stores their samples; the main loop then visits just those blocks. Cells are numbered from the
 * low corner, and a negative field value means inside.
 */
#include <array>
#include <unordered_map>

#include "bake/geometry/surface.h"

namespace bake {
namespace {

using Cell = glm::ivec3;

constexpr int kBlock = 4;  ///< Cells along the side of a block.
constexpr int kCellsPerBlock = kBlock * kBlock * kBlock;

// Counts x fastest, then y, then z, so 27 is (3, 2, 1). At computes its sample index in the same
// order, and the two must agree.
Cell CellInBlock(int i) { return {i % kBlock, i / kBlock % kBlock, i / (kBlock * kBlock)}; }

/// Samples of a field, stored only for the blocks that the surface may cross.
class NarrowBand {
 public:
  NarrowBand(const Field& field, Vec3 low, Vec3 high, float cell)
      : _field(field), _low(low), _cell(cell), _blocks(glm::ceil((high - low) / (cell * kBlock))) {
    _slots.assign(static_cast<size_t>(_blocks.x) * _blocks.y * _blocks.z, kFar);
    // The smallest power of two that covers the longest side, such as 8 for 5 blocks, so that
    // halving ends at exactly one block.
    int span = 1;
    while (span < std::max({_blocks.x, _blocks.y, _blocks.z})) span *= 2;
    Descend(Cell(0), span);
  }

  const std::vector<Cell>& NearBlocks() const { return _near; }
  Cell Size() const { return _blocks * kBlock; }
  Vec3 Position(Vec3 cell) const { return _low + cell * _cell; }

  // The cell must lie within Size(), since nothing here checks it. Cells of far blocks have no
  // stored samples and ask the field again, so a neighbour across a block border still gets its
  // value.
  float At(Cell cell) const {
    const int slot = _slots[BlockIndex(cell / kBlock)];
    if (slot == kFar) return _field(Position(cell));
    const Cell local = cell % kBlock;
    return _samples[slot][(local.z * kBlock + local.y) * kBlock + local.x];
  }

 private:
  static constexpr int kFar = -1;

  size_t BlockIndex(Cell block) const {
    return (static_cast<size_t>(block.z) * _blocks.y + block.y) * _blocks.x + block.x;
  }

  void Descend(Cell block, int span) {
    // Half a cube's diagonal is 0.87 of its side; the rest allows for fields that overstate the distance.
    constexpr float kReach = 1.3f;
    if (glm::any(glm::greaterThanEqual(block, _blocks))) return;
    const float side = static_cast<float>(span * kBlock);
    // With a span of 2 and a cell of 0.01 the side is 8 cells, so the cube is dropped when its
    // centre is more than 0.104 from the surface.
    if (std::abs(_field(Position(Vec3(block * kBlock) + side / 2))) > side * _cell * kReach) return;
    if (span == 1) return Sample(block);
    for (int i = 0; i < 8; ++i) Descend(block + Cell(i & 1, (i >> 1) & 1, i >> 2) * (span / 2), span / 2);
  }

  void Sample(Cell block) {
    _slots[BlockIndex(block)] = static_cast<int>(_samples.size());
    _near.push_back(block);
    std::array<float, kCellsPerBlock>& samples = _samples.emplace_back();
    for (int i = 0; i < kCellsPerBlock; ++i) samples[i] = _field(Position(block * kBlock + CellInBlock(i)));
  }

  // Held by reference, so the field must outlive the band.
  const Field& _field;
  Vec3 _low;
  float _cell;
  Cell _blocks;
  std::vector<int> _slots;
  std::vector<Cell> _near;
  std::vector<std::array<float, kCellsPerBlock>> _samples;
};

/// The mean of the points at which the surface crosses the cell's edges.
Vec3 CrossingCentre(const NarrowBand& band, Cell cell) {
  const auto offset = [](int corner) { return Cell(corner & 1, (corner >> 1) & 1, corner >> 2); };
  std::array<float, 8> value;
  for (int corner = 0; corner < 8; ++corner) value[corner] = band.At(cell + offset(corner));
  Vec4 sum(0);
  for (int a = 0; a < 8; ++a) {
    for (const int axis : {1, 2, 4}) {
      // When the bit is already set, b equals a and the sign test skips it, so each of the 12
      // edges counts once.
      const int b = a | axis;
      if ((value[a] < 0) == (value[b] < 0)) continue;
      // Values of -1 and 3 cross a quarter of the way along. The fourth component counts the
      // crossings.
      sum += Vec4(glm::mix(Vec3(offset(a)), Vec3(offset(b)), value[a] / (value[a] - value[b])), 1);
    }
  }
  // The count is not zero, because points are asked for only in cells that touch a crossed edge.
  return band.Position(Vec3(cell) + Vec3(sum) / sum.w);
}

}  // namespace

Surface SurfaceNets(const Field& field, Vec3 low, Vec3 high, float cell) {
  const NarrowBand band(field, low, high, cell);
  const Cell size = band.Size();
  Surface surface;
  std::unordered_map<int64_t, unsigned> pointOfCell;
  // Quads that meet in a cell share its point through this map, which is what welds the surface.
  const auto point = [&](Cell c) {
    const int64_t key = (static_cast<int64_t>(c.z) * size.y + c.y) * size.x + c.x;
    const auto [entry, isNew] = pointOfCell.try_emplace(key, static_cast<unsigned>(surface.points.size()));
    if (isNew) surface.points.push_back(CrossingCentre(band, c));
    return entry->second;
  };

  for (const Cell& block : band.NearBlocks()) {
    for (int i = 0; i < kCellsPerBlock; ++i) {
      const Cell c = block * kBlock + CellInBlock(i);
      // The quad reaches one cell back and its corners one cell ahead, so this margin keeps all
      // lookups inside the grid.
      if (glm::any(glm::lessThan(c, Cell(1))) || glm::any(glm::greaterThan(c, size - 2))) continue;
      const float here = band.At(c);
      for (int axis = 0; axis < 3; ++axis) {
        Cell step(0), u(0), v(0);
        step[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
        if ((here < 0) == (band.At(c + step) < 0)) continue;
        // The quad faces along +axis when this end is inside. Otherwise the swap reverses its
        // winding, so that it still faces outwards.
        if (here >= 0) std::swap(u, v);
        const unsigned quad[] = {point(c - u - v), point(c - v), point(c), point(c - u)};
        surface.indices.insert(surface.indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
      }
    }
  }
  return surface;
}

}  // namespace bake
