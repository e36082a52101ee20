#pragma once

#include "bake/pet/body.h"
#include "engine/assets/model_data.h"

namespace bake {

/// A model that holds only the skeleton, one node for each bone in the order of `Bone`, and one skin over it.
engine::ModelData SkeletonModel(const Skeleton& skeleton);

/// Appends a vertex's bones and weights.
void AddBinding(engine::MeshData& mesh, const BoneWeights& binding);

/// Gives the model's node `name`, which is added under `parent`, a mesh on the skeleton's skin.
void AddSkinnedMesh(engine::ModelData& model, std::string name, int parent, engine::MeshData mesh);

/// How the fur is drawn: what its shader says, and how finely it is drawn from afar.
struct FurShells {
  float bareHair = 0.0f;  ///< Metres of hair below which a shell draws nothing.
  /// The part of the fur's triangles that its shells keep for a pet that is small on the screen.
  float distantShare = 0.5f;
};

/// The pet itself: skeleton, shadow spheres, and under "DogGeo" the mesh of the "Base", "Fur" and "Eye" materials.
engine::ModelData PetModel(const Body& body, const FurShells& shells);

/// The coarse skin that touch rays are cast against.
engine::ModelData CollisionModel(const Breed& breed);

}  // namespace bake
