/*
 * Builds the previewed pet in a chain of asynchronous steps: `Show` clears the last pet and loads
 * a model, `LoadAccessories` adds the pattern and clothes, and `finishDisplay` places it and turns
 * the image on. The steps share `_nowAnimal`, so one chain must end before another starts.
 */
#include "game/home/hotel/pet_preview.h"

#include "game/menus/previews/chase_animal.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/dress/coat_pattern.h"
#include "game/pet/dress/dress_changer.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game {
namespace {

constexpr engine::Vec3 kCameraTurn{0, -135, 0};
constexpr float kPetYaw = 90;

}  // namespace

PetPreview::PetPreview(engine::Ref<engine::RawImage> image)
    : _AnimalImage(image), _animalChaser(engine::Node::Create("AnimalChaser").Add<ChaseAnimal>()) {
  _animalChaser->_eulerOffset = kCameraTurn;
  _dogOverDisplay.Init(image);
  _dogOverDisplay.Chaser = _animalChaser->GetNode();
  _dogOverDisplay.Disp3DObject();
  Release();
}

void PetPreview::Show(Pet animal, engine::Action done) {
  Release();
  if (!animal) return done();
  const AnimalSaveData& record = animal->data;
  _loader.InstantiateAsync({record.animal, record.typeInAnimal, record.color},
                           Bind([this, animal, done](engine::Ref<engine::Node> model) {
                             _nowAnimal = model;
                             // A failed model load still runs `done`, so the caller is not left
                             // waiting; the image stays off.
                             model ? LoadAccessories(animal, done) : done();
                           }));
}

void PetPreview::LoadAccessories(Pet animal, engine::Action done) {
  LoadStencils(_nowAnimal, animal->data.stencilData);
  const engine::Action onDressed = Bind([this, done] {
    finishDisplay();
    done();
  });
  DressChanger::LoadBlendShader(Bind([this, animal, onDressed](std::shared_ptr<engine::Shader> blend) {
    // Reads `_nowAnimal` when the shader arrives, not when it was requested, so a `Release` in
    // between would leave no model to dress.
    DressChanger::Loader(blend, /*valid_counter=*/false)
        .LoadClothData(_nowAnimal->Get<AnimalController>(), *animal, onDressed);
  }));
}

void PetPreview::finishDisplay() {
  _nowAnimal->SetPosition({});
  _nowAnimal->SetRotation(engine::Euler(0, kPetYaw, 0));
  OverrideDisplay::ChangeLayer(*_nowAnimal, /*all=*/true);
  _animalChaser->SetTarget(_nowAnimal);
  _AnimalImage->GetNode().SetActive(true);
}

void PetPreview::Release() {
  Destroy(std::exchange(_nowAnimal, {}));
  _AnimalImage->GetNode().SetActive(false);
}

void PetPreview::Terminate() {
  Release();
  _dogOverDisplay.Terminate();
  // Goes last, because `_dogOverDisplay` was given this node as its chaser.
  Destroy(_animalChaser->GetNode());
}

}  // namespace game
