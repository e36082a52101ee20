#include "bake/pet/face_parts.h"

#include "bake/geometry/surface.h"

namespace bake {
namespace {

constexpr Vec3 kTongueRoot{0.66f, 0.26f, 0.32f};
constexpr Vec3 kTongueTip{0.98f, 0.56f, 0.6f};
constexpr Vec3 kIvory{1, 0.98f, 0.94f};

/// Shapes the parts in head space.
class FacePartBuilder {
 public:
  explicit FacePartBuilder(const Sculpt& sculpt)
      : _sculpt(sculpt), _face(sculpt.face()), _muzzle(sculpt.breed().muzzle) {}

  FaceParts Build() {
    AddNose();
    AddTongue();
    for (const float side : {-1.0f, 1.0f}) {
      AddEye(side);
      AddTooth(side);
      if (_muzzle.whiskers) AddWhiskers(side);
    }
    return std::move(_parts);
  }

 private:
  /// A low dome whose rim is dropped onto the face, so that it can neither bulge out nor sink in.
  void AddEye(float side) {
    constexpr unsigned kRings = 4;
    constexpr unsigned kSpokes = 20;
    constexpr float kMargin = 1.25f;  // room for the liner
    const Field skull = [&](Vec3 h) { return _sculpt.Skull(h); };
    const Vec3 flip(side, 1, 1);
    const Vec3 out = _face.eyeAxes[2];
    const auto first = static_cast<unsigned>(_parts.vertices.size());
    for (unsigned ring = 0; ring <= kRings; ++ring) {
      for (unsigned spoke = 0; spoke < kSpokes; ++spoke) {
        const float radius = std::sin(static_cast<float>(ring) / kRings * engine::kPi / 2);
        const float angle = side * static_cast<float>(spoke) / kSpokes * 2 * engine::kPi;
        const Vec2 disc = kMargin * radius * Vec2(std::cos(angle), std::sin(angle));
        const Vec3 skin = CastOntoField(skull, _face.eye + _face.eyeAxes * Vec3(_face.EyeOutline(disc), 1.5f), -out);
        const float dome = 0.26f * _sculpt.breed().eye.radius * (1 - Square(radius)) * (1 - 0.5f * Square(radius));
        _parts.vertices.push_back({.position = _sculpt.FromHead((skin + out * (0.09f + dome)) * flip),
                                   .normal = _face.eyeAxes * glm::normalize(Vec3(disc, 1.1f)) * flip,
                                   .bone = Bone::Head,
                                   .lidDisc = disc,
                                   .side = side});
        if (ring == kRings) continue;
        const unsigned a = first + ring * kSpokes + spoke;
        const unsigned b = first + ring * kSpokes + (spoke + 1) % kSpokes;
        _parts.indices.insert(_parts.indices.end(), {a, a + kSpokes, b + kSpokes, a, b + kSpokes, b});
      }
    }
  }

  void AddNose() {
    const auto nostril = [](Vec3 p) {
      return Ellipsoid(Mirrored(p) - Vec3(0.6f, -0.14f, 0.85f), {0.33f, 0.26f, 0.45f});
    };
    const Field nose = [&](Vec3 p) {
      const float pad = Ellipsoid(p - Vec3(0, 0.18f, 0), {1.38f, 0.72f, 1});
      const float point = Ellipsoid(p - Vec3(0, -0.35f, 0.15f), {0.6f, 0.62f, 0.72f});
      return SmoothMax(SmoothMin(pad, point, 0.5f), -nostril(p), 0.15f);
    };
    AddSolid(nose, 320, Bone::Head, _face.nose - kAxisZ * 0.25f, _muzzle.nose, [&](Vec3 p) {
      const float open = Ramp(0, 0.15f, nostril(p));
      return Vec4(Vec3(_muzzle.noseColor) * Mix(0.35f, 1.15f, open), 0.75f * open);
    });
  }

  void AddTongue() {
    const Field tongue = [](Vec3 p) {
      const float groove = 0.12f * Ramp(0, 0.6f, std::abs(p.x));
      const float height = p.y + 0.24f * p.z + 0.3f * Square(std::max(p.z - 1.3f, 0.0f)) - groove;
      const float outline = RoundCone({p.x, 0, p.z}, kAxisZ * -2.0f, kAxisZ * 1.2f, 1.1f, 1.4f);
      return SmoothMax(outline, std::abs(height) - 0.24f, 0.4f);
    };
    const float lowerLip = _face.mouthY + 0.33f + 0.5f * _muzzle.arch - 0.26f * (_muzzle.length - 3.1f);
    AddSolid(tongue, 200, Bone::Tongue, {0, lowerLip, _muzzle.length - 1.5f}, _muzzle.width, [](Vec3 p) {
      const float exposed = Ramp(-1.5f, 1.5f, p.z) * Mix(0.65f, 1, Ramp(0, 0.35f, std::abs(p.x)));
      return Vec4(glm::mix(kTongueRoot, kTongueTip, exposed), 0.25f);
    });
  }

  /// A milk tooth in the lower jaw, set far enough in to vanish behind the upper lip.
  void AddTooth(float side) {
    Vec3 at(1.45f * _muzzle.width, _face.mouthY, _muzzle.length);
    const auto dropToGum = [&] { at.y -= _face.AboveMouth(at) + _face.MouthGap(at); };
    for (dropToGum(); _sculpt.Sealed(_sculpt.FromHead(at)) > -0.75f && at.z > _face.hinge.z; dropToGum()) at.z -= 0.1f;
    const Field tooth = [](Vec3 p) { return RoundCone(p, kAxisY * -0.6f, kAxisY * 1.1f, 0.85f, 0.36f); };
    AddSolid(tooth, 36, Bone::Jaw, at * Vec3(side, 1, 1), 0.36f, [](Vec3) { return Vec4(kIvory, 0.2f); });
  }

  /// Each a fine strand that sweeps out and back from the muzzle and droops a little at its tip: two crossed ribbons,
  /// which the eye material fades across their width and towards the tip, so that it is drawn soft from any side.
  /// They keep close to the level of their roots, so that a pet lying with its chin down does not push them far into
  /// the floor.
  void AddWhiskers(float side) {
    constexpr int kSegments = 8;
    constexpr float kRootWidth = 0.13f, kTipWidth = 0.05f;
    for (const float fan : {-1.0f, 0.0f, 1.0f}) {
      const Vec3 root = _face.nose + Vec3(side * 1.9f, -1.1f + 0.3f * fan, -0.7f);
      const Vec3 tip = root + Vec3(side * 6.2f, 0.9f * fan - 0.35f, -1.1f);
      const Vec3 bow = glm::mix(root, tip, 0.5f) + Vec3(0, 0.45f, 0.35f);
      const auto at = [&](float t) { return glm::mix(glm::mix(root, bow, t), glm::mix(bow, tip, t), t); };
      for (const bool upright : {true, false}) {
        const auto first = static_cast<unsigned>(_parts.vertices.size());
        for (int step = 0; step <= kSegments; ++step) {
          const float t = static_cast<float>(step) / kSegments;
          const Vec3 along = glm::normalize(at(std::min(t + 0.01f, 1.0f)) - at(std::max(t - 0.01f, 0.0f)));
          const Vec3 flat = glm::normalize(glm::cross(along, kAxisY));
          const Vec3 across = upright ? glm::normalize(glm::cross(flat, along)) : flat;
          for (const float edge : {-1.0f, 1.0f}) {
            const Vec3 h = at(t) + across * (edge * 0.5f * Mix(kRootWidth, kTipWidth, t));
            _parts.vertices.push_back({.position = _sculpt.FromHead(h),
                                       .normal = kAxisY,
                                       .bone = Bone::Head,
                                       .color = kIvory,
                                       .lidDisc = {edge, 1 + t}});
          }
          if (step == kSegments) continue;
          const unsigned a = first + 2 * step, b = a + 1, c = a + 2, d = a + 3;
          // Both faces, since either may be turned to the camera.
          _parts.indices.insert(_parts.indices.end(), {a, b, d, a, d, c, a, d, b, a, c, d});
        }
      }
    }
  }

  /// `paint` gives colour and gloss at a point of the shape's own space.
  void AddSolid(const Field& shape, size_t triangles, Bone bone, Vec3 origin, float scale,
                const std::function<Vec4(Vec3)>& paint) {
    constexpr float kCell = 0.1f;
    const Surface surface = MeshField(shape, Vec3(-4), Vec3(4), {.cell = kCell, .triangles = triangles});
    const auto first = static_cast<unsigned>(_parts.vertices.size());
    for (const unsigned index : surface.indices) _parts.indices.push_back(first + index);
    for (const Vec3& p : surface.points) {
      const Vec4 finish = paint(p);
      _parts.vertices.push_back(
          {_sculpt.FromHead(origin + p * scale), FieldNormal(shape, p, 0.06f), bone, finish, finish.a});
    }
  }

  const Sculpt& _sculpt;
  const Face& _face;
  const Breed::Muzzle& _muzzle;
  FaceParts _parts;
};

}  // namespace

FaceParts BuildFaceParts(const Sculpt& sculpt) { return FacePartBuilder(sculpt).Build(); }

}  // namespace bake
