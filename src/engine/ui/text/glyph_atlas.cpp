/*
 * Draws each glyph once for each rounded size and outline, and packs the pictures in rows onto
 * texture pages. A lookup that finds nothing draws and stores the glyph; only the last page is
 * filled. Entries point into the pages, so trimming drops both together.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 4;
constexpr int kMargin = 1;  // Clear pixels around each glyph, so that its edge can be filtered.
constexpr Pixel kClearWhite{255, 255, 255, 0};

}  // namespace

GlyphAtlas::GlyphAtlas(Typeface& typeface) : _typeface(typeface) {}
GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Entry& GlyphAtlas::Get(Glyph glyph, float pixelSize, float outline) {
  const auto sizeSteps = static_cast<std::uint16_t>(std::lround(pixelSize * kStepsPerPixel));
  const auto outlineSteps = static_cast<std::uint16_t>(std::lround(outline * kStepsPerPixel));
  const std::uint64_t key = std::uint64_t{glyph.face} << 48 | std::uint64_t{glyph.index} << 32 |
                            std::uint64_t{sizeSteps} << 16 | outlineSteps;
  const auto [entry, isNew] = _entries.try_emplace(key);
  // Drawn at the rounded size, so an entry does not depend on who asked first: 36.1 pixels make
  // 144 steps and are drawn at 36.
  if (isNew) entry->second = Store(_typeface.Draw(glyph, sizeSteps / kStepsPerPixel, outlineSteps / kStepsPerPixel));
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphPicture& picture) {
  const glm::ivec2 size = glm::ivec2(picture.image.width, picture.image.height) + 2 * kMargin;
  // The empty entry is kept too, so such a glyph is not drawn again.
  if (picture.image.pixels.empty() || size.x > kPageSize || size.y > kPageSize) return {};

  // The next row starts above the tallest glyph of this one, and its own height counts from 0.
  if (_pen.x + size.x > kPageSize) _pen = {0, _pen.y + std::exchange(_rowHeight, 0)};
  if (_pages.empty() || _pen.y + size.y > kPageSize) {
    _pages.push_back(std::make_unique<Texture>(Image(kPageSize, kPageSize, kClearWhite)));
    _pen = {0, 0};
    _rowHeight = 0;
  }
  _pages.back()->Paste(picture.image, _pen.x + kMargin, _pen.y + kMargin);

  const Entry entry{
      .texture = _pages.back().get(),
      .uv = {Vec2(_pen.x, _pen.y + size.y) / float{kPageSize}, Vec2(_pen.x + size.x, _pen.y) / float{kPageSize}},
      .offset = Vec2(picture.left - kMargin, picture.top + kMargin - size.y),
      .size = Vec2(size)};
  _pen.x += size.x;
  _rowHeight = std::max(_rowHeight, size.y);
  return entry;
}

void GlyphAtlas::Trim() {
  if (_pages.size() <= kMostPages) return;
  _entries.clear();
  // The pen may stay: without pages, `Store` resets it.
  _pages.clear();
}

}  // namespace engine
