/*
 * Paints masks over a body's texture atlas, white where fur or skin stays and black where clothing
 * hides it. Each public method supplies a rule for one surface point, and `Paint` spreads the
 * results over the texels.
 */
#include "bake/clothes/masks.h"

#include "bake/pet/mounts.h"

namespace bake {
namespace {

constexpr int kMaskSize = 512;

// Torso 0.3 and leg 0.2 add up to 0.5, halfway up the ramp.
float Clothable(const CoatPoint& point) { return Ramp(0.3f, 0.7f, point.on.torso + point.on.leg); }

}  // namespace

MaskPainter::MaskPainter(const Body& body) : _body(body), _texels(CoveredTexels(body.atlas, kMaskSize)) {}

engine::Image MaskPainter::FurUnder(const Cut& cut) const {
  return Paint([&](const CoatPoint& point) {
    // Fur starts to fade 1.8 cm beyond the hem and is gone 0.2 cm inside it.
    return 1 - Clothable(point) * Ramp(1.8f, -0.2f, cut.Outside(_body.sculpt, point.position));
  });
}

engine::Image MaskPainter::SkinUnder(const Cut& cut) const {
  return Paint([&](const CoatPoint& point) {
    // Skin stays whole until 0.8 cm inside the hem, so no gap shows at the edge.
    return 1 - Clothable(point) * Ramp(-0.8f, -2.6f, cut.Outside(_body.sculpt, point.position));
  });
}

engine::Image MaskPainter::FurUnderCollar() const {
  return Paint([&](const CoatPoint& point) {
    return 1 - Clothable(point) * Ramp(2.8f, 1.2f, std::abs(AboveCollar(_body.sculpt, point.position)));
  });
}

engine::Image MaskPainter::FurUnderCap() const {
  const engine::Mat4 toHat = glm::inverse(HeadMount(_body.sculpt).Matrix());
  return Paint([&](const CoatPoint& point) {
    // Caps are worn pushed back, so they reach lower behind.
    const Vec3 p = toHat * Vec4(point.position, 1);
    // At z = -5 the term adds 1, so fur is fully hidden from y = -5.6 instead of -4.6.
    return 1 - (1 - point.on.tail) * Ramp(-6.2f, -4.6f, p.y - 0.2f * p.z);
  });
}

engine::Image MaskPainter::Paint(const std::function<float(const CoatPoint&)>& left) const {
  std::vector<float> atPoints;
  for (size_t i = 0; i < _body.surface.points.size(); ++i) atPoints.push_back(left(_body.At(i)));
  // Starts white, so texels that the body does not cover hide nothing.
  engine::Image image(kMaskSize, kMaskSize, engine::Pixel::From(engine::kWhite));
  for (const AtlasTexel& texel : _texels) {
    image.At(texel.x, texel.y) = engine::Pixel::From(engine::Color(Vec3(texel.Blend(atPoints)), 1));
  }
  return image;
}

}  // namespace bake
