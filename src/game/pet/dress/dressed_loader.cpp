/*
 * Loads models, coats and the blend shader in one batch, assembles the pets, then dresses them in
 * a second batch and reports when that is done. The parameters, the loaded parts and the pets
 * share one order, so an index means the same pet in all of them.
 */
#include "game/pet/dress/dressed_loader.h"

#include "engine/scene/node.h"
#include "game/content/bundles/multi_loader.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/dress/dress_changer.h"

namespace game {

using engine::Unowned;

namespace {

void Dress(const AnimalUtils::DressedLoader::Pets& pets, const std::vector<AnimalUtils::DressedLoader::Param>& params,
           const DressChanger::Loader& clothes, engine::Action onDressed) {
  MultiLoader batch;
  for (std::size_t i = 0; i < pets.size(); ++i) {
    // A pet that is missing gets no clothes but keeps its place in the list.
    if (!pets[i]) continue;
    batch.LoadAnywhere(
        Unowned([clothes, body = pets[i]->Get<AnimalController>(), param = params[i]](engine::Action done) {
          // LoadClothData takes each index as a slot, so this order must match the values of
          // AccesoryPosition.
          const AccesoryIds ids{param.body, param.neck, param.glass, param.head, param.skirt, param.dress};
          clothes.LoadClothData(body, param.animal, param.animalType, ids, done);
        }));
  }
  batch.OnLoaded(std::move(onDressed));
  batch.Start();
}

}  // namespace

void AnimalUtils::DressedLoader::Load(std::vector<Param> params, engine::Callback<void(Pets)> onInstantiated) const {
  MultiLoader batch;
  std::vector<std::shared_ptr<Loader::Parts>> loaded;
  for (const Param& param : params)
    loaded.push_back(_models->Queue(batch, {param.animal, param.animalType, param.color}));
  // A shared holder, since one callback fills it and another reads it after this method has
  // returned.
  const auto shader = std::make_shared<AnimalController::BlendShader>();
  DressChanger::LoadBlendShader(batch,
                                Unowned([shader](AnimalController::BlendShader blend) { *shader = std::move(blend); }));
  // Capturing _models keeps the model loader alive when the DressedLoader is dropped during the
  // load.
  batch.OnLoaded(Unowned([keepCaches = _models, params, loaded, shader, onInstantiated] {
    if (!onInstantiated) return;
    Pets pets;
    for (const auto& parts : loaded) pets.push_back(Loader::AssembleForScene(*parts));
    Dress(pets, params, DressChanger::Loader(*shader, false),
          Unowned([pets, onInstantiated] { onInstantiated(pets); }));
  }));
  batch.Start();
}

}  // namespace game
