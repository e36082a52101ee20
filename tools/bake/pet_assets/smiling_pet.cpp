/*
 * Stages a breed's model, poses it through its bones, and then puts the texture of the chosen
 * shade on its materials.
 */
#include "bake/pet_assets/smiling_pet.h"

#include "bake/geometry/shaping.h"
#include "bake/icons/studio.h"
#include "bake/pet/skeleton.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace bake {

engine::Node& StageSmilingPet(const Content& content, const Breed& breed, int shade) {
  engine::Node& pet = StageSubject(breed.BundleOf(breed.ModelName()) + ":" + breed.name + "_Model");
  const auto bone = [&](Bone which) { return pet.Search(BoneName(which)); };
  bone(Bone::Head)->SetLocalRotation(Turn(-2, 14, 8));
  // The mouth of a cat stays as the model has it.
  if (!breed.isCat) {
    bone(Bone::Jaw)->SetLocalRotation(Turn(kPantDegrees));
    // This adds to the present position, where the rotations above replace theirs, so a second run
    // on the same pet would push the tongue out twice as far.
    bone(Bone::Tongue)->SetLocalPosition(bone(Bone::Tongue)->LocalPosition() + kTongueOut);
  }
  const std::string name = breed.CoatName(shade);
  for (const auto& material : pet.GetInChildren<engine::Renderer>()->OwnMaterials()) {
    material->SetTexture(engine::Material::kMainTexture, content.Load<engine::Texture>(breed.BundleOf(name), name));
  }
  return pet;
}

}  // namespace bake
