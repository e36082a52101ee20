/*
 * Works out how strongly one marking covers one point of the coat, by adding and multiplying
 * soft-edged masks. A painter is built for a single point and keeps its head-space position and
 * the chest bone, which several formulas share. The body markings are chosen first, and what is
 * left goes on to a second choice for the face. Sums of masks stay unclamped until the free
 * function at the end limits them to 0 to 1.
 */
#include "bake/pet/marking.h"

#include "bake/geometry/noise.h"
#include "bake/pet/fur.h"

namespace bake {
namespace {

/// The markings at one point. Their numbers are places on the base puppy, in centimetres or in head space.
class MarkingPainter {
 public:
  MarkingPainter(const Sculpt& sculpt, const CoatPoint& point, float ragged)
      : _sculpt(sculpt),
        _face(sculpt.face()),
        _point(point),
        _on(point.on),
        _p(Mirrored(point.position)),
        _h(sculpt.ToHead(_p)),
        _chest(sculpt.At(Bone::Spine3)),
        _ragged(ragged) {}

  // A mask multiplied by a region's share fades out together with that region. Values without a
  // case here are taken for face markings, so they give 0 off the head, and `Count` gives 0 on it
  // too.
  float Paint(Marking marking) const {
    // Taken from the unmirrored position, because `_p` has lost the sign that tells left from
    // right. The middle, x = 0, counts as right.
    const float side = _point.position.x < 0 ? -1.0f : 1.0f;
    switch (marking) {
      case Marking::Back:
        return _on.torso * Within(0.35f - _point.normal.y, 0.5f);
      case Marking::Saddle:
        return Saddle();
      case Marking::Bib:
        return Bib();
      case Marking::Belly:
        // Facing down is not enough: the point must also lie about 2 cm below the chest bone,
        // which keeps out undersides higher up.
        return _on.torso * Within(_point.normal.y + 0.55f, 0.25f) * Within(_p.y - _chest.y + 2, 1);
      case Marking::Socks:
        // The edge lies 5 cm up on a leg's outer face and climbs to 10 cm where the normal points
        // straight inward.
        return _on.leg * Within(_p.y - 5 - 5 * Ramp(0.2f, -1, _point.normal.x * side), 2.8f);
      case Marking::Stockings:
        return _on.leg * Within(_p.y - 8.5f - 4 * Ramp(0.2f, -1, _point.normal.x * side), 2);
      case Marking::Mittens:
        return _on.leg * Within(_p.y - 4.6f, 0.6f);
      case Marking::TailUnder:
        return _on.tail > 0 ? TailUnder() : 0;
      case Marking::TailTip:
        return _on.tail * Within(glm::distance(_point.position, _sculpt.At(Bone::Tail6)) - 4, 1.2f);
      case Marking::Ears:
        return _on.ear;
      case Marking::EarRims:
        return Ramp(0.12f, 0.5f, InnerEar(_sculpt, _point) * (1 + 0.3f * _ragged));
      case Marking::LeftPatch:
        return side < 0 ? EyePatch() : 0;
      case Marking::RightPatch:
        return side > 0 ? EyePatch() : 0;
      case Marking::Spots:
        return Spots({3, 6, 0}, {-6, 3, -9});
      case Marking::OtherSpots:
        return Spots({-5, 5, 6}, {5, 3, -8});
      case Marking::Brindle:
        return Brindle();
      case Marking::Tabby:
        return Tabby();
      default:
        return _on.head > 0 ? _on.head * OnHead(marking) : 0;
    }
  }

 private:
  /// 1 where `distance` is negative, with an edge `soft` wide that the hairs fray.
  float Within(float distance, float soft) const { return Ramp(soft, -soft, distance + _ragged * soft * 0.7f); }

  float OnHead(Marking marking) const {
    const Breed::Muzzle& muzzle = _sculpt.breed().muzzle;
    switch (marking) {
      case Marking::Crown:
        // The lower edge is at 3.6 for x from 2 to 4. It dips to 0.6 in the middle, which makes
        // the peak, and again at the sides by x = 8.
        return Within(3.6f - 3 * Ramp(2, 0, _h.x) - 3 * Ramp(4, 8, _h.x) - _h.y, 2.4f);
      case Marking::Cheeks:
        return Cheeks();
      case Marking::Muzzle:
        // The depth has a floor: a muzzle of length 7 would give a radius of 2, so 3.8 is used.
        return Within(Ellipsoid(_h - _face.nose + Vec3(0, 2.6f, 1.3f),
                                {3.6f * muzzle.width, 4.6f, std::max(muzzle.length - 5, 3.8f)}),
                      1.1f);
      case Marking::Blaze:
        // Half the stripe's width is 0.45 from y = 1.5 upward and grows to 2.15 at y = -2.5. The
        // last ramp fades the stripe out between y = 3 and y = 7.
        return Within(_h.x - 0.45f - 1.7f * Ramp(1.5f, -2.5f, _h.y), 0.4f) * Ramp(0, 3, _h.z) * Ramp(7, 3, _h.y);
      case Marking::Brows:
        return Within(Ellipsoid(_h - _sculpt.ToHead(_sculpt.At(Bone::RightBrow)), {0.85f, 0.6f, 3}), 0.36f);
      case Marking::Spectacles:
        return Within(_face.EyeDistance(_h) - 1.6f, 0.7f);
      case Marking::Wrinkles:
        return Wrinkles();
      default:
        return 0;
    }
  }

  float Cheeks() const {
    // Behind z = 3 the line sinks with the square of the distance: at z = 1 it is 0.1 * 4 = 0.4
    // lower.
    const float line = _face.eye.y - 1.6f + 0.35f * Ramp(4, 7, _h.x) - 0.1f * Square(std::max(3 - _h.z, 0.0f));
    const float bridge =
        Within(_h.x - 1.1f, 0.7f) * Ramp(0, 1.1f, _face.nose.z - _h.z) * Ramp(-1.2f, -0.2f, _h.y - _face.nose.y);
    return Within(_h.y - line - 0.7f * Ramp(3, 1.5f, _h.x), Mix(0.55f, 1.4f, Ramp(4, -1, _h.z))) * (1 - bridge);
  }

  float Wrinkles() const {
    // The folds are arcs around a point 1.6 below the nose. Shrinking x by 0.72 makes them wider
    // than tall: the one at 3 passes 1.4 above the nose, but spans up to 4.2 sideways.
    const float arc = glm::length(Vec2(_h.x * 0.72f, _h.y - _face.nose.y + 1.6f));
    const float folds =
        Ramp(0.3f, 0, std::abs(arc - 3)) + 0.55f * Ramp(0.26f, 0, std::abs(arc - 3.9f)) * Ramp(2.4f, 1, _h.x);
    const float furrow = 0.5f * Ramp(0.3f, 0, _h.x) * Ramp(3, 3.8f, arc) * Ramp(7, 4.5f, arc);
    return (folds + furrow) * Ramp(3, 5, _h.z) * Ramp(-2, 0.3f, _h.y - _face.nose.y);
  }

  float EyePatch() const {
    // The inner edge is 1.1 from the middle for y from 1 to 2 and moves out to 4.7 at y = -3.6, so
    // the patch stays off the front of the muzzle.
    const float blaze = 1.1f + 3.6f * Ramp(1, -3.6f, _h.y) + 0.12f * std::max(_h.y - 2, 0.0f);
    const float jawline = -4.2f + 0.045f * Square(_h.z - 1);
    return _on.ear + _on.head * Within(blaze - _h.x, 0.24f) * Within(jawline - _h.y, 0.3f);
  }

  float Bib() const {
    const float height = _p.y - _chest.y;
    // With a girth of 1, half the width is 0 at 11 cm below the chest bone, 4.6 cm level with it
    // and 7.2 cm from 7 cm above it.
    const float width = 4.6f * _sculpt.breed().body.girth * Ramp(-11, 0, height) + 2.6f * Ramp(1, 7, height);
    const float throat = _on.head * Ramp(_face.mouthY - 1, _face.mouthY - 3, _h.y) * Ramp(5, 2, _h.x);
    return (_on.torso + _on.leg * Ramp(9, 14, _p.y) * 0.6f + throat) * Within(_p.x - width, 1.3f) *
           Ramp(1, 5, _p.z - _chest.z);
  }

  float Saddle() const {
    const float edge = _chest.y - 1.5f + 6 * Ramp(-5, 4, _p.z - _chest.z) + 3 * Ramp(-9, -16, _p.z);
    return (_on.torso + _on.leg) * Within(edge - _p.y, 1.8f) * (1 - Bib()) +
           _on.tail * Within(-0.3f - _point.normal.y, 0.5f);
  }

  float TailUnder() const {
    const Vec3 curlCentre = (_sculpt.At(Bone::Tail2) + _sculpt.At(Bone::Tail6)) / 2.0f;
    return _on.tail * Within(0.66f - glm::dot(_point.normal, glm::normalize(_point.position - curlCentre)), 0.3f);
  }

  /// Two patches, placed from the middle of the back.
  float Spots(Vec3 large, Vec3 small) const {
    const Vec3 p = _point.position - _sculpt.At(Bone::Spine);
    const float distance = std::min(glm::distance(p, large) - 6, glm::distance(p, small) - 4.5f);
    // Saves the noise lookup far from both patches. At 3 cm the noise would have to fall below
    // about -1.6 to pull the edge out this far.
    if (distance > 3) return 0;
    return (1 - _on.head - _on.ear) * Within(distance + 1.5f * Noise(p * 0.3f), 0.35f);
  }

  float Brindle() const {
    const Vec3 p = _point.position;
    // The noise changes fastest along the body, so its streaks are thin in z and long in y; adding
    // 0.3 * y slants them.
    return Within(0.15f - Noise({p.x * 0.35f, p.y * 0.28f, (p.z + 0.3f * p.y) * 1.3f}), 0.6f) * (1 - 0.6f * _on.head);
  }

  float Tabby() const {
    const float wobble = 2 * Noise(_point.position * 0.3f);
    // One stripe comes with every 2π of phase. Before the wobble that is 4.7 cm along the body,
    // 3.3 cm up the legs and 3.9 cm along the tail.
    const auto stripes = [&](float phase) { return Within(0.25f - std::sin(phase + wobble), 0.5f); };
    const float body = stripes(_p.z * 1.35f + _p.y * 0.3f) * Ramp(-0.7f, -0.2f, _point.normal.y) * (1 - Bib());
    const float legs = stripes(_p.y * 1.9f) * Ramp(3.5f, 6, _p.y);
    const float tail = stripes(glm::distance(_p, _sculpt.At(Bone::Tail1)) * 1.6f);
    // The cosine peaks at x = 0, so one stripe runs up the middle, and the divisor grows with
    // height, which fans out the others.
    const float forehead =
        Within(0.2f - std::cos(_h.x * 4.2f / (1 + 0.06f * _h.y)), 0.5f) * Ramp(1.4f, 3, _h.y) * Ramp(3.8f, 2.6f, _h.x);
    const float cheeks = Within(0.5f - std::cos((_h.y + 0.25f * _h.z) * 3), 0.4f) * Ramp(5.2f, 6.3f, _h.x) *
                         Ramp(-3.6f, -2.6f, _h.y) * Ramp(3, 2, _h.y);
    return _on.torso * body + _on.leg * legs + _on.tail * tail + _on.head * (forehead + cheeks);
  }

  // The references are borrowed, so the sculpt and the point must outlive the painter. Members are
  // initialised in this order, and `_h` is computed from `_p`, which therefore has to stay ahead
  // of it.
  const Sculpt& _sculpt;
  const Face& _face;
  const CoatPoint& _point;
  const Regions& _on;
  Vec3 _p;  ///< Mirrored onto the right side, like `_h`.
  Vec3 _h;
  Vec3 _chest;
  float _ragged;
};

}  // namespace

float MarkingAt(Marking marking, const Sculpt& sculpt, const CoatPoint& point, float ragged) {
  return Saturate(MarkingPainter(sculpt, point, ragged).Paint(marking));
}

}  // namespace bake
