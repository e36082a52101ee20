/*
 * Loads pet models and coat textures in batches and builds pet nodes from the results. Each
 * request becomes a shared Parts record that the load callbacks fill in and that Assemble later
 * turns into a node. For a group, start the batch, wait for onLoaded, then call Instantiate with
 * the request's index; InstantiateAsync does the whole trip for a single pet and leaves the stored
 * group alone.
 */
#include "game/pet/body/animal_loader.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/content/bundles/required_assets.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/flow/pauseble_behaviour.h"
#include "game/pet/body/animal_controller.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Unowned;

// The callbacks share ownership of the record, so a late result still has somewhere to go after
// _loaded has dropped it.
std::shared_ptr<AnimalUtils::Loader::Parts> AnimalUtils::Loader::Queue(MultiLoader& batch, Param param) {
  const auto parts = std::make_shared<Parts>(Parts{param});
  const std::string model = GetModelName(param.animal, param.animalType);
  batch.CacheLoad(_modelLoader, GetBundleName(param.animal, model), model,
                  Unowned([parts](std::shared_ptr<engine::Template> loaded) { parts->model = loaded; }));
  // With a negative colour no texture is requested, colorTex stays null and Assemble leaves the
  // model's coat as it is. A texture that fails to load ends the same way.
  if (param.color >= 0) {
    const std::string coat = GetAnimalDiffuseTexName(param.animal, param.animalType, param.color);
    batch.CacheLoad(_texLoader, GetBundleName(param.animal, coat), coat,
                    Unowned([parts](std::shared_ptr<engine::Texture> loaded) { parts->colorTex = loaded; }));
  }
  return parts;
}

Ref<Node> AnimalUtils::Loader::Assemble(const Parts& parts) {
  if (!parts.model) return nullptr;
  Node& pet = engine::Instantiate(*parts.model);
  const auto body = pet.GetInChildren<engine::SkinnedMeshRenderer>();
  if (body && parts.colorTex) SetAnimalColorTexture(*body, parts.colorTex);
  return pet;
}

Ref<Node> AnimalUtils::Loader::AssembleForScene(const Parts& parts) {
  const Ref<Node> pet = Assemble(parts);
  const Param& param = parts.param;
  if (pet && SceneManagement::isAnimalMaterial()) setupAlbedocolor(*pet, param.animal, param.animalType, param.color);
  return pet;
}

MultiLoader AnimalUtils::Loader::PrepareLoadAnimalsAsync(std::vector<Param> params, engine::Action onLoaded) {
  MultiLoader batch;
  // Indexes refer to the newest request list only. Results of an earlier batch go to their own
  // records and cannot land in these.
  _loaded.clear();
  for (const Param& param : params) _loaded.push_back(Queue(batch, param));
  batch.OnLoaded(std::move(onLoaded));
  return batch;
}

void AnimalUtils::Loader::LoadAnimalsAsync(std::vector<Param> params, engine::Action onLoaded) {
  PrepareLoadAnimalsAsync(std::move(params), std::move(onLoaded)).Start();
}

Ref<Node> AnimalUtils::Loader::Instantiate(int index) const {
  // An index outside the last request list throws. Before the model has arrived the result is an
  // empty reference.
  const Ref<Node> pet = AssembleForScene(*_loaded.at(index));
  if (pet) pet->Add<PausebleBehaviour>();
  return pet;
}

void AnimalUtils::Loader::InstantiateAsync(Param param, engine::Callback<void(Ref<Node>)> onInstantiated) {
  MultiLoader batch;
  // Queue runs while the capture is being built, so the loads are in the batch before Start.
  batch.OnLoaded(Unowned([parts = Queue(batch, param), onInstantiated] {
    if (onInstantiated) onInstantiated(Assemble(*parts));
  }));
  batch.Start();
}

void AnimalUtils::Loader::ReportMissing(const Param& param) {
  const std::string model = GetModelName(param.animal, param.animalType);
  ReportDamagedContent(GetBundleName(param.animal, model), model);
}

void AnimalUtils::Loader::CacheAnimalModel(int breedIndex) {
  if (breedIndex < 0 || breedIndex >= kBreedCount) return;
  const Animal animal = GetAnimalType(breedIndex);
  // The remainder turns a breed index back into a type: with six dogs, 7 becomes cat type 1. This
  // holds only while there are no more cat breeds than dog breeds.
  const std::string model = GetModelName(animal, breedIndex % kDogBreedCount);
  _modelLoader.Load(GetBundleName(animal, model), model, {});
}

}  // namespace game
