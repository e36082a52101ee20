/*
 * Declares the stored fields of a pet personality and the language columns of its text, each after
 * its base's key.
 */
#include "game/content/master/personality_param.h"

#include "engine/core/fields.h"

namespace game {

void AnimalPersonalityTextParam::Declare(engine::Fields& f) {
  IMasterTextParam::Declare(f);
  // Made once, on the first call, and shared by all rows.
  static const auto textColumns = LocalizedText::ColumnsOf("text");
  text.DeclareColumns(f, textColumns);
}

void AnimalPersonalityParam::Declare(engine::Fields& f) {
  IMasterParam::Declare(f);
  f("mood", mood);
  f("full", full);
  f("thirsty", thirsty);
  f("clean", clean);
  f("exp", exp);
  f("point", point);
  f("ticket", ticket);
  f("treasure", treasure);
}

}  // namespace game
