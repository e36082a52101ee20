/*
 * Assembles a breed's drawn model and its coarse collision model, both on the same skeleton of one
 * node per bone. The pet's coat and face share one mesh, whose attribute lists grow in step, one
 * entry per vertex. The coat goes in first, because its indices count from 0, and the face's are
 * shifted to follow it. The pet's centimetres become metres as they are stored.
 */
#include "bake/pet/pet_model.h"

#include <numeric>

#include "bake/geometry/noise.h"
#include "bake/pet/face_parts.h"
#include "bake/pet/fur.h"
#include "bake/pet/fur_triangles.h"
#include "bake/pet/pattern_places.h"

namespace bake {
namespace {

/// How soon a point gets dirty, from 0 to 1: paws, belly and muzzle first, then smudges all over.
float DirtAffinity(const Sculpt& sculpt, const CoatPoint& point) {
  const Vec3 p = point.position;
  const float muzzle = Ramp(6, 2, glm::distance(sculpt.ToHead(p), sculpt.face().nose + Vec3(2, -1.5f, -1)));
  // Away from the muzzle and before the noise, a point up to 2 cm high gets 0.22 + 0.5 = 0.72, and
  // one above 12 cm gets 0.22.
  return Saturate(0.22f + 0.5f * Ramp(12, 2, p.y) + 0.3f * muzzle + 0.55f * Noise(p * 0.24f));
}

/// The skin, drawn once bare and again as fur where it has hair, each with fewer triangles from afar. `custom` holds
/// which side faces out (for patterns) and the dirt.
void AddCoat(engine::MeshData& mesh, const Body& body, const FurShells& shells) {
  constexpr float kOcclusionReach = 3;
  constexpr float kRumpFacingPerCentimetre = 0.4f;
  const Sculpt& sculpt = body.sculpt;
  const Field sealed = [&](Vec3 p) { return sculpt.Sealed(p); };
  for (size_t i = 0; i < body.atlas.source.size(); ++i) {
    // `source` names the body point behind an atlas vertex. Vertices that share a point get the
    // same position, normal and hair, but each has its own place in the atlas.
    const CoatPoint point = body.At(body.atlas.source[i]);
    const float onHead = point.on.head + point.on.ear;
    // The rump is unrolled right up to the middle, where it faces neither side.
    const bool onRump = point.position.z < sculpt.At(Bone::Hips).z;
    // On the rump the pattern starts 0.25 cm from the middle, where 0.4 * x reaches 0.1, and is at
    // full strength from 0.875 cm.
    const float sideways = onRump ? point.position.x * kRumpFacingPerCentimetre : point.normal.x;
    const float facing = std::copysign(Ramp(0.1f, 0.35f, std::abs(sideways)), sideways);
    // The sign has to match the side that the point is on. The inner face of a leg looks toward
    // the middle, so it gets no pattern, and neither does the tail.
    const bool facesOut = point.on.tail < 0.5f && facing * point.position.x > 0;
    mesh.positions.push_back(point.position * kMetresPerCentimetre);
    mesh.normals.push_back(point.normal);
    mesh.uv0.push_back(body.atlas.uv[i]);
    mesh.uv1.push_back(PatternCoordinates(sculpt, point.position, onHead));
    mesh.colors.emplace_back(1, 1, 1, FieldOcclusion(sealed, point.position, point.normal, kOcclusionReach));
    mesh.hair.push_back(HairOffset(sculpt, point) * kMetresPerCentimetre);
    mesh.custom.emplace_back(facesOut ? facing * (1 - point.on.ear) : 0, DirtAffinity(sculpt, point), 0, 0);
    AddBinding(mesh, BindPoint(sculpt, point.position, body.influences[body.atlas.source[i]]));
  }
  // Needs the hair of all the coat's vertices, so it comes after the loop.
  engine::SubMesh fur{HairyTriangles(body.atlas.indices, mesh.hair, shells.bareHair), sculpt.breed().name + "_Fur"};
  fur.distant = DistantFur(fur.indices, mesh.positions, mesh.hair, shells.distantShare);
  mesh.subMeshes.push_back({body.atlas.indices, sculpt.breed().name + "_Base",
                            DistantSkin(body.atlas.indices, mesh.hair, shells.bareHair, fur.distant)});
  // Moved only now, since the skin's distant triangles above are copied from `fur.distant`.
  mesh.subMeshes.push_back(std::move(fur));
}

/// `custom` holds an eye's disc and side, and the other parts' gloss.
void AddFace(engine::MeshData& mesh, const Sculpt& sculpt) {
  FaceParts parts = BuildFaceParts(sculpt);
  // With 5000 coat vertices, index 3 becomes 5003. This has to happen before the loop below makes
  // `positions` grow.
  for (unsigned& index : parts.indices) index += static_cast<unsigned>(mesh.positions.size());
  for (const FaceVertex& vertex : parts.vertices) {
    mesh.positions.push_back(vertex.position * kMetresPerCentimetre);
    mesh.normals.push_back(vertex.normal);
    mesh.uv0.emplace_back(0);
    mesh.uv1.emplace_back(0);
    mesh.colors.emplace_back(vertex.color, 1);
    mesh.hair.emplace_back(0);
    mesh.custom.emplace_back(vertex.lidDisc, vertex.side, vertex.gloss);
    // Each part follows one bone rigidly: the first slot has the whole weight, and the others
    // repeat the bone with none.
    AddBinding(mesh, {{vertex.bone, vertex.bone, vertex.bone, vertex.bone}, {1, 0, 0, 0}});
  }
  mesh.subMeshes.push_back({std::move(parts.indices), sculpt.breed().name + "_Eye"});
}

/// The mesh pants, while the skeleton rests with its mouth shut.
void BindMouthOpen(engine::SkinData& skin, const Skeleton& skeleton) {
  // A bind pose is the inverse of where a bone stood when the mesh was shaped. These two say that
  // the jaw was open, so the skeleton's rest closes it. The tongue is built on the jaw's matrix
  // and so turns with it.
  const engine::Mat4 jaw = engine::Compose(skeleton.At(Bone::Jaw), Turn(kPantDegrees), Vec3(1));
  const engine::Mat4 tongue = jaw * engine::Compose(skeleton.LocalPosition(Bone::Tongue) + kTongueOut, Quat(), Vec3(1));
  skin.bindPoses[Index(Bone::Jaw)] = glm::inverse(jaw);
  skin.bindPoses[Index(Bone::Tongue)] = glm::inverse(tongue);
}

}  // namespace

engine::ModelData SkeletonModel(const Skeleton& skeleton) {
  engine::ModelData model;
  for (int i = 0; i < kBoneCount; ++i) {
    const auto bone = static_cast<Bone>(i);
    // Added in the order of `Bone`, so a bone's index is also its node's index; the parents here
    // and the shadow spheres rely on that.
    model.nodes.push_back({.name = std::string(BoneName(bone)),
                           .parent = bone == Bone::RootBone ? engine::kNoIndex : Index(ParentOf(bone)),
                           .position = skeleton.LocalPosition(bone)});
  }
  std::vector<int> bones(kBoneCount);
  // Joint k is node k, which lets AddBinding write bone numbers as joints.
  std::iota(bones.begin(), bones.end(), 0);
  model.AddSkin(std::move(bones));
  return model;
}

void AddBinding(engine::MeshData& mesh, const BoneWeights& binding) {
  engine::Joints& joints = mesh.joints.emplace_back();
  // Joints are stored in one byte, so a bone's index must stay below 256.
  for (size_t k = 0; k < joints.size(); ++k) joints[k] = static_cast<uint8_t>(binding.bones[k]);
  mesh.weights.push_back(binding.weights);
}

void AddSkinnedMesh(engine::ModelData& model, std::string name, int parent, engine::MeshData mesh) {
  // The mesh's index is the list's size before the mesh is appended, so the node comes first. Skin
  // 0 is the one that SkeletonModel adds, so the model must come from there.
  model.nodes.push_back(
      {.name = std::move(name), .parent = parent, .mesh = static_cast<int>(model.meshes.size()), .skin = 0});
  model.meshes.push_back(std::move(mesh));
}

engine::ModelData PetModel(const Body& body, const FurShells& shells) {
  const Sculpt& sculpt = body.sculpt;
  const Skeleton skeleton = sculpt.ToSkeleton();
  engine::ModelData model = SkeletonModel(skeleton);
  BindMouthOpen(model.skins[0], skeleton);
  for (const ShadowBall& ball : sculpt.shadowBalls()) {
    // The skeleton's nodes are given positions but no rotations, so a subtraction is enough to put
    // the centre in the bone's space.
    model.shadowSpheres.push_back({Index(ball.bone), (ball.at - sculpt.At(ball.bone)) * kMetresPerCentimetre,
                                   ball.radius * kMetresPerCentimetre});
  }

  engine::MeshData mesh;
  AddCoat(mesh, body, shells);
  AddFace(mesh, sculpt);
  const int holder = static_cast<int>(model.nodes.size());
  model.nodes.push_back({.name = "DogGeo"});
  AddSkinnedMesh(model, "Body", holder, std::move(mesh));
  return model;
}

engine::ModelData CollisionModel(const Breed& breed) {
  constexpr int kTriangles = 700;
  const CoarseSkin skin = BuildCoarseSkin(breed, kTriangles);
  engine::MeshData mesh;
  for (const SkinPoint& point : skin.points) {
    mesh.positions.push_back(point.position);
    AddBinding(mesh, point.binding);
  }
  mesh.subMeshes.push_back({skin.indices, ""});
  mesh.ComputeNormals();

  // The bind poses stay as SkeletonModel makes them; only the drawn pet has its jaw and tongue
  // bound open.
  engine::ModelData model = SkeletonModel(BuildSkeleton(breed));
  AddSkinnedMesh(model, "", engine::kNoIndex, std::move(mesh));
  return model;
}

}  // namespace bake
