#include "engine/render/cached_layer.h"

#include <algorithm>

#include "engine/render/render_texture.h"

namespace engine {
namespace {

std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
  constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
  digest = (digest ^ value) * kGoldenRatio;
  return digest ^ digest >> 32;
}

template <class Plain>
std::uint64_t DigestOf(const Plain& value) {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

}  // namespace

CachedLayer::CachedLayer() = default;
CachedLayer::~CachedLayer() = default;

void CachedLayer::Draw(TriangleBatch& batch, RenderTexture& target) {
  const auto isLive = [](const TriangleBatch::Run& run) { return dynamic_cast<const RenderTexture*>(run.texture); };
  const auto firstLive = std::ranges::find_if(batch._runs, isLive);
  if (firstLive == batch._runs.end()) return DrawKept(batch, target);
  const auto afterLive = std::find_if(batch._runs.rbegin(), batch._runs.rend(), isLive).base();
  const std::size_t first = firstLive - batch._runs.begin(), after = afterLive - batch._runs.begin();
  batch.SplitOff(after, _above);
  batch.SplitOff(first, _live);
  DrawKept(batch, target);
  _live.Draw(target);
  _above.Draw(target);
}

void CachedLayer::DrawKept(TriangleBatch& batch, RenderTexture& target) {
  if (!_picture || _picture->Size() != target.Size()) Resize(target.Size());
  std::swap(_digests, _lastDigests);
  DigestTiles(batch);
  FindChangedAreas();
  batch.Replace(*_picture, _changedAreas);

  AddCoveredTiles(batch);
  batch.Draw(target);
}

void CachedLayer::Resize(Int2 pixels) {
  _picture = std::make_unique<RenderTexture>(pixels.x, pixels.y);
  _tiles = (pixels + kTileSize - 1) / kTileSize;
  _digests.assign(_tiles.x * _tiles.y, 0);
}

/// Also tightens each run's clip to its triangles, so that a redraw can pass over the runs that lie elsewhere.
void CachedLayer::DigestTiles(TriangleBatch& batch) {
  _digests.assign(_tiles.x * _tiles.y, 0);
  for (TriangleBatch::Run& run : batch._runs) {
    const std::uint64_t edition = run.texture ? run.texture->Edition() : 0;
    const std::uint64_t state = Mix(DigestOf(run.clip), edition);
    const Vec2 clipMin = glm::clamp(Vec2(run.clip.x, run.clip.y), Vec2(0), _picture->Size());
    const Vec2 clipMax = glm::clamp(Vec2(run.clip.z, run.clip.w), clipMin, _picture->Size());

    Rect reach{clipMax, clipMin};
    for (std::size_t first = run.firstIndex; first < run.firstIndex + run.indexCount; first += 3) {
      const auto corner = [&](int i) { return batch._vertices[batch._indices[first + i]]; };
      const FlatVertex corners[] = {corner(0), corner(1), corner(2)};
      const Vec2 min = glm::max(
          glm::floor(glm::min(corners[0].position, glm::min(corners[1].position, corners[2].position))), clipMin);
      const Vec2 max = glm::min(
          glm::ceil(glm::max(corners[0].position, glm::max(corners[1].position, corners[2].position))), clipMax);
      if (!(min.x < max.x && min.y < max.y)) continue;
      reach = {glm::min(reach.min, min), glm::max(reach.max, max)};

      const std::uint64_t triangle = Mix(state, DigestOf(corners));
      const Int2 firstTile = Int2(min) / kTileSize;
      const Int2 lastTile = (Int2(max) - 1) / kTileSize;
      for (int y = firstTile.y; y <= lastTile.y; ++y) {
        for (int x = firstTile.x; x <= lastTile.x; ++x) {
          std::uint64_t& digest = _digests[y * _tiles.x + x];
          digest = Mix(digest, triangle);
        }
      }
    }
    run.clip = glm::ivec4(reach.min, reach.max);
  }
}

/// One box for each band of neighbouring rows that have changed.
void CachedLayer::FindChangedAreas() {
  _changedAreas.clear();
  for (int y = 0; y < _tiles.y; ++y) {
    for (int x = 0; x < _tiles.x; ++x) {
      if (_digests[y * _tiles.x + x] == _lastDigests[y * _tiles.x + x]) continue;
      const glm::ivec4 tile = glm::ivec4(x, y, x + 1, y + 1) * kTileSize;
      if (_changedAreas.empty() || _changedAreas.back().w < tile.y) _changedAreas.push_back(tile);
      glm::ivec4& area = _changedAreas.back();
      area = {std::min(area.x, tile.x), area.y, std::max(area.z, tile.z), tile.w};
    }
  }
}

void CachedLayer::AddCoveredTiles(TriangleBatch& batch) const {
  const auto vertex = [size = _picture->Size()](int x, int y) {
    const Vec2 position = Vec2(x, y) * float{kTileSize};
    return FlatVertex{position, {position.x / size.x, 1 - position.y / size.y}, {255, 255, 255, 255}};
  };
  for (int y = 0; y < _tiles.y; ++y) {
    for (int x = 0; x < _tiles.x; ++x) {
      const int start = x;
      while (x < _tiles.x && _digests[y * _tiles.x + x] != 0) ++x;
      if (x == start) continue;
      const FlatVertex corners[] = {vertex(start, y), vertex(start, y + 1), vertex(x, y + 1), vertex(x, y)};
      batch.AddQuad(_picture.get(), corners);
    }
  }
}

}  // namespace engine
