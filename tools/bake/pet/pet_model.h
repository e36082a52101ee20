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

/// What the shader of the fur says about drawing it.
struct FurShells {
  float bareHair = 0.0f;  ///< Metres of hair below which a shell draws nothing.
};

/// The pet itself: skeleton, shadow spheres, and under "DogGeo" the mesh of the "Base", "Fur" and "Eye" materials.
engine::ModelData PetModel(const Body& body, const FurShells& shells);

/// The coarse skin that touch rays are cast against.
engine::ModelData CollisionModel(const Breed& breed);

}  // namespace bake
