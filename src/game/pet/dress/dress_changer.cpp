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

struct DressChanger::Loader::Shared {
  AnimalController::BlendShader textureBlendShader;
  bool validCounter = false;
  int count = 0;  ///< The number of the newest request.
  CacheLoader<engine::Template> loader;
  CacheLoader<engine::Material> matLoader;
  CacheLoader<engine::Texture> maskLoader;
};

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
  std::shared_ptr<engine::Template> model;
  std::shared_ptr<engine::Material> material;
  std::shared_ptr<engine::Material> lens;
  std::shared_ptr<engine::Texture> furMask;
  std::shared_ptr<engine::Texture> bodyMask;
};

void DressChanger::Loader::Request::PutOn(const AnimalController::BlendShader& shader) const {
  if (!pet || !model || !material) return;
  engine::Node& item = engine::Instantiate(*model);
  if (const auto renderer = item.GetInChildren<engine::Renderer>()) {
    engine::Renderer::MaterialList materials{material->Copy()};
    if (lens) materials.insert(garment.lensComesSecond ? materials.end() : materials.begin(), lens);
    renderer->SetMaterials(std::move(materials));
  }
  pet->AttachAccesory(pos, item, garment.skinned, isTmp, shader);
  pet->SetFurMask(pos, furMask, isTmp);
  if (!garment.bodyMask.empty()) pet->SetBodyMask(bodyMask, isTmp);
  pet->CreateFurMaskTexture(shader);
  if (IsRemoveSelect) {
    pet->HideTmpObject(pos, shader);
  } else if (pos == AccesoryPosition::Head) {
    pet->HideEar(garment.hidesEars, isTmp);
  }
}

DressChanger::Loader::Loader(std::shared_ptr<engine::Shader> tex_blend_shader, bool valid_counter)
    : _shared(std::make_shared<Shared>()) {
  _shared->textureBlendShader = std::move(tex_blend_shader);
  _shared->validCounter = valid_counter;
}

bool DressChanger::Loader::UseCounter() const { return _shared->validCounter; }

void DressChanger::Loader::SetUseCounter(bool use) const { _shared->validCounter = use; }

void DressChanger::Loader::VoidPendingRequests() const { ++_shared->count; }

void DressChanger::Loader::Terminate() const {
  _shared->loader.Terminate();
  _shared->matLoader.Terminate();
  _shared->maskLoader.Terminate();
}

void DressChanger::Loader::Begin(Request what, int id) const {
  const int number = ++_shared->count;
  const std::optional<Garment> garment = Garment::Find(what.pos, id, what.animal, what.type);
  if (!garment) {
    engine::LogWarning("No {0} item has the id {1}; the pet goes without it", engine::EnumName(what.pos), id);
    return what.onLoaded();
  }
  const auto request = std::make_shared<Request>(std::move(what));
  request->garment = *garment;

  MultiLoader batch;
  const auto queue = [&]<class T>(CacheLoader<T>& cache, const std::string& bundle, const std::string& asset,
                                  std::shared_ptr<T> Request::*slot) {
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
  batch.OnLoaded(Unowned([shared = _shared, request, number] {
    if (request->isCounted && number != shared->count) return;
    request->PutOn(shared->textureBlendShader);
    request->onLoaded();
  }));
  batch.Start();
}

void DressChanger::Loader::LoadClothData(Ref<AnimalController> animal_controller, Animal animal, int type_in_animal,
                                         AccesoryPosition pos, int id, bool is_tmp, Action on_loaded) const {
  Begin({animal_controller, animal, type_in_animal, pos, is_tmp, UseCounter(), std::move(on_loaded)}, id);
}

void DressChanger::Loader::LoadClothData(Ref<AnimalController> animal_controller, const AnimalDataAccessor& animal_data,
                                         AccesoryPosition pos, int id, bool is_tmp, Action on_loaded) const {
  LoadClothData(animal_controller, animal_data.data.animal, animal_data.data.typeInAnimal, pos, id, is_tmp, on_loaded);
}

void DressChanger::Loader::LoadClothData(Ref<AnimalController> animal_controller, Animal animal, int type_in_animal,
                                         const AccesoryIds& accessories, Action on_loaded) const {
  MultiLoader batch;
  for (int slot = 0; slot < kAccesorySlots; ++slot) {
    if (accessories[slot] < 0) continue;
    batch.LoadAnywhere(Unowned([=, loader = *this](Action done) {
      const auto pos = static_cast<AccesoryPosition>(slot);
      loader.Begin({animal_controller, animal, type_in_animal, pos, /*isTmp=*/false, /*isCounted=*/false, done},
                   accessories[slot]);
    }));
  }
  batch.OnLoaded(std::move(on_loaded));
  batch.Start();
}

void DressChanger::Loader::LoadClothData(Ref<AnimalController> animal_controller, const AnimalDataAccessor& animal_data,
                                         Action on_loaded) const {
  const AnimalSaveData& pet = animal_data.data;
  LoadClothData(animal_controller, pet.animal, pet.typeInAnimal, pet.accesories, std::move(on_loaded));
}

void DressChanger::LoadBlendShader(engine::Callback<void(std::shared_ptr<engine::Shader>)> on_loaded) {
  AssetBundleLoader::LoadAssetAsync<engine::Shader>(kBlendShaderBundle, kBlendShaderAsset, std::move(on_loaded));
}

void DressChanger::LoadBlendShader(MultiLoader& batch,
                                   engine::Callback<void(std::shared_ptr<engine::Shader>)> on_loaded) {
  batch.Load<engine::Shader>(kBlendShaderBundle, kBlendShaderAsset, std::move(on_loaded));
}

void DressChangeUtil::ChangeAccesory(std::span<AccesoryIds* const> accessory_ids_list, int animal_index,
                                     AccesoryPosition pos, int accesory_id) {
  (*accessory_ids_list[animal_index])[static_cast<int>(pos)] = accesory_id;
  const bool isClothing = pos == AccesoryPosition::Skirt || pos == AccesoryPosition::Dress;
  Audio::PlaySE(isClothing ? Audio::GameSE().dress : Audio::GameSE().accessory);
  UserData::AddAchievementCount(AchievementType::DressChange, 1);
}

void DressChangeUtil::ClearAccesory(std::span<AccesoryIds* const> accessory_ids_list, int animal_index,
                                    AccesoryPosition pos) {
  (*accessory_ids_list[animal_index])[static_cast<int>(pos)] = -1;
}

}  // namespace game
