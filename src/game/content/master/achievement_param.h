#pragma once

#include "game/content/master/master_record.h"
#include "game/content/pet_kinds.h"

namespace game {

enum class AchievementPage : int32_t { Contact, Care, Play, Collection };

/// The index of a counter in the save file.
enum class AchievementType : int32_t {
  KeepAnimal,
  Touch,
  Meal,
  Water,
  Toy,
  Feather,
  FeatherPunch,
  Brushing,
  Walk,
  Disc,
  DiscDistance,
  DiscGameBeginner,
  DiscGameAmateur,
  DiscGameSemiPro,
  DiscGamePro,
  DiscGameMaster,
  Performance,
  DressChange,
  GetDress,
  BuyToy,
  GetToy,
  SetInteria,
  GetInteria,
  Point,
  KeepCat,
  InRoomAnimals,
  ThemeJapanese,
  ThemeChild,
  ThemeNordic,
  AnimalLvMax,
  PetLevel,
  ThemeChange,
  WallpaperChange,
  SetCharmPoint,
  Traning,
  Action,
  Finish,
  Count,
};

struct AchievementTextParam : IMasterTextParam {
  LocalizedText description;

  void Declare(engine::Fields& f);
};

/// Its `id` is also the number of its bit in the save file.
struct AchievementParam : IMasterParam {
  using Text = AchievementTextParam;

  AchievementPage page = AchievementPage::Contact;
  int32_t pos = 0;  ///< Order on the page; negative is not shown.
  AchievementType type = AchievementType::KeepAnimal;
  int32_t count = 0;  ///< Read it through `Count`.
  Animal targetAnimal = Animal::Dog;
  std::string icon;   ///< Name of an icon template of the achievement book.
  std::string title;  ///< The designer's name for it; not translated.
  std::string description;
  int32_t playerPoint = 0;

  /// The goal. Without a positive `count`, collections ask for everything and `AnimalLvMax` for the top level.
  int32_t Count() const;

  void SwitchTexts(const Text& row, TextData::Language language) { description = row.description.In(language); }
  void Declare(engine::Fields& f);
};

}  // namespace game
