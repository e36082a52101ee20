/*
 * Registers the letter's components and binds each named field to the member that receives it. All
 * fields are declared as required.
 */
#include "game/progress/login_bonus/ui_login_bonus.h"

#include "engine/assets/asset_reader.h"
#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(UILoginBonus);
ENGINE_COMPONENT(UILoginBonusIcon);
ENGINE_COMPONENT(UILoginBonusCMIcon);

void UILoginBonusIcon::Declare(engine::Fields& fields) {
  fields.Required("itemGroup", itemGroup);
  fields.Required("itemIcon", itemIcon);
  fields.Required("itemCount", itemCount);
  fields.Required("priceGroup", priceGroup);
  fields.Required("priceIcon", priceIcon);
  fields.Required("priceText", priceText);
}

// An amount is all this icon can show, so it has no counterpart to the item group of
// UILoginBonusIcon.
void UILoginBonusCMIcon::Declare(engine::Fields& fields) {
  fields.Required("priceIcon", priceIcon);
  fields.Required("priceText", priceText);
}

// Fills the nested struct, not the component itself. LoginBonusFSM copies that struct when the
// screen arrives and works on the copy, so a new member needs its line here to be of use there.
void UILoginBonus::Declare(engine::Fields& fields) {
  fields.Required("root", ControlParam.root);
  fields.Required("bgList", ControlParam.bgList);
  fields.Required("msgText", ControlParam.msgText);
  fields.Required("positions", ControlParam.positions);
  fields.Required("icon", ControlParam.icon);
  fields.Required("cmIcon", ControlParam.cmIcon);
  fields.Required("moneySprite", ControlParam.moneySprite);
  fields.Required("ticketSprites", ControlParam.ticketSprites);
  fields.Required("fatherFont", ControlParam.fatherFont);
  fields.Required("cmButton", ControlParam.cmButton);
  fields.Required("cmButtonText", ControlParam.cmButtonText);
  fields.Required("nextButton", ControlParam.nextButton);
}

}  // namespace game
