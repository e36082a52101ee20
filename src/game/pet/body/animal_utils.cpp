/*
 * Turns an animal and its type into asset names, bundle paths and display texts, and adjusts the
 * materials of pets in the room. Names and breed texts go through GetBreedName, which reads one of
 * the parallel tables at a shared breed index, so a new breed needs an entry at the same place in
 * each table. The coat tint comes from a parameter table and is written to the renderers below a
 * pet. The overloads without arguments act on the first entry of _inRoomAnimals, the list that the
 * room's scene fills.
 */
#include "game/pet/body/animal_utils.h"

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/runtime/unused_memory.h"
#include "engine/scene/node.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/foundation/text/text_data.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using engine::Format;
using engine::Node;

// GetSexText indexes this by the value of Sex, so the order must follow that enum.
constexpr std::array SelectSexTextId = {"SexMale", "SexFemale", "SelectSexAnyware"};

void Tint(Node& pet, float grey) {
  constexpr std::string_view kTint = "_Albedocolor";
  for (const auto& renderer : pet.GetAllInChildren<engine::Renderer>()) {
    for (std::size_t place = 0; place < renderer->Materials().size(); ++place) {
      const auto& material = renderer->Materials()[place];
      // Empty slots and materials without the property are passed over, so OwnMaterial is called
      // only for a slot that is about to be tinted.
      if (material && material->HasProperty(kTint))
        renderer->OwnMaterial(place)->SetColor(kTint, {grey, grey, grey, 0});
    }
  }
}

float NoonGrey(Animal animal, int type, int color) {
  constexpr float kFullLevel = 255;
  if (animal != Animal::Dog) return 1;
  for (const DogAlbedoColorParam& row : GameParam::DogAlbedoColorParam().Params()) {
    // Both ends of the colour range are included, and the first matching row wins. A row colour of
    // 204 gives 204 / 255 = 0.8; a dog without a row, like any other animal, gets 1.
    if (static_cast<int>(row.type) == type && row.id_under <= color && color <= row.id_upper) {
      return static_cast<float>(row.color) / kFullLevel;
    }
  }
  return 1;
}

Node* FirstInRoom() {
  return AnimalUtils::_inRoomAnimals.empty() ? nullptr : AnimalUtils::_inRoomAnimals.front().Get();
}

}  // namespace

std::vector<engine::Ref<Node>> AnimalUtils::_inRoomAnimals;

void AnimalUtils::ReleaseInRoomAnimals() {
  // The list is emptied before the first pet is destroyed, so nothing can find a dying pet through
  // it. The references taken out end with the loop, before unused memory is released.
  for (const engine::Ref<Node>& pet : std::exchange(_inRoomAnimals, {})) engine::Destroy(pet);
  engine::ReleaseUnusedMemory();
}

std::string AnimalUtils::GetBreedName(const BreedNames& names, Animal animal, int type) {
  // Cat type 1 gives 1 * 6 + 1 = 7, the Scottishfold entry. Only the combined index is checked, so
  // the type must belong to the given animal.
  const int index = GetAnimalTypeIndex(animal, type);
  if (index < 0 || index >= kBreedCount) engine::Fatal("There is no breed {0}", index);
  return std::string(names[index]);
}

std::string AnimalUtils::GetAnimalDiffuseTexName(Animal animal, int type, int color) {
  // The colour is padded to four digits: dog type 0 with colour 12 gives "Shiba_Dif0012".
  return GetBreedName(PRES, animal, type) + Format("Dif{0:d4}", color);
}

std::string AnimalUtils::GetBundleName(Animal animal, std::string_view asset) {
  // Only the bundle path is lowercased: "Dog_Shiba" lies in "dog/dog_shiba", while the asset keeps
  // its own spelling.
  return GetFolder(animal) + engine::ToLower(asset);
}

bool AnimalUtils::IsBaseMaterialName(std::string_view name) { return engine::Contains(name, "Base"); }

bool AnimalUtils::IsFurMaterialName(std::string_view name) { return engine::Contains(name, "Fur"); }

bool AnimalUtils::IsEyeMaterialName(std::string_view name) { return engine::Contains(name, "Eye"); }

void AnimalUtils::SetAnimalColorTexture(engine::Renderer& body, const std::shared_ptr<engine::Texture>& texture) {
  for (const auto& material : body.OwnMaterials()) {
    // Base and fur share one coat texture, so both must change together; materials with neither
    // word in their names, such as the eyes, keep theirs.
    if (IsBaseMaterialName(material->Name()) || IsFurMaterialName(material->Name()))
      material->SetTexture(MAIN_TEX_ID, texture);
  }
}

void AnimalUtils::setupAlbedocolor(Node& pet, Animal animal, int type, int color) {
  Tint(pet, NoonGrey(animal, type, color));
}

void AnimalUtils::setupAlbedocolor() {
  if (FirstInRoom() == nullptr) return;
  const std::vector<int> ids = UserData::GetInRoomAnimalIds();
  // The first id must describe the first node, which relies on both lists having the same order.
  // Without an id or saved data the tint stays as it was.
  if (const auto pet = ids.empty() ? nullptr : UserData::GetAnimalData(ids.front())) {
    setupAlbedocolor(*FirstInRoom(), pet->data.animal, pet->data.typeInAnimal, pet->data.color);
  }
}

// 1 is also what NoonGrey gives a coat without a row, so a reset pet looks like one that needs no
// toning.
void AnimalUtils::resetAlbedocolor(Node& pet) { Tint(pet, 1); }

void AnimalUtils::resetAlbedocolor() {
  if (Node* pet = FirstInRoom()) resetAlbedocolor(*pet);
}

engine::Ref<Node> AnimalUtils::GetFreeActionAppealObject() {
  const auto camera = engine::Camera::Main();
  return camera ? &camera->GetNode() : nullptr;
}

std::string AnimalUtils::GetTypeText(Animal animal, int type) {
  return TextData::GetText(GetBreedName(AnimalNameTextId, animal, type));
}

std::string AnimalUtils::GetSexText(Sex sex) { return TextData::GetText(SelectSexTextId.at(static_cast<int>(sex))); }

std::string AnimalUtils::PersonalText(int personalityId) {
  const auto personality = Master::AnimalPersonality::GetParam(personalityId);
  // An unknown id gives an empty string, so the character text is still built, with nothing in
  // that place.
  return personality ? personality->text : std::string();
}

std::string AnimalUtils::CreateAnimalCharacterText(Sex sex, AnimalCharacterDetail detail, int personalityId) {
  // The text keys are built from enumerator names, so renaming an enumerator also changes the key
  // that is looked up.
  return TextData::Format(
      "CharacterTextFormat", TextData::GetText(Format("CharacterTextDetail{0}", engine::EnumName(detail))),
      TextData::GetText(Format("CharacterText{0}", engine::EnumName(sex))), PersonalText(personalityId));
}

std::string AnimalUtils::GetInfoAnimalTypeText(Animal animal, int type) {
  return TextData::GetText("KennelAnimalDetailType") + GetTypeText(animal, type);
}

std::string AnimalUtils::GetInfoSexText(Sex sex) {
  return TextData::GetText("KennelAnimalDetailSex") + GetSexText(sex);
}

std::string AnimalUtils::GetInfoCharacterText(Sex sex, AnimalCharacterDetail detail, int personalityId) {
  return TextData::GetText("KennelAnimalDetailCharacter") + CreateAnimalCharacterText(sex, detail, personalityId);
}

}  // namespace game
