/*
 * The menu of disc play: it lists the discs the player owns, filters them by tab and shows the
 * chosen one on the first top button. It fades between two views, the game with its own button and
 * the menu with the pets' information, and `_state` follows which one is up. Leaving fades the
 * buttons out and then tells the rest of the game by an event.
 */
#include "game/play/disc/disc_menu.h"

#include "engine/scene/node.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(DiscMenu);

namespace {

constexpr char kButtonIcon[] = "Icon";  ///< The picture of a top button.

}  // namespace

void DiscMenu::Declare(engine::Fields& fields) {
  MenuCommon::Declare(fields);
  fields.Required("gameButton", _gameButton);
  DeclareSelection(fields);
}

const std::vector<ToySaveData>& DiscMenu::OwnedToys() const { return UserData::GetDiscDataList(); }

void DiscMenu::InitIconList() {
  // The disc type as a number becomes the icon's type, which the tab filter compares.
  ListOwnedToys(Master::Disc::GetParam, [](const auto& master) { return static_cast<int>(master.discType); });
}

// Tab 0 shows all discs and each later tab the type one below its number: tab 2 shows type 1.
bool DiscMenu::TabFilterFunc(const DiscIconParam& icon, int tab) const { return tab == 0 || icon.type == tab - 1; }

void DiscMenu::Start() {
  InitIconList();
  Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST);
  _menuWindow->ChangeCursorTargetIcon(0);
  AnimationUtil::ChangeFadeAnim(_mainMenuButtonsParent, FadeAnimStates::Init);
  if (!_mainMenuButtons.empty()) AnimationUtil::ChangeButtonAnim(*_mainMenuButtons.front(), ButtonAnimStates::Normal);
  Fade(_gameButton, FadeAnimStates::FadeIn);
  SetDefaultToy();
  // Start opens in the game view, with the game button faded in and the menu's own fade at its
  // initial state.
  _state = State::Game;
  ChangeFade(FadeAnimStates::Init);
  FadeInGroupsWithPets();
}

void DiscMenu::OnChangeSelect(int id, bool selected) {
  // The base class goes first; the sprite that `_buttonImage` holds afterwards is copied to the
  // top button.
  ToyMenu::OnChangeSelect(id, selected);
  if (_mainMenuButtons.empty()) return;
  const engine::Ref<engine::Node> icon = _mainMenuButtons.front()->Search(kButtonIcon);
  const engine::Ref<engine::SpriteImage> first = icon ? icon->Get<engine::SpriteImage>() : nullptr;
  if (first) first->sprite = _buttonImage->sprite;
}

void DiscMenu::SwitchFade(bool fade) {
  // True leaves the menu for the game view, with the cancel sound; false returns to the state
  // before it, with the decide sound.
  if (fade) {
    ChangeState(State::Game);
    Fade(_petInfoParent, FadeAnimStates::Finish);
    ChangeFade(FadeAnimStates::FadeOut);
    Fade(_gameButton, FadeAnimStates::FadeIn);
    Audio::PlaySE(Audio::SystemSE().cancel);
  } else {
    _state = _prevState;
    Fade(_petInfoParent, FadeAnimStates::Init);
    ChangeFade(FadeAnimStates::FadeIn);
    Fade(_gameButton, FadeAnimStates::FadeOut);
    Audio::PlaySE(Audio::SystemSE().decide);
  }
}

void DiscMenu::FadeWindow() { EventNotifier::Notify(Event::UI_OnFadeDiscMenu); }

void DiscMenu::FinishThrowMode() { LeaveMode(); }

engine::Routine DiscMenu::FinishModeRoutine() {
  // The event is the one that the disc HUD names as its menu's way out, so the two must stay the
  // same.
  return FadeOutAndTell({AnimatorOf(_gameButton), _buttonParent}, Event::UI_OnOutDiscUI, "DiscMenu");
}

}  // namespace game
