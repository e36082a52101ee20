#include "engine/render/cached_layer.h"

#include <algorithm>

#include "engine/render/camera.h"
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
CachedLayer::Kept::Kept() = default;
CachedLayer::Kept::~Kept() = default;

void CachedLayer::Draw(TriangleBatch& batch, RenderTexture& target, bool onBlack) {
  const auto isLive = [](const TriangleBatch::Run& run) { return dynamic_cast<const RenderTexture*>(run.texture); };
  const auto firstLive = std::ranges::find_if(batch._runs, isLive);
  if (firstLive == batch._runs.end()) return _below.Draw(batch, target, /*onlyWhereItPays=*/false, onBlack);
  const auto afterLive = std::find_if(batch._runs.rbegin(), batch._runs.rend(), isLive).base();
  const std::size_t first = firstLive - batch._runs.begin(), after = afterLive - batch._runs.begin();
  batch.SplitOff(after, _above);
  batch.SplitOff(first, _live);
  _below.Draw(batch, target, /*onlyWhereItPays=*/false, onBlack);
  _live.Draw(target, [&target](const RenderTexture& picture, std::optional<glm::ivec4> whole) {
    Camera* camera = Camera::DrawingWhereShown(&picture);
    if (!camera) return false;
    if (whole && camera->DrawWhereShown(target, *whole)) return true;
    camera->Draw(*camera->target);
    return false;
  });
  _over.Draw(_above, target, /*onlyWhereItPays=*/true);
}

void CachedLayer::Kept::Draw(TriangleBatch& batch, RenderTexture& target, bool onlyWhereItPays, bool onBlack) {
  if (!_picture || _picture->Size() != target.Size() || onBlack != _onBlack) Reset(target.Size(), onBlack);
  std::swap(_digests, _lastDigests);
  DigestTiles(batch);
  if (onlyWhereItPays && !Pays()) return batch.Draw(target);

  // Premultiplied colours blend over black as over clear, so the picture's colours are those that laying it over
  // black would give, and its alpha is opaque throughout.
  const Color background = onBlack ? Color(0, 0, 0, 1) : Color(0);
  if (onBlack) {
    FindAreas(_stale, [&](std::size_t tile) { return IsStale(tile); });
    batch.Replace(*_picture, _stale, background);
    _pictureDigests = _digests;
    return _picture->CopyInto(target, /*withDepth=*/false);
  }
  // The driver lays a picture only once all that it holds is filled in, and it fills in first all that came before,
  // the scene below included, for a while after the picture was drawn. So the picture is laid only where it holds
  // what is there now, what differs is drawn straight, and the picture is drawn into again only in rows where a tile
  // has stood still for a frame, the rest of those rows with it: a moving hand or a clock's seconds cost that wait
  // only as they stop or change.
  FindAreas(_stale, [&](std::size_t tile) { return IsStale(tile); });
  FindAreas(_settled, [&](std::size_t tile) { return IsStale(tile) && _digests[tile] == _lastDigests[tile]; });
  AddCoveredTiles(_laid, _stale);
  _laid.Draw(target);
  batch.DrawWithin(target, _stale, std::nullopt, nullptr, /*empties=*/false);
  if (_settled.empty()) return batch.Empty();
  batch.Replace(*_picture, _settled, background);
  ForTilesWithin(_settled, [&](std::size_t tile) { _pictureDigests[tile] = _digests[tile]; });
}

bool CachedLayer::Kept::IsStale(std::size_t tile) const { return _digests[tile] != _pictureDigests[tile]; }

template <class Wanted>
void CachedLayer::Kept::FindAreas(std::vector<glm::ivec4>& areas, const Wanted& wanted) const {
  areas.clear();
  for (int y = 0; y < _tiles.y; ++y) {
    for (int x = 0; x < _tiles.x; ++x) {
      if (!wanted(static_cast<std::size_t>(y) * _tiles.x + x)) continue;
      const glm::ivec4 tile = glm::ivec4(x, y, x + 1, y + 1) * kTileSize;
      if (areas.empty() || areas.back().w < tile.y) areas.push_back(tile);
      glm::ivec4& area = areas.back();
      area = {std::min(area.x, tile.x), area.y, std::max(area.z, tile.z), tile.w};
    }
  }
}

template <class Each>
void CachedLayer::Kept::ForTilesWithin(std::span<const glm::ivec4> areas, const Each& each) const {
  for (const glm::ivec4& area : areas) {
    for (int y = area.y / kTileSize; y < area.w / kTileSize; ++y) {
      for (int x = area.x / kTileSize; x < area.z / kTileSize; ++x) each(static_cast<std::size_t>(y) * _tiles.x + x);
    }
  }
}

/// Laying the picture fills each tile that holds anything, and a tile that changes from frame to frame is reckoned
/// twice more, as it is drawn straight and, once it stands still, cleared and drawn into the picture; drawing straight
/// fills each triangle. A title over the picture, the more so one that changes, fills less straight; windows full of
/// icons, labels and buttons on panels fill less kept. Taking the picture up again draws every tile that changed
/// meanwhile, so it is taken up only once it has paid, by a clear margin, for a while.
bool CachedLayer::Kept::Pays() {
  constexpr int kTilePixels = kTileSize * kTileSize;
  constexpr double kMargin = 1.25;
  constexpr int kFramesToTakeUp = 10;
  std::int64_t covered = 0, changing = 0;
  for (std::size_t tile = 0; tile < _digests.size(); ++tile) {
    covered += _digests[tile] != 0;
    changing += _digests[tile] != _lastDigests[tile];
  }
  const bool cheaper = static_cast<double>((covered + 2 * changing) * kTilePixels) * kMargin < _drawnPixels;
  _framesCheaper = cheaper ? _framesCheaper + 1 : 0;
  return _framesCheaper >= kFramesToTakeUp;
}

void CachedLayer::Kept::Reset(Int2 pixels, bool onBlack) {
  _onBlack = onBlack;
  _picture = std::make_unique<RenderTexture>(pixels.x, pixels.y);
  if (onBlack) _picture->Clear(Color(0, 0, 0, 1));
  _tiles = (pixels + kTileSize - 1) / kTileSize;
  _digests.assign(static_cast<std::size_t>(_tiles.x) * _tiles.y, 0);
  _pictureDigests = _digests;
}

/// Also tightens each run's clip to its triangles, so that a redraw can pass over the runs that lie elsewhere, and
/// counts the pixels that drawing them straight would fill.
void CachedLayer::Kept::DigestTiles(TriangleBatch& batch) {
  _digests.assign(static_cast<std::size_t>(_tiles.x) * _tiles.y, 0);
  _drawnPixels = 0;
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
      const Vec2 across = corners[1].position - corners[0].position, up = corners[2].position - corners[0].position;
      _drawnPixels += std::min(std::abs(across.x * up.y - across.y * up.x) / 2, (max.x - min.x) * (max.y - min.y));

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

void CachedLayer::Kept::AddCoveredTiles(TriangleBatch& batch, std::span<const glm::ivec4> drawnStraight) {
  const auto vertex = [size = _picture->Size()](int x, int y) {
    const Vec2 position = Vec2(x, y) * float{kTileSize};
    return FlatVertex{position, {position.x / size.x, 1 - position.y / size.y}, {255, 255, 255, 255}};
  };
  _isLaid.assign(_digests.size(), true);
  ForTilesWithin(drawnStraight, [&](std::size_t tile) { _isLaid[tile] = false; });
  for (int y = 0; y < _tiles.y; ++y) {
    for (int x = 0; x < _tiles.x; ++x) {
      const int start = x;
      const auto laid = [&](int at) {
        const std::size_t tile = static_cast<std::size_t>(y) * _tiles.x + at;
        return _digests[tile] != 0 && _isLaid[tile];
      };
      while (x < _tiles.x && laid(x)) ++x;
      if (x == start) continue;
      const FlatVertex corners[] = {vertex(start, y), vertex(start, y + 1), vertex(x, y + 1), vertex(x, y)};
      batch.AddQuad(_picture.get(), corners);
    }
  }
}

}  // namespace engine
