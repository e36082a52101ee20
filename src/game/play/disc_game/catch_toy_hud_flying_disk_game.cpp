/*
 * Passes the competition's class, names, timer, points and results on to the disc controller and
 * the board. Class and names are stored, then copied in when the menu is bound. Without a
 * controller the display calls do nothing, but a finish callback still runs, so the flow that
 * waits for it goes on.
 */
#include "game/play/disc_game/catch_toy_hud_flying_disk_game.h"

#include "engine/scene/node.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/heard.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/play/disc/disc_menu_controller.h"
#include "game/play/disc_game/disc_convention_board.h"

namespace game {

ENGINE_COMPONENT(CatchToyHUD_FlyingDiskGame);

// Holds the menu back until SetDiskGameClass has run, so that it isn't built before its class is
// known.
void CatchToyHUD_FlyingDiskGame::CreateUITemplateInstance() {
  if (_createUI) CatchToyHUD_FlyingDisk::CreateUITemplateInstance();
}

void CatchToyHUD_FlyingDiskGame::GetUIControllerComponent(engine::Node& menu) {
  CatchToyHUD_FlyingDisk::GetUIControllerComponent(menu);
  // Inactive children are searched too, so a board that is still hidden is found.
  _board = menu.GetInChildren<DiscConventionBoard>(engine::Inactive::Include);
  if (!_discController) return;
  _discController->SelectDiskClass(_currentGameClass);
  if (_board) {
    _board->SetDiscClass(_currentGameClass);
    for (int i = 0; i < static_cast<int>(_animalNames.size()); ++i) _board->SetPetName(i, _animalNames[i]);
  }
}

// Only stores the class: a menu that is already bound keeps showing the earlier one.
void CatchToyHUD_FlyingDiskGame::SetDiskGameClass(int gameClass) {
  _currentGameClass = gameClass;
  _createUI = true;
}

void CatchToyHUD_FlyingDiskGame::SetTimer(float seconds) {
  if (_discController) _discController->SetTimer(seconds);
}

void CatchToyHUD_FlyingDiskGame::AddPoint(int slot, int total) {
  if (_discController && _board) _board->SetPoint(slot, total);
}

void CatchToyHUD_FlyingDiskGame::HiddenPoints() {
  if (_discController && _board) _board->HiddenPoint();
}

void CatchToyHUD_FlyingDiskGame::ShowTimeup(bool show) {
  if (_discController) _discController->DispTimeUp(show);
}

void CatchToyHUD_FlyingDiskGame::ShowPoints() {
  if (!_discController) return;
  _discController->HideTimeUp();
  if (_board) _board->DispResult();
}

void CatchToyHUD_FlyingDiskGame::ShowRewards(std::shared_ptr<AnimalDataAccessor> pet, int rank, engine::Action finish) {
  // Without a board nothing would call finish later, so it runs at once and the jingle is left
  // out.
  if (!_discController || !_board) return finish();
  Audio::PlaySE(Audio::Jingle().snd_jg_1011);
  _board->DispReward(std::move(pet), rank, std::move(finish));
}

void CatchToyHUD_FlyingDiskGame::ShowCountdown(engine::Action finish) {
  StartRoutine(OnShowCountdown(std::move(finish)));
}

void CatchToyHUD_FlyingDiskGame::ShowManualQuit(engine::Action finish) {
  StartRoutine(OnShowManualQuit(std::move(finish)));
}

engine::Routine CatchToyHUD_FlyingDiskGame::OnShowCountdown(engine::Action finish) {
  if (_discController) {
    {
      // Listening begins before the countdown starts, so that its end can't be missed, and stops
      // with this block, before the cards appear.
      const Heard counted(Event::UI_CompCountDownDiscMenu);
      _discController->StartCountDown();
      co_await engine::Until([&counted] { return static_cast<bool>(counted); });
    }
    if (_board) _board->ShowCards();
  }
  finish();
}

engine::Routine CatchToyHUD_FlyingDiskGame::OnShowManualQuit(engine::Action finish) {
  co_await ShowMessageUntilClosed(TextData::GetText("FlyingDiskGame_QuitMessage"));
  finish();
}

}  // namespace game
