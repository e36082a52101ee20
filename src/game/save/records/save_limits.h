#pragma once

#include <cstdint>

namespace game {

/// The limits of the player's data. `UserData` inherits them, and the records below it read them here.
struct SaveLimits {
  static constexpr int SAVE_NAME_LENGTH_MAX = 10;  ///< Characters of a pet's name.
  static constexpr int ROOM_MAX = 3;
  static constexpr int HOTEL_MAX = 6;
  static constexpr int DEFAULT_ROOM_ID = 1;  ///< The theme of a new room.
  static constexpr int ANIMAL_ID_MIN = 1;    ///< Not a rule: the first pet has the id 0.

  // How many records the lists are meant to hold. They grow beyond that if the content does.
  static constexpr int SAVE_FOOD_ITEM_MAX = 256;
  static constexpr int SAVE_TOY_ITEM_MAX = 256;
  static constexpr int SAVE_INTERIOR_ITEM_MAX = 128;
  static constexpr int SAVE_ACCESORY_ITEM_MAX = 768;
  static constexpr int SAVE_ROOM_ITEM_MAX = 64;

  // The lengths of the fixed arrays. A file with a shorter one is refused.
  static constexpr int SAVE_TICKET_TYPE_CNT = 3;
  static constexpr int SAVE_INTERIOR_CNT = 4;
  static constexpr int SAVE_ROOM_PATTERN_CNT = 3;
  static constexpr int SAVE_ACCESORY_POSITION_CNT = 6;
  static constexpr int SAVE_ACHIEVEMENT_TYPE_CNT = 37;
  static constexpr int SAVE_ACHIEVEMENT_FLAG_CNT = 7;
  static constexpr int SAVE_LOGINBONUS_MESSAGE_TYPE_CNT = 6;

  // How much of one thing a player can have.
  static constexpr int ITEM_MAX_CNT = 99;  ///< Food and toys.
  static constexpr int ITEM_CLOTH_MAX_CNT = 1;
  static constexpr int ITEM_STENCILS_SHAPE_MAX_CNT = 1;
  static constexpr int ITEM_TRAINING_MAX_CNT = 1;
  static constexpr int ITEM_INTERIOR_MAX_CNT = 4;
  static constexpr int TICKET_MAX_CNT = 999;
  static constexpr int POINT_MAX_CNT = 9'999'999;
  static constexpr int PLAYER_POINT_MAX_CNT = 1900;
  /// More than a pet can hold towards its next level, or gain in a day: the baker holds the tables to it.
  static constexpr int PET_EXP_MAX = 1'000'000;
  /// Beyond the last level of the level table: the baker holds the table to it.
  static constexpr int PET_LV_MAX = 999;
  /// The steps of each kind of play that a pet's levels open (its `touchLv` .. `featherLv` count them from 0) and of
  /// each shop (whose level counts them from 1): the baker holds the release lists to it.
  static constexpr int PLAY_STEP_CNT = 5;
  /// The classes of the disc competition. The player's `discGameLv` opens as many, and the first once it is released.
  static constexpr int DISC_GAME_CLASS_CNT = 5;
  /// More uses than a new toy has: the baker holds the tables to it. A toy that never wears has -1.
  static constexpr int TOY_USES_MAX = 9999;
  /// Tricks a day in the camera mode, at the highest level.
  static constexpr int AR_ACTION_MAX = 5;
  /// Counts that play only ever raises by a little: more than a lifetime of play reaches, and far enough from the end
  /// of an int that adding to one cannot overflow.
  static constexpr int TALLY_MAX = 1'000'000'000;
};

/// `value + add`, but no more than `cap`. The sum cannot overflow.
constexpr int AddCapped(int value, int add, int cap) {
  const std::int64_t sum = std::int64_t{value} + add;
  return sum < cap ? static_cast<int>(sum) : cap;
}

}  // namespace game
