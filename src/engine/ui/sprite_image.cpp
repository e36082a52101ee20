/*
 * Paints a sprite, or plain colour, over a rectangle. The component picks the sprite, the area and
 * the colour, then cuts the area into columns and rows whose crossings a brush paints one quad at
 * a time. A partial straight fill is a limit at which the brush clips quads and texture
 * coordinates alike. A radial fill goes round the slices and draws the whole picture as a fan of
 * triangles.
 */
#include "engine/ui/sprite_image.h"

#include "engine/render/texture.h"
#include "engine/ui/painter.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

constexpr float kOpaqueAlpha = 0.95f;

/// Where a sprite's columns, or rows, go: the near border, the middle once or many times, and the far border.
class Slices {
 public:
  struct Slice {
    float from, to;
    float uvFrom, uvTo;
  };

  // With outsets of 4, borders of 10 and a size of 40, the whole is 48. At scale 1 a rectangle
  // from 0 to 100 gets edges at -4, 10, 90 and 104, and texture cuts at 0, 14/48, 34/48 and 1.
  Slices(const Sprite& sprite, int axis, const Rect& rect, float scale) {
    const SpriteShape& shape = sprite.shape;
    const float nearWidth = shape.outset[axis] + shape.border[axis];
    const float farWidth = shape.outset[axis + 2] + shape.border[axis + 2];
    const float whole = shape.outset[axis] + shape.size[axis] + shape.outset[axis + 2];
    _edges = {rect.min[axis] - shape.outset[axis] * scale, rect.min[axis] + shape.border[axis] * scale,
              rect.max[axis] - shape.border[axis + 2] * scale, rect.max[axis] + shape.outset[axis + 2] * scale};
    _uvs = Vec4(0, nearWidth, whole - farWidth, whole) / whole;
    // Rows are counted from the bottom, while v grows downwards from the top of the texture.
    if (axis == 1) _uvs = 1.0f - _uvs;

    const float tile = (whole - nearWidth - farWidth) * scale;
    // Only whole tiles are laid, each stretched a little to fill the middle: 85 units with a tile
    // of 20 make 4 tiles of 21.25. A middle of no width keeps the single tile and is never divided
    // by.
    if (shape.tiled && tile > 0) _tiles = std::max(1, RoundToInt((_edges[2] - _edges[1]) / tile));
  }

  int Count() const { return _tiles + 2; }
  bool IsMiddle(int i) const { return i > 0 && i <= _tiles; }
  Slice WholeMiddle() const { return {_edges[1], _edges[2], _uvs[1], _uvs[2]}; }

  Slice operator[](int i) const {
    if (i == 0) return {_edges[0], _edges[1], _uvs[0], _uvs[1]};
    if (i > _tiles) return {_edges[2], _edges[3], _uvs[2], _uvs[3]};
    return {TileEdge(i - 1), TileEdge(i), _uvs[1], _uvs[2]};
  }

 private:
  float TileEdge(int i) const { return glm::mix(_edges[1], _edges[2], static_cast<float>(i) / _tiles); }

  Vec4 _edges;
  Vec4 _uvs;
  int _tiles = 1;
};

/// Paints the parts of quads that lie below and left of `limit`.
struct Brush {
  void Paint(Slices::Slice x, Slices::Slice y) const {
    const Rect whole{{x.from, y.from}, {x.to, y.to}};
    const Rect kept{whole.min, glm::min(whole.max, limit)};
    // This also drops slices of no width, such as a missing border, so the division by the whole
    // size below never meets a zero. A quad from 0 to 20 with the limit at 15 keeps three quarters
    // of its texture span.
    if (kept.Size().x <= 0 || kept.Size().y <= 0) return;
    const Vec2 uvFrom(x.uvFrom, y.uvFrom);
    painter.Quad(texture, kept, {uvFrom, glm::mix(uvFrom, Vec2(x.uvTo, y.uvTo), kept.Size() / whole.Size())}, color);
  }

  Painter& painter;
  const Texture* texture;
  Color color;
  Vec2 limit{std::numeric_limits<float>::max()};
};

/// Borders shrink together when they do not fit, so that round ends stay round.
float BorderScale(const SpriteShape& shape, Vec2 size, float radius) {
  // A radius of 20 over a left border of 40 asks for 0.5; a width of 60 for two such borders
  // allows 0.75, so 0.5 stands.
  float scale = radius > 0 && shape.border[0] > 0 ? radius / shape.border[0] : 1;
  for (const int axis : {0, 1}) {
    const float borders = shape.border[axis] + shape.border[axis + 2];
    if (borders > 0) scale = std::min(scale, size[axis] / borders);
  }
  return scale;
}

void PaintSlices(const Brush& brush, const Slices& columns, const Slices& rows) {
  for (int row = 0; row < rows.Count(); ++row) {
    for (int column = 0; column < columns.Count(); ++column) {
      // Middle crossings are left to the single quad after the loop, so tiling repeats the edges
      // but stretches the centre.
      if (!rows.IsMiddle(row) || !columns.IsMiddle(column)) brush.Paint(columns[column], rows[row]);
    }
  }
  brush.Paint(columns.WholeMiddle(), rows.WholeMiddle());
}

/// A fan of eighths, each ending on the rectangle's edge.
void PaintSector(const Brush& brush, const Rect& rect, float amount) {
  constexpr int kEighths = 8;
  const auto at = [&](Vec2 direction) {
    return Painter::Point{rect.Center() + direction * rect.Size() / 2.0f, 0.5f + direction * Vec2(0.5f, -0.5f)};
  };
  const auto onEdge = [&](float turns) {
    const Vec2 direction(std::sin(2 * kPi * turns), std::cos(2 * kPi * turns));
    // Dividing by the longer side pushes a point of the circle out to the square: an eighth of a
    // turn lands on the corner. Corners thus fall between triangles, whose straight sides follow
    // the rectangle.
    return at(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (float from = 0; from < amount; from += 1.0f / kEighths) {
    const Painter::Point corners[] = {at(Vec2(0)), onEdge(from), onEdge(std::min(from + 1.0f / kEighths, amount))};
    brush.painter.Triangle(brush.texture, corners, brush.color);
  }
}

Rect Fitted(Vec2 shape, const Rect& rect) {
  // The smaller scale wins: 100 by 50 in a square of 80 becomes 80 by 40, centred.
  const Vec2 scales = rect.Size() / shape;
  const Vec2 half = shape * std::min(scales.x, scales.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

ENGINE_COMPONENT(SpriteImage);

void SpriteImage::Declare(Fields& fields) {
  Graphic::Declare(fields);
  fields("sprite", sprite);
  fields("disabledSprite", disabledSprite);
  fields("radius", radius);
  fields("stretch", stretch);
  fields("hiddenWhenEmpty", hiddenWhenEmpty);
  fields("fill", fill);
  fields("fillAmount", fillAmount);
}

void SpriteImage::Paint(Painter& painter, const Rect& rect) {
  const bool swapped = painter.IsMuted() && disabledSprite;
  const Sprite* shown = swapped ? disabledSprite.get() : sprite.get();
  if (fillAmount <= 0 || (!shown && hiddenWhenEmpty) || rect.Size().x <= 0 || rect.Size().y <= 0) return;

  const bool sliced = shown && shown->shape.IsSliced();
  const Rect area = !shown || sliced || stretch ? rect : Fitted(shown->shape.size, rect);
  // The disabled sprite takes the place of muting, so its colour is left as it is.
  Brush brush{painter, shown ? shown->texture.get() : nullptr, swapped ? color : painter.Muted(color)};
  if (fillAmount < 1) {
    if (fill == Fill::Radial) return PaintSector(brush, area, fillAmount);
    const int axis = fill == Fill::Horizontal ? 0 : 1;
    // Measured on the area without its outsets. A full fill sets no limit, so the far outset is
    // painted too.
    brush.limit[axis] = glm::mix(area.min[axis], area.max[axis], fillAmount);
  }
  if (!shown) return brush.Paint({area.min.x, area.max.x, 0, 1}, {area.min.y, area.max.y, 1, 0});

  // Sliced borders take one scale for both axes to keep their corners in shape; an unsliced sprite
  // stretches by axis, outsets included.
  const Vec2 scale = sliced ? Vec2(BorderScale(shown->shape, area.Size(), radius)) : area.Size() / shown->shape.size;
  PaintSlices(brush, Slices(*shown, 0, area, scale.x), Slices(*shown, 1, area, scale.y));
}

bool SpriteImage::IsOpaque() const {
  // The sprite's own pixels are not looked at: with a sprite, `takesTaps` decides.
  return color.a >= kOpaqueAlpha && fillAmount >= 1 && (sprite ? takesTaps : !hiddenWhenEmpty);
}

}  // namespace engine
