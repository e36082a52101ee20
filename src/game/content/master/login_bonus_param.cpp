/*
 * Declares the fields of login rewards and their letters, and puts the chosen language's message
 * into each letter.
 */
#include "game/content/master/login_bonus_param.h"

#include "engine/core/fields.h"
#include "game/content/master/master.h"

namespace game {

void LoginBonusTextParam::SwitchLanguage(TextData::Language lang) {
  // Works on the loaded text rows, so it has to run after the table is installed; on an empty list
  // it does nothing.
  for (LoginBonusTextParam& letter : Master::LoginBonus::TextList()) letter._message = letter.message.In(lang);
}

void LoginBonusTextParam::Declare(engine::Fields& f) {
  IMasterTextParam::Declare(f);
  f("type", type);
  f("design", design);
  f("font", font);
  static const auto messageColumns = LocalizedText::ColumnsOf("message");
  message.DeclareColumns(f, messageColumns);
}

void LoginBonusParam::Declare(engine::Fields& f) {
  IMasterParam::Declare(f);
  f("loginCount", loginCount);
  f("type", type);
  f("itemId", itemId);
  f("count", count);
}

}  // namespace game
