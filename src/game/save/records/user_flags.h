#pragma once

#include <cstdint>

#include "engine/core/flags.h"

namespace game {

/// Things that happen once in a player's life, and notices that wait to be seen.
enum class EventFlags : std::int32_t {
  None = 0,
  AchievementNotify = 1 << 0,
  TutorialFirstShop = 1 << 9,
  TutorialFirstBrushing = 1 << 10,
  TutorialFirstFood = 1 << 11,
  TutorialFirstWater = 1 << 12,
  FirstVictoryBeginner = 1 << 13,
  FirstVictoryAmatuer = 1 << 14,
  FirstVictorySemiPro = 1 << 15,
  FirstVictoryPro = 1 << 16,
  FirstVictoryMaster = 1 << 17,
  MenuInfoToyShop = 1 << 18,
  MenuInfoDressShop = 1 << 19,
  MenuInfoFoodShop = 1 << 20,
  MenuInfoInteriorShop = 1 << 21,
  MenuInfoRoomPattern = 1 << 22,
  MenuInfoRoomTheme = 1 << 23,
};
ENGINE_FLAGS(EventFlags)

/// Activities and shops that open as the pets grow.
enum class ContentReleaseFlag : std::int32_t {
  None = 0,
  Toy = 1 << 1,
  Walk = 1 << 2,
  Disc = 1 << 3,
  Feather = 1 << 4,
  House = 1 << 6,
  DiscGame = 1 << 7,
  FoodShopDog = 1 << 8,
  ToyShopDog = 1 << 9,
  DressShop = 1 << 10,
  Interia = 1 << 11,
  Kennel = 1 << 12,
  FoodShopCat = 1 << 13,
  ToyShopCat = 1 << 14,
  AccessoryShop = 1 << 15,
  FoodShopOpen = 1 << 16,
  ClothShopOpen = 1 << 17,
  InteriorShopOpen = 1 << 18,
};
ENGINE_FLAGS(ContentReleaseFlag)

}  // namespace game
