/*
 * Turns a sculpted body into coat and dirt textures in two stages. The constructor visits each
 * covered texel of the atlas once and stores what does not depend on colour: relief, height, bare
 * skin and creases. `Paint` then only mixes a palette over those texels, through marking masks
 * that `MaskOf` works out on first use and keeps. Texels, masks and colours are parallel arrays
 * that share one index, so `_texels` must not change after construction.
 */
#include "bake/pet/coat_painter.h"

#include "bake/pet/fur.h"

namespace bake {
namespace {

constexpr Vec3 kGumColor{0.72f, 0.33f, 0.36f};
constexpr Vec3 kThroatColor{0.38f, 0.13f, 0.17f};
constexpr Vec3 kEarColor{0.96f, 0.69f, 0.63f};
constexpr Vec3 kPadColor{0.9f, 0.56f, 0.56f};
constexpr Vec3 kCreaseTint{0.8f, 0.7f, 0.63f};

/// Steps in the hairs' relief. Few enough to pack well, and too fine to see.
constexpr float kReliefSteps = 6;

// Returns a colour, with its cover in alpha. Near the slit the colour runs with the depth below
// the sealed skin: still lip at 0.45, wholly gum or throat from 0.8, and wholly throat at 2.4.
// Points 0.6 or further from the slit return early and skip the call to `Sealed`.
Vec4 Mouth(const Sculpt& sculpt, Vec3 p) {
  const Face& face = sculpt.face();
  const Breed::Muzzle& muzzle = sculpt.breed().muzzle;
  const Vec3 lipColor(muzzle.lipColor);
  const Vec3 h = sculpt.ToHead(p);
  const float slit = face.MouthSlit(h);
  const bool underNose = h.y < face.nose.y && h.z > 5 && face.AboveMouth(h) > 0;
  // The line from the nose down to the lips. At a lip width of 1 it is strongest within 0.05 of
  // the middle and gone at 0.13.
  const float philtrum = underNose ? 0.7f * Ramp(0.13f, 0.05f, std::abs(h.x) / muzzle.lip) : 0;
  const float lip = std::max(Ramp(0.23f, 0.14f, slit / muzzle.lip), philtrum);
  if (slit >= 0.6f) return {lipColor, lip};
  const float depth = -sculpt.Sealed(p);
  const float inside = Ramp(0.45f, 0.8f, depth);
  return {glm::mix(lipColor, glm::mix(kGumColor, kThroatColor, Ramp(0.7f, 2.4f, depth)), inside),
          std::max(lip, inside)};
}

/// From the nearest paw's joint, for a leg of the base puppy's thickness.
Vec3 ToPaw(const Sculpt& sculpt, Vec3 p) {
  const Bone paw = p.z > 0 ? Bone::RightHandMiddle1 : Bone::RightFootMiddle1;
  // Dividing by the limb's thickness lets the fixed measures in `ToeCreases` and `Pads` fit every
  // breed: at a limb of 1.5, a point 1.8 from the joint counts as 1.2.
  return (Mirrored(p) - sculpt.At(paw)) / sculpt.breed().body.limb;
}

float ToeCreases(Vec3 paw) {
  // Creases lie at x = 0 and at 1.2 on either side, three lines that part four toes.
  const float toCrease = std::min(std::abs(paw.x), std::abs(std::abs(paw.x) - 1.2f));
  return Ramp(0.2f, 0.02f, toCrease) * Ramp(3, 3.7f, paw.z + 0.3f * std::abs(paw.x)) * Ramp(0.8f, 0.3f, paw.y);
}

/// One large pad and four beans, which show when the pet rolls over or begs.
float Pads(Vec3 paw, Vec3 normal) {
  // With y at zero the ellipsoids act as flat outlines; height is judged separately, by the last
  // factor below. The absolute x turns two beans into four.
  const Vec3 sole(std::abs(paw.x), 0, paw.z);
  const float heel = SmoothMin(Ellipsoid(sole - Vec3(0, 0, 0.6f), {0.9f, 1, 0.95f}),
                               Ellipsoid(sole - Vec3(0.65f, 0, -0.05f), {0.8f, 1, 0.7f}), 0.3f);
  const float beans = std::min(Ellipsoid(sole - Vec3(0.6f, 0, 2.65f), {0.47f, 1, 0.62f}),
                               Ellipsoid(sole - Vec3(1.7f, 0, 1.7f), {0.45f, 1, 0.58f}));
  return Ramp(0.06f, -0.06f, std::min(heel, beans)) * Ramp(-0.45f, -0.7f, normal.y) * Ramp(-1.4f, -1.7f, paw.y);
}

/// Hairs show least on a pale coat, and would vanish on a dark one unless they were given more contrast.
Vec3 HairContrast(Vec3 color, float curls) {
  // Blue tells how pale the coat is, and red how dark. Where red is below 0.2 all channels get
  // 0.17, so a relief of 1 brightens a black coat by 17 percent, or by 23.8 with full curls.
  const Vec3 contrast = glm::mix(Vec3(0.05f, 0.07f, 0.09f), Vec3(0.02f, 0.026f, 0.034f), Ramp(0.6f, 0.9f, color.b));
  const Vec3 sheen(0.17f);
  return glm::mix(contrast, sheen, Ramp(0.55f, 0.2f, color.r)) * (1 + 0.4f * curls);
}

}  // namespace

// Only a reference to the body's sculpt is kept, so the sculpt has to outlive the painter.
CoatPainter::CoatPainter(const Body& body, int size) : _sculpt(body.sculpt), _size(size) {
  const Face& face = _sculpt.face();
  const std::vector<AtlasTexel> covered = CoveredTexels(body.atlas, size);
  _texels.reserve(covered.size());
  for (const AtlasTexel& place : covered) {
    const CoatPoint point = body.At(place);
    const float length = FurLength(_sculpt, point);
    // A relief of 0.4 becomes 2.4 steps, rounds to 2 and is stored as 0.333.
    const float relief = std::round(HairRelief(_sculpt, point, length) * kReliefSteps) / kReliefSteps;
    Texel texel{.x = place.x,
                .y = place.y,
                .point = point,
                .relief = relief,
                .ragged = relief * Mix(0.3f, 1, Ramp(0.1f, 0.7f, length)) * (1 - 0.5f * point.on.head),
                .height = Saturate(0.52f + 0.42f * relief),
                .innerEar = 0.85f * Ramp(0.4f, 1, InnerEar(_sculpt, point) * (1 + 0.15f * relief)),
                .shade = 0,
                .bare = Vec4(0)};
    // Mouth and pads share `bare`, so a texel gets one or the other.
    if (point.on.head > 0.3f) {
      const Vec3 h = _sculpt.ToHead(point.position);
      const float fromEye = face.EyeDistance(h);
      texel.shade = 0.3f * Ramp(0.6f, 0, std::abs(fromEye - 1));
      texel.bare = Mouth(_sculpt, point.position);
      // Brings the alpha down to zero at the lips and within 1.1 eye radii, so that no fur shells
      // show over the mouth or the eyes.
      texel.height *= Ramp(0.15f, 0.6f, face.MouthSlit(h)) * Ramp(1.1f, 1.4f, fromEye);
    } else if (point.on.leg > 0.9f) {
      const Vec3 paw = ToPaw(_sculpt, point.position);
      texel.shade = ToeCreases(paw);
      texel.bare = Vec4(kPadColor, Pads(paw, point.normal));
    }
    _texels.push_back(texel);
  }
}

// The reference stays valid while further masks are added, because a `std::map` does not move its
// entries. `PaintDirt` relies on this when it holds two masks at once.
const std::vector<float>& CoatPainter::MaskOf(Marking marking) {
  const auto [entry, isNew] = _masks.try_emplace(marking);
  if (isNew) {
    entry->second.reserve(_texels.size());
    for (const Texel& texel : _texels) entry->second.push_back(MarkingAt(marking, _sculpt, texel.point, texel.ragged));
  }
  return entry->second;
}

engine::Image CoatPainter::Paint(const Coat& coat, const Palette& palette) {
  const Vec3 ground = palette.at("ground");
  const Vec3 earSkin = palette.contains("ear") ? palette.at("ear") : kEarColor;
  std::vector<Vec3> colors(_texels.size(), ground);
  for (const CoatLayer& layer : coat.layers) {
    // Markings of neighbouring parts fade into each other, so they add up rather than overlap.
    std::vector<float> cover(colors.size());
    for (const Marking marking : layer.on) {
      const std::vector<float>& mask = MaskOf(marking);
      for (size_t i = 0; i < cover.size(); ++i) cover[i] += mask[i];
    }
    const Vec3 tone = palette.at(layer.tone);
    for (size_t i = 0; i < colors.size(); ++i) {
      // Covers of 0.7 and 0.7 add up to 1.4 and are cut to 1, so a strength of 0.5 still lays on
      // exactly half the tone. Layers apply in their listed order, a later one over an earlier.
      if (cover[i] > 0) colors[i] = glm::mix(colors[i], tone, Saturate(cover[i]) * layer.strength);
    }
  }

  // Texels outside the atlas's covered area are not visited below and keep this plain ground
  // colour.
  engine::Image image(_size, _size, engine::Pixel::From(engine::Color(ground, 0.5f)));
  for (size_t i = 0; i < colors.size(); ++i) {
    const Texel& texel = _texels[i];
    // The order matters: hairs are drawn over the ear's skin as well as the coat, with a contrast
    // chosen from the colour beneath, while lips and pads come last and so stay free of hairs and
    // creases.
    Vec3 color = glm::mix(colors[i], earSkin, texel.innerEar);
    color *= 1.0f + texel.relief * HairContrast(color, _sculpt.breed().fur.curls);
    color *= glm::mix(Vec3(1), kCreaseTint, texel.shade);
    color = glm::mix(color, Vec3(texel.bare), texel.bare.a);
    image.At(texel.x, texel.y) = engine::Pixel::From(engine::Color(color, texel.height));
  }
  return image;
}

engine::Image CoatPainter::PaintDirt() {
  constexpr float kSplashesPerCm = 0.45f;
  const std::vector<float>& legs = MaskOf(Marking::Stockings);
  const std::vector<float>& belly = MaskOf(Marking::Belly);
  float top = 0;
  for (const Texel& texel : _texels) top = std::max(top, texel.point.position.y);
  engine::Image image(_size, _size, engine::Pixel::From(engine::Color(0, 0, 0, 1)));
  for (size_t i = 0; i < _texels.size(); ++i) {
    const CoatPoint& point = _texels[i].point;
    const Vec3 p = point.position * kSplashesPerCm;
    // Sines of unrelated frequencies give irregular blobs that are the same in each bake.
    const float blobs = std::sin(p.x * 1.3f + p.z * 0.9f) * std::sin(p.y * 1.7f - p.z * 0.6f + 1) +
                        0.5f * std::sin(p.z * 2.3f + p.y * 0.4f);
    // Splashes scale with the pet's height: with the top at 30 they are full below 9 and gone
    // above 18.
    const float flank = Ramp(0.2f, 0.7f, point.normal.x) * Ramp(0.6f * top, 0.3f * top, point.position.y);
    const float splash = flank * Ramp(0.35f, 0.6f, blobs);
    // Takes the strongest source rather than the sum, so overlapping mud does not build up.
    const float dirt = Saturate(std::max({legs[i], 0.8f * belly[i], splash}));
    image.At(_texels[i].x, _texels[i].y) = engine::Pixel::From(engine::Color(dirt, dirt, dirt, 1));
  }
  return image;
}

}  // namespace bake
