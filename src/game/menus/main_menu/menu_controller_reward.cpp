// The window that shows a competition's prizes before the player enters it.

#include "engine/ui/controls/button.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/content/master/master.h"
#include "game/foundation/dialogs/exit_question.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/main_menu/menu_controller.h"

namespace game {
namespace {

/// The prize disc of the first class; those of the others follow it.
constexpr int BIGINAR_DISC_ID = 21;

// Indexed by class, so the order must match the convention entries of `GoOut`.
constexpr const char* HEADER_NAME_CONVENTION[MenuController::kClassCount] = {
    "HeaderName_FrisbeeConvention_0", "HeaderName_FrisbeeConvention_1", "HeaderName_FrisbeeConvention_2",
    "HeaderName_FrisbeeConvention_3", "HeaderName_FrisbeeConvention_4"};
// Appended to the title of each class.
constexpr char CONVENTION_REWARD[] = "Convention_Reward00";

}  // namespace

void MenuController::DeclareReward(engine::Fields& fields) {
  fields.Required("rewardObj", _rewardObj);
  fields.Required("iconTicket", _iconTicket);
  fields.Required("ticketSprite", _ticketSprite);
  fields.Required("rewardDiscSprite", _rewardDiscSprite);
  fields.Required("trophyImage", _trophyImage);
  fields.Required("discLevelName", _discLevelName);
  fields.Required("discSprite", _discSprite);
  fields.Required("discName", _discName);
  fields.Required("moneyText", _moneyText);
  fields.Required("ticketText", _ticketText);
  fields.Required("ticketImage", _ticketImage);
  fields.Required("rewardYes", _rewardYes);
  fields.Required("rewardNo", _rewardNo);
}

void MenuController::SetupRewardButtons() {
  _rewardYes->onClick.Add(Bind(&MenuController::OnRewardYesButton));
  _rewardNo->onClick.Add(Bind(&MenuController::OnRewardNoButton));
}

// `OpenReward` copies this icon when it opens, so a change made later does not reach a prize
// window already showing. An index outside either list makes `at` throw.
void MenuController::ChangeRewardTicket(int discClass, TicketType type) {
  _iconTicket.at(discClass)->sprite = _ticketSprite.at(static_cast<int>(type));
}

// Takes the place of the command window without forgetting the choice: `_childIndex` stays, so yes
// can post it and no can return to it.
void MenuController::OpenReward(int discClass) {
  _menuState = MenuState::Reward;
  Audio::PlaySE(Audio::SystemSE().next);
  // Must precede the texts below, since the callback fills `GameRewardPoint` and
  // `GameRewardTicketCount`.
  OnDispReward(discClass);
  AnimationUtil::ChangeFadeAnim(_rewardObj, FadeAnimStates::FadeIn);

  // Class 2 looks up disc 23. If the master data has no such disc, the name stays blank.
  const auto disc = Master::Disc::GetParam(BIGINAR_DISC_ID + discClass);
  _discLevelName->SetText(TextData::GetText(HEADER_NAME_CONVENTION[discClass]) + TextData::GetText(CONVENTION_REWARD));
  _discSprite->sprite = _rewardDiscSprite[discClass];
  _discName->SetText(disc ? disc->name : "");
  _moneyText->SetText(std::to_string(GameRewardPoint));
  _ticketText->SetText(std::to_string(GameRewardTicketCount));
  _ticketImage->sprite = _iconTicket[discClass]->sprite;

  FadeOthers(false);
  CloseWindow(/*mute=*/false);
  // Has to follow `CloseWindow`, which puts `ExitApplication` back on the key.
  AndroidBackKey::Remove(ExitApplication);
  AndroidBackKey::Add(Bind(&MenuController::OnRewardNoButton));
}

void MenuController::OnRewardYesButton() {
  if (_menuState != MenuState::Reward) return;
  AndroidBackKey::Remove(Bind(&MenuController::OnRewardNoButton));
  Audio::PlaySE(Audio::SystemSE().decide);
  // Without a callback the fade ends in `PostCommand`, which sends the go-out event with the
  // convention entry.
  Leave();
}

void MenuController::OnRewardNoButton() {
  if (_menuState != MenuState::Reward) return;
  AndroidBackKey::Remove(Bind(&MenuController::OnRewardNoButton));
  AnimationUtil::ChangeFadeAnim(_rewardObj, FadeAnimStates::FadeOut);
  // Comes before `OpenWindow`, which fades the side buttons out again; the other way round they
  // would appear beside the window.
  FadeOthers(true);
  _menuState = MenuState::Window;
  // Keeps the entry, so the player is back on the class whose prizes were shown.
  OpenWindow(/*resetChildIndex=*/false);
  // Clears the pressed look for the next time the prizes are shown.
  for (const ButtonRef& answer : {_rewardYes, _rewardNo})
    AnimationUtil::ChangeButtonAnim(answer->GetNode(), ButtonAnimStates::Normal);
  Audio::PlaySE(Audio::SystemSE().cancel);
}

}  // namespace game
