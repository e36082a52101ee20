/*
 * Describes what opens at which pet level, in two forms. Plain activities and shops use
 * `LvContent`, where the position of a level in the list is the step it opens. Tricks, room themes
 * and the kennel use rows that pair a level with flags, so one row can open several things at
 * once. Each section also says whose level counts.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/data_asset.h"
#include "game/content/pet_kinds.h"

namespace game {

/// Which kind of pet's level counts.
enum class ContentTarget : int32_t { Both, Dog, Cat };

/// Bit `roomId` - 1 stands for that room model.
enum class RoomThemeFlag : int32_t { None = 0, Western = 1, Nordic = 2, Child = 4, Japanese = 8 };
// Room 3 is bit 2, value 4, so `Child`; a row that opens rooms 1 and 3 holds 5.
ENGINE_FLAGS(RoomThemeFlag)

enum class KennelReleaseFlag : int32_t { None = 0, Kennel = 1, Bye = 2 };
ENGINE_FLAGS(KennelReleaseFlag)

struct LvContent {
  ContentTarget target = ContentTarget::Both;
  // With 1, 5 and 10, a pet of level 7 has opened the first two steps.
  std::vector<int32_t> lv;  ///< The pet level at which each step opens, ascending.

  void Declare(engine::Fields& f);
};

struct PerformanceContent {
  struct Param {
    int32_t lv = 0;
    AnimalPerformanceFlag performance = AnimalPerformanceFlag::None;

    void Declare(engine::Fields& f);
  };

  ContentTarget target = ContentTarget::Both;
  std::vector<Param> list;

  void Declare(engine::Fields& f);
};

struct HouseThemeContent {
  struct Param {
    int32_t lv = 0;
    RoomThemeFlag theme = RoomThemeFlag::None;

    void Declare(engine::Fields& f);
  };

  ContentTarget target = ContentTarget::Both;
  std::vector<Param> list;

  void Declare(engine::Fields& f);
};

struct KennelContent {
  struct Param {
    int32_t lv = 0;
    // A value of 3 opens both at the same level.
    KennelReleaseFlag kennel = KennelReleaseFlag::None;

    void Declare(engine::Fields& f);
  };

  ContentTarget target = ContentTarget::Both;
  std::vector<Param> list;

  void Declare(engine::Fields& f);
};

/// The pet levels at which activities, tricks, shops and rooms open.
class ContentReleaseSO final : public engine::DataAsset {
 public:
  LvContent touch;
  LvContent toy;
  LvContent walk;
  LvContent disc;
  LvContent feather;
  PerformanceContent performance;
  LvContent discGame;
  LvContent foodShopDog;
  LvContent foodShopCat;
  LvContent toyShopDog;
  LvContent toyShopCat;
  LvContent dressShop;
  LvContent accesoryShop;
  LvContent interiaShop;
  HouseThemeContent houseTheme;
  KennelContent kennel;

  void Declare(engine::Fields& f) override;
};

}  // namespace game
