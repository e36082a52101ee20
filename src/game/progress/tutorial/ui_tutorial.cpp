/*
 * Ties the named fields of the tutorial screens to the members that hold them, and sets a page's
 * captions when the page is created.
 */
#include "game/progress/tutorial/ui_tutorial.h"

#include "engine/assets/asset_reader.h"
#include "engine/scene/node.h"

namespace game {

ENGINE_COMPONENT(UITutorial);
ENGINE_COMPONENT(UITutorialLayout);
ENGINE_COMPONENT(UITutorialMessage);

void UITutorial::Declare(engine::Fields& fields) {
  fields.Required("root", root);
  fields.Required("layoutGroup", layoutGroup);
  fields.Required("title", title);
  fields.Required("description", description);
  fields.Required("nextButton", nextButton);
  fields.Required("actionButtonsGroup", ActionButtonsGroup);
  fields.Required("actionButtonTemplate", ActionButtonTemplate);
  fields("actionSprites", ActionSprites);
}

void UITutorialLayout::Declare(engine::Fields& fields) {
  fields("tutorialImage", tutorialImage);
  fields("textIDs", textIDs);
  fields("textItems", textItems);
}

void UITutorialLayout::OnCreate() {
  // IDs and texts pair up by index, as far as the shorter list goes: three IDs and two texts set
  // texts 0 and 1.
  for (size_t i = 0; i < std::min(textIDs.size(), textItems.size()); ++i) textItems[i]->SetTextId(textIDs[i]);
}

// Fills the nested struct, which TutorialMessageFSM copies whole once the screen has loaded.
void UITutorialMessage::Declare(engine::Fields& fields) {
  fields.Required("messageWindow", ControlParam.messageWindow);
  fields.Required("messageText", ControlParam.messageText);
  fields.Required("messageButton", ControlParam.messageButton);
  fields.Required("arrow", ControlParam.arrow);
}

}  // namespace game
