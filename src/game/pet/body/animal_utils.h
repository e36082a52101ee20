#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "game/content/pet_kinds.h"

namespace engine {
class Node;
class Renderer;
class Texture;
}  // namespace engine

namespace game {

/// The catalogue of breeds: the names of their assets and texts. `type` is a `DogType` or a `CatType`.
class AnimalUtils {
 public:
  /// In body/animal_loader.h and dress/dressed_loader.h.
  class Loader;
  class DressedLoader;

  static constexpr int kBreedCount = 9;
  static constexpr int kDogBreedCount = static_cast<int>(DogType::Count);

  // By breed index (`GetAnimalTypeIndex`).

  using BreedNames = std::array<std::string_view, kBreedCount>;
  static constexpr BreedNames ANIMAL_MODEL_NAMES = {"Dog_Shiba",    "Dog_Chihuahua",    "Dog_Toypoodle",
                                                    "Dog_Labrador", "Dog_Bulldog",      "Dog_Shepherd",
                                                    "Cat_Mike",     "Cat_Scottishfold", "Cat_Americanshorthair"};
  /// The coat textures' names begin with these.
  static constexpr BreedNames PRES = {"Shiba_",    "Chihuahua_", "Toypoodle_",    "Labrador_",         "Bulldog_",
                                      "Shepherd_", "Mike_",      "Scottishfold_", "Americanshorthair_"};
  /// Its word in the names of clothes.
  static constexpr BreedNames CLOTH_NAMES = {"shiba",    "chihuahua", "toypoodle", "labrador", "bulldog",
                                             "shepherd", "catmike",   "catmike",   "catmike"};
  /// Its word in the names of a dress's masks.
  static constexpr BreedNames DRESS_NAMES = {"shiba",    "chihuahua", "toypoodle",    "labrador", "bulldog",
                                             "shepherd", "catmike",   "scottishfold", "catmike"};
  static constexpr BreedNames COLLISION_ASSET_NAMES = {"shiba_col",    "chihuahua_col", "toypoodle_col",
                                                       "labrador_col", "bulldog_col",   "shepherd_col",
                                                       "catmike_col",  "catmike_col",   "catmike_col"};
  static constexpr BreedNames AnimalNameTextId = {"AnimalNameShiba",
                                                  "AnimalNameChihuahua",
                                                  "AnimalNameToyPoodle",
                                                  "AnimalNameLabradorRetriever",
                                                  "AnimalNameFrenchBulldog",
                                                  "AnimalNameGermanShepherd",
                                                  "AnimalNameMike",
                                                  "AnimalNameScottishFold",
                                                  "AnimalNameAmericanShorthair"};

  static constexpr std::string_view MAIN_TEX_ID = "_MainTex";
  static constexpr std::string_view DIRTY_ID = "_Dirty";
  static constexpr std::string_view FUR_MASK_ID = "_FurMaskMap";
  static constexpr std::string_view MASK_ID = "_MaskMap";

  /// The pets shown in the current room, in the order of `UserData::GetInRoomAnimalIds`. The scene that shows them
  /// fills it, and empties it when it leaves.
  static std::vector<engine::Ref<engine::Node>> _inRoomAnimals;
  /// Destroys them, for whoever changes the active room or leaves for the kennel.
  static void ReleaseInRoomAnimals();

  /// The dogs come first, then the cats.
  static int GetAnimalTypeIndex(Animal animal, int type) { return static_cast<int>(animal) * kDogBreedCount + type; }
  static Animal GetAnimalType(int index) { return index < kDogBreedCount ? Animal::Dog : Animal::Cat; }
  /// That breed's entry of one of the tables above. A breed outside them stops the game.
  static std::string GetBreedName(const BreedNames& names, Animal animal, int type);

  static std::string GetModelName(Animal animal, int type) { return GetBreedName(ANIMAL_MODEL_NAMES, animal, type); }
  static std::string GetClothName(Animal animal, int type) { return GetBreedName(CLOTH_NAMES, animal, type); }
  static std::string GetDressName(Animal animal, int type) { return GetBreedName(DRESS_NAMES, animal, type); }
  static std::string GetCollisionAssetName(Animal animal, int type) {
    return GetBreedName(COLLISION_ASSET_NAMES, animal, type);
  }
  static std::string GetAnimalDiffuseTexName(Animal animal, int type, int color);
  /// "dog/" or "cat/".
  static std::string GetFolder(Animal animal) { return animal == Animal::Cat ? "cat/" : "dog/"; }
  /// The bundle of one of that animal's own assets.
  static std::string GetBundleName(Animal animal, std::string_view asset);

  static bool IsBaseMaterialName(std::string_view name);
  static bool IsFurMaterialName(std::string_view name);
  static bool IsEyeMaterialName(std::string_view name);
  static void SetAnimalColorTexture(engine::Renderer& body, const std::shared_ptr<engine::Texture>& texture);

  /// Tones a pale coat down for the noon sun. Without arguments these work on the pet of the room.
  static void setupAlbedocolor(engine::Node& pet, Animal animal, int type, int color);
  static void setupAlbedocolor();
  static void resetAlbedocolor(engine::Node& pet);
  static void resetAlbedocolor();

  /// The main camera's node, which is where a pet takes the player to be.
  static engine::Ref<engine::Node> GetFreeActionAppealObject();

  // Texts, in the language of play.

  static std::string GetTypeText(Animal animal, int type);
  /// The number 2 stands for "either".
  static std::string GetSexText(Sex sex);
  static std::string PersonalText(int personalityId);
  static std::string CreateAnimalCharacterText(Sex sex, AnimalCharacterDetail detail, int personalityId);
  /// The same three with their labels in front.
  static std::string GetInfoAnimalTypeText(Animal animal, int type);
  static std::string GetInfoSexText(Sex sex);
  static std::string GetInfoCharacterText(Sex sex, AnimalCharacterDetail detail, int personalityId);
};

}  // namespace game
