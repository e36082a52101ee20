/*
 * Binds surface points to bones. Raw shares come from the sculpt and are evened out along the
 * mesh's edges, then `BindPoint` splits them among the finer bones and keeps four.
 * `BuildCoarseSkin` runs the whole chain on a small mesh of its own.
 */
#include "bake/pet/skin.h"

#include <utility>

namespace bake {

std::vector<Influence> SmoothInfluences(const Sculpt& sculpt, const Surface& surface) {
  std::vector<Influence> influences;
  for (const Vec3& p : surface.points) influences.push_back(sculpt.InfluenceAt(p));
  SmoothAlongEdges(surface, influences);
  return influences;
}

void SmoothAlongEdges(const Surface& surface, std::vector<Influence>& influences, int passes) {
  constexpr float kRate = 0.6f;
  // Edges longer than this pull less, so that a coarse surface is bound like a fine one.
  constexpr float kFineEdge = 1.6f;
  const std::vector<std::vector<unsigned>> rings = Neighbours(surface);
  for (int pass = 0; pass < passes; ++pass) {
    // Each pass reads from a copy, so the result doesn't depend on the order of the points.
    const std::vector<Influence> before = influences;
    for (size_t i = 0; i < before.size(); ++i) {
      for (const unsigned other : rings[i]) {
        const float edge = glm::distance(surface.points[i], surface.points[other]);
        // With six neighbours on short edges each pulls by 0.6 / 6 = 0.1; an edge of 3.2, twice
        // the fine length, pulls a quarter of that. A point's pulls add up to at most 0.6, so
        // shares never turn negative and their sum is kept.
        const float pull = kRate / static_cast<float>(rings[i].size()) / std::max(Square(edge / kFineEdge), 1.0f);
        for (int bone = 0; bone < kBoneCount; ++bone)
          influences[i][bone] += (before[other][bone] - before[i][bone]) * pull;
      }
    }
  }
}

BoneWeights BindPoint(const Sculpt& sculpt, Vec3 p, Influence influence) {
  const Face& face = sculpt.face();
  const Vec3 h = sculpt.ToHead(p);
  const auto onSide = [&](Bone right) { return p.x < 0 ? LeftTwin(right) : right; };
  // Moves part of one bone's share to another and keeps the total: from 0.8, a `share` of 0.25
  // moves 0.2 and leaves 0.6. Later calls divide what earlier ones left, so the jaw takes its part
  // of the head before brow and cheek.
  const auto hand = [&](Bone from, Bone to, float share) {
    influence[Index(to)] += influence[Index(from)] * share;
    influence[Index(from)] *= 1 - share;
  };
  // Full within 0.5 head units of the joint and gone at `reach`. Close to the eye it drops to
  // zero, so brow and cheek don't drag the skin there.
  const auto near = [&](Bone right, float reach) {
    const float clearOfEye = Ramp(1.15f, 1.7f, face.EyeDistance(h));
    return Ramp(reach, 0.5f, glm::distance(Mirrored(h), sculpt.ToHead(sculpt.At(right)))) * clearOfEye;
  };

  // After the smoothing, so that the lips part cleanly.
  hand(Bone::Head, Bone::Jaw, face.JawWeight(h));
  hand(Bone::Head, onSide(Bone::RightBrow), near(Bone::RightBrow, 2.7f));
  hand(Bone::Head, onSide(Bone::RightCheek), near(Bone::RightCheek, 4.5f) * Ramp(0.3f, 2, face.MouthSlit(h)));
  // The tip takes over gradually along the ear: with a length of 8, from 2.4 to 6.8 below the
  // root.
  hand(onSide(Bone::RightEar), onSide(Bone::RightEarTip),
       Ramp(0.3f, 0.85f, face.ToEar(h).y / sculpt.breed().ear.length));

  BoneWeights binding;
  for (int k = 0; k < 4; ++k) {
    const auto greatest = std::max_element(influence.begin(), influence.end());
    binding.bones[k] = static_cast<Bone>(greatest - influence.begin());
    // Zeroing the greatest share lets the next round find the runner-up.
    binding.weights[k] = std::exchange(*greatest, 0.0f);
  }
  // Dropping the smaller shares leaves a sum below one, which this restores.
  binding.weights /= glm::dot(binding.weights, Vec4(1));
  return binding;
}

CoarseSkin BuildCoarseSkin(const Breed& breed, int triangles) {
  constexpr float kCell = 0.55f;
  const Sculpt sculpt(breed);
  // The sealed skin keeps the mouth's cavity out of the mesh, where it would use up triangles.
  const Field field = [&](Vec3 p) { return sculpt.Sealed(p); };
  const Surface surface =
      MeshField(field, Sculpt::kLow, Sculpt::kHigh, {.cell = kCell, .triangles = static_cast<size_t>(triangles)});

  const std::vector<Influence> influences = SmoothInfluences(sculpt, surface);
  CoarseSkin skin{.points = {}, .indices = surface.indices};
  for (size_t i = 0; i < surface.points.size(); ++i) {
    const Vec3 p = surface.points[i];
    // The mesh is made in the bind pose, with the jaw open, but stored with it shut. `BindPoint`
    // still gets the unmoved `p`, since it measures jaw and lips in the bind pose.
    const Vec3 atRest = sculpt.FromHead(sculpt.face().WithJawShut(sculpt.ToHead(p)));
    skin.points.push_back({atRest * kMetresPerCentimetre, BindPoint(sculpt, p, influences[i])});
  }
  return skin;
}

}  // namespace bake
