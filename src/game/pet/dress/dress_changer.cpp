/*
 * Turns an item id into a model, materials and masks, and puts them on a pet. Every LoadClothData
 * overload ends in Begin, which looks up the garment, queues its assets in one batch and calls
 * PutOn when the batch is done. Copies of a loader share one Shared, which holds the caches and
 * the number of the newest request; a counted request compares its own number with that one before
 * it lands. DressChangeUtil only edits the lists of worn ids and loads nothing.
 */
#include "game/pet/dress/dress_changer.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/content/bundles/multi_loader.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_utils.h"
#include "game/pet/dress/garment.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

using engine::Action;
using engine::Ref;
using engine::Unowned;

namespace {

constexpr char kBlendShaderBundle[] = "blend_texture_compute_shader";
constexpr char kBlendShaderAsset[] = "BlendTextureComputeShader";

}  // namespace

// The state behind all copies of a loader. The loader's methods can be const and still change it,
// because they only follow the pointer.
struct DressChanger::Loader::Shared {
  AnimalController::BlendShader textureBlendShader;
  bool validCounter = false;
  int count = 0;  ///< The number of the newest request.
  CacheLoader<engine::Template> loader;
  CacheLoader<engine::Material> matLoader;
  CacheLoader<engine::Texture> maskLoader;
};

// One item on its way to one pet. The fields up to onLoaded are filled by position in
// LoadClothData, so their order matters; Begin and its load callbacks fill the rest.
struct DressChanger::Loader::Request {
  void PutOn(const AnimalController::BlendShader& shader) const;

  Ref<AnimalController> pet;
  Animal animal;
  int type;
  AccesoryPosition pos;
  bool isTmp;
  bool isCounted;
  Action onLoaded;

  Garment garment;
  // A pointer that is still null when the batch ends means that the garment names no such asset or
  // that it could not be loaded.
  std::shared_ptr<engine::Template> model;
  std::shared_ptr<engine::Material> material;
  std::shared_ptr<engine::Material> lens;
  std::shared_ptr<engine::Texture> furMask;
  std::shared_ptr<engine::Texture> bodyMask;
};

void DressChanger::Loader::Request::PutOn(const AnimalController::BlendShader& shader) const {
  // The pet may have gone during the load. Model and material are essential, while a missing lens
  // or mask does not stop the item.
  if (!pet || !model || !material) return;
  engine::Node& item = engine::Instantiate(*model);
  if (const auto renderer = item.GetInChildren<engine::Renderer>()) {
    // The item gets its own copy of the cached material, so that changes to it do not reach other
    // items.
    engine::Renderer::MaterialList materials{material->Copy()};
    // The order must match the model's material slots: the list becomes material, lens when the
    // lens comes second, and lens, material otherwise.
    if (lens) materials.insert(garment.lensComesSecond ? materials.end() : materials.begin(), lens);
    renderer->SetMaterials(std::move(materials));
  }
  pet->AttachAccesory(pos, item, garment.skinned, isTmp, shader);
  pet->SetFurMask(pos, furMask, isTmp);
  // The fur mask is passed on even when null, but the body mask only when the garment names one,
  // so putting on a hat leaves a dress's body mask alone.
  if (!garment.bodyMask.empty()) pet->SetBodyMask(bodyMask, isTmp);
  pet->CreateFurMaskTexture(shader);
  if (IsRemoveSelect) {
    pet->HideTmpObject(pos, shader);
  } else if (pos == AccesoryPosition::Head) {
    pet->HideEar(garment.hidesEars, isTmp);
  }
}

DressChanger::Loader::Loader(std::shared_ptr<engine::Shader> blendShader, bool validCounter)
    : _shared(std::make_shared<Shared>()) {
  _shared->textureBlendShader = std::move(blendShader);
  _shared->validCounter = validCounter;
}

bool DressChanger::Loader::UseCounter() const { return _shared->validCounter; }

void DressChanger::Loader::SetUseCounter(bool use) const { _shared->validCounter = use; }

// Raising the number is enough: a counted request that is under way no longer matches it and drops
// out when its batch ends.
void DressChanger::Loader::VoidPendingRequests() const { ++_shared->count; }

void DressChanger::Loader::Terminate() const {
  _shared->loader.Terminate();
  _shared->matLoader.Terminate();
  _shared->maskLoader.Terminate();
}

void DressChanger::Loader::Begin(Request what, int id) const {
  // The number is taken before the lookup, so a request with an unknown id also voids the older
  // counted ones.
  const int number = ++_shared->count;
  const std::optional<Garment> garment = Garment::Find(what.pos, id, what.animal, what.type);
  if (!garment) {
    engine::LogWarning("No {0} item has the id {1}; the pet goes without it", engine::EnumName(what.pos), id);
    return what.onLoaded();
  }
  // The load callbacks write into the request after this method may have returned, so they share
  // its ownership.
  const auto request = std::make_shared<Request>(std::move(what));
  request->garment = *garment;

  MultiLoader batch;
  const auto queue = [&]<class T>(CacheLoader<T>& cache, const std::string& bundle, const std::string& asset,
                                  std::shared_ptr<T> Request::*slot) {
    // An empty name means that the garment has no such asset, and its pointer stays null.
    if (asset.empty()) return;
    batch.CacheLoad(cache, bundle, asset,
                    Unowned([request, slot](std::shared_ptr<T> loaded) { *request.*slot = loaded; }));
  };
  const std::string folder = AnimalUtils::GetFolder(request->animal);
  queue(_shared->matLoader, garment->lens, garment->lens, &Request::lens);
  queue(_shared->loader, garment->modelBundle, garment->model, &Request::model);
  queue(_shared->matLoader, garment->material, garment->material, &Request::material);
  queue(_shared->maskLoader, folder + garment->furMask, garment->furMask, &Request::furMask);
  queue(_shared->maskLoader, folder + garment->bodyMask, garment->bodyMask, &Request::bodyMask);
  // Holding the shared state here keeps the caches alive when the caller has already dropped the
  // loader.
  batch.OnLoaded(Unowned([shared = _shared, request, number] {
    // If request 4 is counted and request 5 has begun since, 4 differs from 5, and request 4 ends
    // without dressing the pet or calling back.
    if (request->isCounted && number != shared->count) return;
    request->PutOn(shared->textureBlendShader);
    request->onLoaded();
  }));
  // Comes after OnLoaded, because with everything cached the batch can finish inside this call.
  batch.Start();
}

void DressChanger::Loader::LoadClothData(Ref<AnimalController> body, Animal animal, int type, AccesoryPosition pos,
                                         int id, bool isTmp, Action onLoaded) const {
  // The counter setting is read now and kept in the request, so a later SetUseCounter does not
  // affect it.
  Begin({body, animal, type, pos, isTmp, UseCounter(), std::move(onLoaded)}, id);
}

void DressChanger::Loader::LoadClothData(Ref<AnimalController> body, const AnimalDataAccessor& record,
                                         AccesoryPosition pos, int id, bool isTmp, Action onLoaded) const {
  LoadClothData(body, record.data.animal, record.data.typeInAnimal, pos, id, isTmp, onLoaded);
}

void DressChanger::Loader::LoadClothData(Ref<AnimalController> body, Animal animal, int type,
                                         const AccesoryIds& accessories, Action onLoaded) const {
  MultiLoader batch;
  for (int slot = 0; slot < kAccesorySlots; ++slot) {
    // A negative id marks an empty slot.
    if (accessories[slot] < 0) continue;
    batch.LoadAnywhere(Unowned([=, loader = *this](Action done) {
      const auto pos = static_cast<AccesoryPosition>(slot);
      // These must not be counted. Two slots would get the numbers 1 and 2, the second would void
      // the first, and the first one's done would never run, leaving the batch unfinished.
      loader.Begin({body, animal, type, pos, /*isTmp=*/false, /*isCounted=*/false, done}, accessories[slot]);
    }));
  }
  batch.OnLoaded(std::move(onLoaded));
  batch.Start();
}

void DressChanger::Loader::LoadClothData(Ref<AnimalController> body, const AnimalDataAccessor& record,
                                         Action onLoaded) const {
  const AnimalSaveData& pet = record.data;
  LoadClothData(body, pet.animal, pet.typeInAnimal, pet.accesories, std::move(onLoaded));
}

void DressChanger::LoadBlendShader(engine::Callback<void(std::shared_ptr<engine::Shader>)> onLoaded) {
  AssetBundleLoader::LoadAssetAsync<engine::Shader>(kBlendShaderBundle, kBlendShaderAsset, std::move(onLoaded));
}

void DressChanger::LoadBlendShader(MultiLoader& batch,
                                   engine::Callback<void(std::shared_ptr<engine::Shader>)> onLoaded) {
  batch.Load<engine::Shader>(kBlendShaderBundle, kBlendShaderAsset, std::move(onLoaded));
}

// The position's value is the index into the pet's list, the same numbering that LoadClothData
// uses to read it. Each call counts toward the achievement, even for an item that is already worn.
void DressChangeUtil::ChangeAccesory(std::span<AccesoryIds* const> idLists, int petIndex, AccesoryPosition pos,
                                     int id) {
  (*idLists[petIndex])[static_cast<int>(pos)] = id;
  const bool isClothing = pos == AccesoryPosition::Skirt || pos == AccesoryPosition::Dress;
  Audio::PlaySE(isClothing ? Audio::GameSE().dress : Audio::GameSE().accessory);
  UserData::AddAchievementCount(AchievementType::DressChange, 1);
}

// Writes the -1 that LoadClothData skips, so the next full dressing leaves this slot bare.
void DressChangeUtil::ClearAccesory(std::span<AccesoryIds* const> idLists, int petIndex, AccesoryPosition pos) {
  (*idLists[petIndex])[static_cast<int>(pos)] = -1;
}

}  // namespace game
