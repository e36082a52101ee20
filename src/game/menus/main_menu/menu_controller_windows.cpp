// The five command windows and their top buttons.

#include "game/foundation/dialogs/exit_question.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/menus/main_menu/menu_controller.h"
#include "game/menus/main_menu/menu_window_param.h"

namespace game {
namespace {

using Window = MenuController::Window;

// Matches no index, so `HighlightTopButton` sets every button to normal.
constexpr int kNoWindow = -1;

/// Entries that keep their values but are not offered. The feather is only for a room with a cat in it.
bool IsHidden(int window, int entry, bool featherOffered) {
  using Communication = MenuController::Communication;
  using GoOut = MenuController::GoOut;
  // The value that `PetSetting` skips between `CashClear`, 4, and `Migration`, 6. The window still
  // has an item at that index, so it must be kept out of sight.
  constexpr int kUnusedSetting = 5;
  switch (static_cast<Window>(window)) {
    case Window::Communication:
      return static_cast<Communication>(entry) == Communication::CatTease && !featherOffered;
    case Window::GoOut:
      return static_cast<GoOut>(entry) == GoOut::Hotel || static_cast<GoOut>(entry) == GoOut::FosterParent;
    case Window::PetSetting:
      return entry == kUnusedSetting;
    default:
      return false;
  }
}

// A list may be shorter than its window: with three flags, entry 4 counts as not set. The index
// must not be negative.
bool IsSet(const std::vector<bool>& flags, int index) { return index < std::ssize(flags) && flags[index]; }

}  // namespace

// Follows `_parentIndex`, so a window has to be closed before that index moves on.
MenuWindowParam& MenuController::CurrentWindow() const { return *_windowController[_parentIndex]; }

void MenuController::SetupWindowButtons(int window) {
  _parentButton[window]->onClick.Add(Bind([this, window] { OnTopButton(window); }));
  MenuWindowParam& views = *_windowController[window];
  // Hidden entries get their handler too, so `SetupWindowButtonLock` can show the feather later
  // without binding anything. The handler carries the entry alone; the window is taken from
  // `_parentIndex` at the press.
  for (int entry = 0; entry < views.ItemCount(); ++entry) {
    views.Item(entry).Get<engine::Button>()->onClick.Add(Bind([this, entry] { OnEntryButton(entry); }));
    views.Item(entry).SetActive(!IsHidden(window, entry, FeatherOffered));
  }
  views.back->onClick.Add(Bind(&MenuController::OnWindowBackButton));
  views.decide->onClick.Add(Bind(&MenuController::OnDecideButton));
}

// Shuts whatever is still open without a fade and resets the captions. Window 2 gets
// `MainMenu_WinName02` and `MainMenu_Description20`.
void MenuController::InitWindows() {
  _parentIndex = 0;
  _childIndex = 0;
  HighlightTopButton(kNoWindow);
  for (int window = 0; window < kWindowCount; ++window) {
    MenuWindowParam& views = *_windowController[window];
    const AnimatorRef fade = views.GetNode().Get<engine::Animator>();
    if (IsFadedIn(fade)) AnimationUtil::ChangeFadeAnim(fade, FadeAnimStates::Init);
    for (int entry = 0; entry < views.ItemCount(); ++entry) {
      AnimationUtil::ChangeButtonAnim(views.Item(entry), ButtonAnimStates::Normal);
    }
    views.windowName->SetTextId(engine::Format("MainMenu_WinName0{0}", window));
    views.menuDiscription->SetTextId(engine::Format("MainMenu_Description{0}0", window));
  }
}

void MenuController::HighlightTopButton(int window) {
  for (int i = 0; i < kWindowCount; ++i) {
    AnimationUtil::ChangeButtonAnim(_parentButton[i]->GetNode(),
                                    i == window ? ButtonAnimStates::Highlighted : ButtonAnimStates::Normal);
  }
}

void MenuController::OnTopButton(int window) {
  // `Accepts` takes a single state, while this button works in both `Window` and `Parent`, so the
  // tutorial is checked by itself.
  if (_tutorial) return;
  HighlightTopButton(window);
  if (_menuState == MenuState::Window) {
    // Pressing the button of the open window shuts it, which also clears the highlight set above.
    if (window == _parentIndex) return OnWindowBackButton();
    // Closes with the old `_parentIndex` and `_childIndex`, which `CloseWindow` needs to find the
    // window and entry to reset. It is muted because `OpenWindow` plays its own sound.
    CloseWindow(/*mute=*/true);
    _parentIndex = window;
    OpenWindow(/*resetChildIndex=*/true);
  } else if (_menuState == MenuState::Parent) {
    _parentIndex = window;
    _menuState = MenuState::Window;
    EventNotifier::Notify(Event::UI_HideCallAnimation);
    OpenWindow(/*resetChildIndex=*/true);
    SetPagesEnabled(false);
  }
}

// Shows the window at `_parentIndex`, which the caller has set along with the state. On a reset
// the first visible entry is selected; if none is shown, the old index stays.
void MenuController::OpenWindow(bool resetChildIndex) {
  const MenuWindowParam& window = CurrentWindow();
  if (resetChildIndex) _childIndex = window.FirstShownItem().value_or(_childIndex);
  AnimationUtil::ChangeFadeAnim(window.GetNode(), FadeAnimStates::FadeIn);
  AnimationUtil::ChangeFadeAnim(_sideParent, FadeAnimStates::FadeOut);
  AnimationUtil::ChangeButtonAnim(window.Item(_childIndex), ButtonAnimStates::Highlighted);
  Audio::PlaySE(Audio::SystemSE().next);
  SwitchDescription();
  AndroidBackKey::Remove(ExitApplication);
  // From here the back key shuts the window instead of raising the exit question; `CloseWindow`
  // swaps the two again.
  AndroidBackKey::Add(Bind(&MenuController::OnWindowBackButton));
}

// Leaves `_menuState` and both indices as they are, so the same window can be reopened on the same
// entry.
void MenuController::CloseWindow(bool mute) {
  AnimationUtil::ChangeFadeAnim(CurrentWindow().GetNode(), FadeAnimStates::FadeOut);
  AnimationUtil::ChangeButtonAnim(CurrentWindow().Item(_childIndex), ButtonAnimStates::Normal);
  if (!mute) Audio::PlaySE(Audio::SystemSE().back);
  AndroidBackKey::Remove(Bind(&MenuController::OnWindowBackButton));
  AndroidBackKey::Add(ExitApplication);
}

void MenuController::OnWindowBackButton() {
  if (!Accepts(MenuState::Window)) return;
  ReturnToParent();
  CloseWindow(/*mute=*/false);
  HighlightTopButton(kNoWindow);
  SetPagesEnabled(true);
}

void MenuController::OnEntryButton(int entry) {
  if (!Accepts(MenuState::Window)) return;
  // Choosing takes two presses: the first on entry 3 selects it and shows its description, the
  // second decides.
  entry == _childIndex ? OnDecideButton() : SetChildIndex(entry);
}

void MenuController::SetChildIndex(int entry) {
  const MenuWindowParam& window = CurrentWindow();
  if (entry >= window.ItemCount()) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  AnimationUtil::ChangeButtonAnim(window.Item(entry), ButtonAnimStates::Highlighted);
  // Would undo the highlight if `entry` were already selected; `OnEntryButton` sends that case to
  // `OnDecideButton` instead.
  AnimationUtil::ChangeButtonAnim(window.Item(_childIndex), ButtonAnimStates::Normal);
  Audio::PlaySE(Audio::SystemSE().selectInChild);
  _childIndex = entry;
  SwitchDescription();
}

// Window 1, entry 3 reads `MainMenu_Description13`, or `MainMenu_Description13Closed` while it is
// locked.
void MenuController::SwitchDescription() {
  CurrentWindow().menuDiscription->SetTextId(
      engine::Format("MainMenu_Description{0}{1}{2}", _parentIndex, _childIndex, IsClosedContent() ? "Closed" : ""));
}

void MenuController::OnDecideButton() {
  if (!Accepts(MenuState::Window)) return;
  // A locked entry answers with a sound only; the window stays open and the selection stands.
  IsClosedContent() ? Audio::PlaySE(Audio::SystemSE().nonSelectable) : SelectCommandButton();
}

void MenuController::SelectCommandButton() {
  // The conventions are entries 3 to 7 of the go-out window. Entry 5 gives class 2 and opens its
  // prizes; entry 1 gives -2 and leaves at once.
  const int discClass = _childIndex - GOOUT_DIFF;
  if (static_cast<Window>(_parentIndex) == Window::GoOut && discClass >= 0 && discClass < kClassCount) {
    OpenReward(discClass);
  } else {
    Audio::PlaySE(Audio::SystemSE().decide);
    Leave();
  }
  // `Leave` does not go through `CloseWindow`, so the window's handler has to come off the back
  // key here.
  AndroidBackKey::Remove(Bind(&MenuController::OnWindowBackButton));
}

const std::vector<bool>& MenuController::ClosedFlags(int window) const {
  // Static because a reference to it is returned. Its emptiness leaves the pet settings with no
  // locks.
  static const std::vector<bool> kNeverLocked;
  const std::vector<bool>* const flags[kWindowCount] = {&CommunicationClosedFlags, &GoOutClosedFlags,
                                                        &ShoppingClosedFlags, &HouseSettingClosedFlags, &kNeverLocked};
  return *flags[window];
}

bool MenuController::IsClosedContent() const { return IsSet(ClosedFlags(_parentIndex), _childIndex); }

// Run it again after changing the flags or `FeatherOffered`; neither takes effect by itself.
void MenuController::SetupWindowButtonLock() {
  for (int window = 0; window < kWindowCount; ++window) {
    const MenuWindowParam& views = *_windowController[window];
    for (int entry = 0; entry < views.ItemCount(); ++entry) {
      const bool hidden = IsHidden(window, entry, FeatherOffered);
      views.Item(entry).SetActive(!hidden);
      // A hidden entry shows no lock, even if its flag is set.
      const bool locked = IsSet(ClosedFlags(window), entry) && !hidden;
      engine::Text& label = views.LockText(entry);
      // The label's parent is switched, so whatever surrounds the text appears and goes with it.
      label.GetNode().Parent()->SetActive(locked);
      if (locked) label.SetTextId(engine::Format("MainMenu_Lock{0}{1}", window, entry));
    }
  }
}

void MenuController::SwitchActiveNotifierIcon(bool active, int window, int entry) {
  const MenuWindowParam& views = *_windowController.at(window);
  // `kTopButton` is -1 and passes this check; an entry beyond the window's items is ignored. A
  // window outside the list makes `at` throw.
  if (entry >= views.ItemCount()) return;
  engine::Node& button = entry == kTopButton ? _parentButton[window]->GetNode() : views.Item(entry);
  button.Search("Notice")->SetActive(active);
}

}  // namespace game
