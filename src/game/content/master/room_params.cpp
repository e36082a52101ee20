/*
 * Binds the columns of the room tables, base columns first, and builds a theme's scene name.
 */
#include "game/content/master/room_params.h"

#include "engine/core/fields.h"

namespace game {

void RoomItemParam::Declare(engine::Fields& f) {
  NamedParam::Declare(f);
  f("roomId", roomId);
  f("payment", payment);
  f("price", price);
}

void RoomPatternParam::Declare(engine::Fields& f) {
  RoomItemParam::Declare(f);
  f("type", type);
  f("color", color);
  f("isDefault", isDefault);
}

std::string RoomThemeParam::GetSceneName() const {
  // A grade outside 0 to 2 falls back to "A": room 3 with grade 5 gives "room03A".
  const bool hasGrade = grade >= 0 && grade < std::ssize(GRADE_STRINGS);
  return engine::Format("room{0:d2}{1}", roomId, GRADE_STRINGS[hasGrade ? grade : 0]);
}

void RoomThemeParam::Declare(engine::Fields& f) {
  RoomItemParam::Declare(f);
  f("grade", grade);
}

}  // namespace game
