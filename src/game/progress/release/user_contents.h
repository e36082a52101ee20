#pragma once

#include <cstdint>
#include <span>

#include "game/content/params/content_release.h"
#include "game/content/pet_kinds.h"
#include "game/save/records/user_flags.h"

namespace game {

class UserDataAccessor;

/// Opens the shops, their goods and the room themes step by step as the pets grow.
///
/// Throughout, `lv` is the record level that a pet of the kind `lvupAnimal` has just set, and `maxLv` the record of all
/// kinds.
class UserContents {
 public:
  UserContents() = delete;

  static void ReleaseContents(int lv, int maxLv, Animal lvupAnimal);

  /// When the level is one of `lvList`, sets `contentLv` to that step and makes the release's notice due. False when
  /// nothing changed.
  static bool IsReleaseLv(ContentTarget target, std::span<const std::int32_t> lvList, int lv, int maxLv,
                          Animal lvupAnimal, int& contentLv, UserDataAccessor& userData,
                          ContentReleaseFlag releaseFlag);

  /// `themes` receives those that open at this level.
  static bool IsReleaseHouseTheme(ContentTarget target, std::span<const HouseThemeContent::Param> list, int lv,
                                  int maxLv, Animal lvupAnimal, RoomThemeFlag& themes);
};

}  // namespace game
