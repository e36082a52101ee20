#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/flags.h"
#include "game/content/master/item_params.h"
#include "game/content/master/personality_param.h"
#include "game/content/pet_kinds.h"
#include "game/save/records/save_limits.h"
#include "game/save/records/stencils_param_save_data.h"
#include "game/save/stream/field_limits.h"
#include "game/save/stream/save_data_accessor.h"

namespace game {

enum class ToyThrowType : std::int32_t { Normal, High };
enum class FeatherActionType : std::int32_t { Normal, Rapid, Slow, Vertical };

enum class AnimalEventFlag : std::int32_t { None = 0, DispVeryFavoriteFood = 1 };
ENGINE_FLAGS(AnimalEventFlag)

/// One pet: its live state in memory, and its image in the user file. A new record is all zeros.
struct AnimalSaveData : FixedImage<AnimalSaveData> {
  int id = 0;
  Animal animal{};
  int typeInAnimal = 0;  ///< The breed: a `DogType` or a `CatType`.
  int color = 0;
  Sex sex{};
  AnimalCharacter character{};
  AnimalCharacterDetail characterDetail{};
  int personal = 0;  ///< An id of `Master::AnimalPersonality`.

  AnimalMood mood{};
  float moodVal = 0;   ///< Progress within the mood; at its borders the mood steps.
  float full = 0;      ///< 0 to 1.
  float clean = 0;     ///< 0 to 1.
  float thrirsty = 0;  ///< 0 to 1, where 1 is very thirsty.

  int lv = 0;
  int exp = 0;  ///< Within the level.
  int touchLv = 0;
  int discLv = 0;
  int walkLv = 0;
  int toyLv = 0;
  int featherLv = 0;
  AnimalPerformanceFlag performanceFlag{};        ///< Tricks learned.
  AnimalPerformanceFlag performanceNotifyFlag{};  ///< Tricks already announced.

  int moodTimer = 0;  ///< Minutes spent in `VeryGood`.
  int actionRejectCount = 0;

  int favoriteFoodCount = 0;  ///< Grows with favourite meals until the pet changes its mind.
  FoodMaterialType favoriteFoodMaterial{};
  FoodDryWet favoriteFoodDryWet{};
  int dryFoodCorrectMinutes = 0;
  float dryFoodCorrectValue = 0;  ///< Cleanliness lost each minute while a dry meal lasts.
  int wetFoodCorrectMinutes = 0;
  float wetFoodCorrectValue = 0;  ///< Thirst quenched each minute while a wet meal lasts.

  AnimalTouchNode favoriteTouchNode{};
  AnimalTouchNode hateTouchNode{};
  AnimalTouchNode favoriteBrushingNode{};
  AnimalTouchNode hateBrushingNode{};
  ThrowToyType favoriteToyType{};
  ToyFeature favoriteToyFeature{};
  ToyThrowType favoriteToyThrow{};
  ToyFeature favoriteFeatherFeature{};
  FeatherActionType favoriteFeatherAction{};

  std::string name;                                                      ///< The file keeps its first 39 bytes.
  std::array<int, SaveLimits::SAVE_ACCESORY_POSITION_CNT> accesories{};  ///< The item worn in each slot, or -1.
  int voiceIndex = 0;
  int expLimit = 0;  ///< Experience gained today.
  AnimalEventFlag eventFlag{};
  SStencilsParamSaveData stencilData;
  int ARactionCount = 0;  ///< Tricks left today in the camera mode.

  AnimalSaveData Clone() const { return *this; }

  /// The status of a newly adopted pet. Who the pet is, and its taste in food and toys, stay as they are.
  void SetDefault();
  void ResetAccesories();

  /// Stores who the pet is and draws all its likes and dislikes.
  void SetPersonalData(std::string newName, Animal newAnimal, int newTypeInAnimal, int newColor, Sex newSex,
                       AnimalCharacter newCharacter, AnimalCharacterDetail newCharacterDetail, int newPersonal,
                       int newVoiceIndex);
  void UpdateFavoriteFoodParam();
  void UpdateFavoriteToyParam();
  void UpdateFavoriteFeatherParam();

  /// Throws `FormatError` for a pet of a kind or breed that the game does not have.
  void Validate() const;
  /// What play can make of each field (save/stream/field_limits.h).
  static void Limits(AnimalSaveData& self, FieldLimiter& limit);

  static constexpr std::size_t kImageSize = 304;
  static constexpr std::size_t kNameSize = 40;
  static void Layout(auto& self, auto& io) {
    io(self.id, self.animal, self.typeInAnimal, self.color, self.sex, self.character, self.characterDetail);
    io(self.personal, self.mood, self.moodVal, self.full, self.clean, self.thrirsty);
    io(self.lv, self.exp, self.touchLv, self.discLv, self.walkLv, self.toyLv, self.featherLv);
    io(self.performanceFlag, self.performanceNotifyFlag, self.moodTimer, self.actionRejectCount);
    io(self.favoriteFoodCount, self.favoriteFoodMaterial, self.favoriteFoodDryWet);
    io(self.dryFoodCorrectMinutes, self.dryFoodCorrectValue, self.wetFoodCorrectMinutes, self.wetFoodCorrectValue);
    io(self.favoriteTouchNode, self.hateTouchNode, self.favoriteBrushingNode, self.hateBrushingNode);
    io(self.favoriteToyType, self.favoriteToyFeature, self.favoriteToyThrow);
    io(self.favoriteFeatherFeature, self.favoriteFeatherAction);
    io(FixedText{self.name, kNameSize}, self.accesories, self.voiceIndex, self.expLimit, self.eventFlag);
    io(self.stencilData, self.ARactionCount);
  }
};

}  // namespace game
