#include "bake/clothes/tailor.h"

#include "bake/pet/mounts.h"
#include "bake/pet/pet_model.h"

namespace bake {
namespace {

constexpr float kCell = 0.32f;
constexpr size_t kTriangles = 2400;
constexpr int kBindingPasses = 16;

/// The bones of the nearest skin, leaving out the head and the tail, which only hang over the cloth.
Influence SkinInfluenceAt(const Body& body, Vec3 p) {
  constexpr float kSoftness = 0.35f;
  std::vector<std::pair<float, size_t>> candidates;
  for (size_t i = 0; i < body.surface.points.size(); ++i) {
    const Regions& on = body.regions[i];
    if (on.torso + on.leg > 0.6f) candidates.emplace_back(glm::distance(p, body.surface.points[i]), i);
  }
  constexpr int kNearest = 8;
  std::partial_sort(candidates.begin(), candidates.begin() + kNearest, candidates.end());
  Influence influence{};
  for (const auto& [distance, point] : std::span(candidates).first(kNearest)) {
    const float weight = std::exp((candidates.front().first - distance) / kSoftness);
    for (int bone = 0; bone < kBoneCount; ++bone) influence[bone] += body.influences[point][bone] * weight;
  }
  return influence;
}

Surface MeshCloth(const Sculpt& sculpt, const Field& cloth) {
  constexpr float kBuried = -1;
  // The solid's flat ends lie inside the body but for their rims.
  const auto showing = [&](Vec3 corner, Vec3, Vec3) { return sculpt.Trunk(corner) > kBuried; };
  return MeshField(cloth, Sculpt::kLow, Sculpt::kHigh,
                   {.cell = kCell, .triangles = kTriangles, .relaxPasses = 3, .keep = showing});
}

}  // namespace

engine::ModelData TailorGarment(const Body& body, const Cut& cut, const engine::MeshData& backPart) {
  constexpr Vec3 kMainTone{1, 0, 0};
  const Sculpt& sculpt = body.sculpt;
  const Field cloth = [&](Vec3 p) { return cut.Distance(sculpt, p); };
  const Field dressed = [&](Vec3 p) { return std::min(cloth(p), sculpt.Sealed(p)); };
  const Surface surface = MeshCloth(sculpt, cloth);

  engine::MeshData mesh;
  for (const Vec3& p : surface.points) {
    const Vec3 normal = FieldNormal(cloth, p, 0.2f);
    mesh.positions.push_back(p * kMetresPerCentimetre);
    mesh.normals.push_back(normal);
    mesh.colors.emplace_back(kMainTone, FieldOcclusion(dressed, p, normal, 2.5f));
    mesh.custom.emplace_back(cut.InsideAccent(sculpt, p), cut.hem + cut.Outside(sculpt, p), 0, 0);
  }
  mesh.subMeshes.push_back({surface.indices, ""});
  if (!backPart.positions.empty()) mesh.Append(backPart, BackMount(sculpt).Matrix(kMetresPerCentimetre));

  // Where the skin folds, at a bent hip or shoulder, the nearest skin of neighbouring points can belong to bones that
  // pull them through each other; evened out along the cloth, it bends over the fold as one piece.
  std::vector<Influence> influences;
  for (const Vec3& p : surface.points) influences.push_back(SkinInfluenceAt(body, p));
  SmoothAlongEdges(surface, influences, kBindingPasses);
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 p = mesh.positions[i] / kMetresPerCentimetre;
    AddBinding(mesh, BindPoint(sculpt, p, i < influences.size() ? influences[i] : SkinInfluenceAt(body, p)));
  }

  engine::ModelData model = SkeletonModel(sculpt.ToSkeleton());
  AddSkinnedMesh(model, "", engine::kNoIndex, std::move(mesh));
  return model;
}

}  // namespace bake
