#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/foundation/widgets/buttons.h"
#include "game/menus/windows/menu_common.h"
#include "game/save/records/item_save_data.h"

namespace game {

/// The base of the menus of toy play (throw toys, discs, wands). Its item window lists the toys of one kind that the
/// player owns, each with its wear, and a button shows the one in hand with its wear. A toy whose id the tables lack
/// stays in the save but is not offered.
template <class Param>
class ToyMenu : public MenuCommon<Param> {
 public:
  static constexpr const char* EMPTY_TEXT_ID = "ThrowToys_DoNotHaveItem";

  /// Takes the wear and the stock of each listed toy from the save; a toy used up leaves the list.
  void UpdateDurable() {
    bool emptied = false;
    for (const ToySaveData& owned : OwnedToys()) {
      Param* icon = this->FindIcon(owned.id);
      if (!icon) continue;
      icon->durable = owned.durable;
      icon->count = owned.count;
      this->_menuWindow->UpdateIconParam(owned.id);
      if (owned.id == _selectId) ShowSelected(icon, true);
      emptied = emptied || owned.count <= 0;
    }
    if (emptied) InitIconList();  // After the loop, which the rebuild would pull out from under it.
  }

  /// The first toy of the first tab, or none when the player owns none.
  void SetDefaultToy() {
    this->_menuWindow->ResetTabPosition();
    this->OnChangeTab(0);
    if (this->_menuWindow->IconsCount() > 0) {
      this->_menuWindow->SetDefaultItem();
    } else {
      ShowSelected(nullptr, false);
      _selectId = MenuWindowBase::NON_SELECTED_ID;
    }
    this->_menuWindow->ChangeCursorTargetIcon(0);
  }

  int SelectId() const { return _selectId; }

 protected:
  /// Ends the mode: the menu gives the back key up, and fades out and tells its owner (`FinishModeRoutine`).
  void LeaveMode() {
    this->ChangeState(MenuCommonBase::State::Finish);
    this->SetBackKey({});
    Audio::PlaySE(Audio::SystemSE().cancel);
    this->StartRoutine(this->FinishModeRoutine());
  }

  /// The save's list of the toys that this menu offers.
  virtual const std::vector<ToySaveData>& OwnedToys() const = 0;
  virtual void InitIconList() = 0;

  /// Shows or hides a group by its fade; a group that the template lacks is passed over.
  static void Fade(const engine::Ref<engine::Node>& group, FadeAnimStates state) {
    if (group) AnimationUtil::ChangeFadeAnim(*group, state);
  }

  static void SetText(const engine::Ref<engine::Text>& text, std::string_view id) {
    if (text) text->SetText(TextData::GetText(id));
  }

  /// The item window's icons move its cursor, while the window has the focus, and decide; its control buttons decide
  /// and go back.
  void WireWindow(engine::Action decide, engine::Action back) {
    this->_menuWindow->SetupIconButton(this->Bind(&ToyMenu::OnWindowMove), decide);
    this->_menuWindow->SetupControlButton(decide, back);
  }

  /// A button that is held: `down` as the finger lands on it, `up` as it lifts; whatever it did before is dropped.
  static void WireHold(LongTapButton& button, const engine::Action& down, const engine::Action& up) {
    button.onTapDown.Clear();
    button.onTapDown.Add(down);
    button.onTapUp.Clear();
    button.onTapUp.Add(up);
  }

  /// The close of the menu: the further fade groups and `groups` fade out, and from the frame in which the button
  /// layer begins to, `closed` is told.
  engine::Routine FadeOutAndTell(std::vector<AnimationUtil::AnimatorRef> groups, Event closed, std::string menu) {
    for (const auto& group : this->_fadeAnim) Fade(group, FadeAnimStates::FadeOut);
    for (const auto& group : groups) AnimationUtil::ChangeFadeAnim(group, FadeAnimStates::FadeOut);
    co_await WaitWhileFadedIn(_buttonParent);
    EventNotifier::Notify(closed);
    DebugLogManager::addLog(menu, "ModeFinish", 3, DebugLogManager::logType::def);
  }

  /// The animator of a group, or none.
  static AnimationUtil::AnimatorRef AnimatorOf(const engine::Ref<engine::Node>& group) {
    return group ? group->Get<engine::Animator>() : AnimationUtil::AnimatorRef();
  }

  void DeclareSelection(engine::Fields& fields) {
    fields.Required("buttonParent", _buttonParent);
    fields.Required("buttonImage", _buttonImage);
    fields("buttonBreakObject", _buttonBreakObject);
    fields.Required("buttonDurable", _buttonDurable);
    fields.Required("defaultSprite", _defaultSprite);
  }

  /// Lists anew the owned toys that `lookup` finds a record for, in the records' order; `type` gives an icon's tab.
  template <class Lookup, class Type>
  void ListOwnedToys(Lookup lookup, Type type) {
    this->_iconParamList.clear();
    for (const ToySaveData& owned : OwnedToys()) {
      if (owned.count <= 0) continue;
      const auto master = lookup(owned.id);
      if (!master) continue;
      AddToyIcon(*master, owned.count, owned.durable, type(*master));
    }
    std::ranges::stable_sort(this->_iconParamList, {}, [](const auto& icon) { return icon->sortPrio; });
  }

  template <class Record>
  Param& AddToyIcon(const Record& master, int count, int durable, int type) {
    Param& icon = this->AddIcon();
    icon.Describe(master);
    icon.count = count;
    icon.durable = durable;
    icon.type = type;
    icon.sprite = this->GetSprite(master.GetIconSpriteName());
    return icon;
  }

  /// The tabs of toys by feature: all, simple, scent, sound.
  static bool FeatureTab(int type, int tab) {
    switch (tab) {
      case 0:
        return true;
      case 1:
        return type == static_cast<int>(ToyFeature::Simple);
      case 2:
        return type == static_cast<int>(ToyFeature::Scent);
      case 3:
        return type == static_cast<int>(ToyFeature::Sound);
      default:
        return type == tab - 1;
    }
  }

  void OnChangeSelect(int id, bool selected) override {
    if (Param* icon = this->FindIcon(id)) {
      ShowSelected(icon, selected);
      icon->selected = selected;
    }
    _selectId = this->_menuWindow->GetSelectId();
  }

  void OnWindowMove(int index) {
    if (this->_state == MenuCommonBase::State::Window) this->_menuWindow->ExecMove(index);
  }

  /// Closes the item window, which the menu's owner answers by bringing back the top buttons.
  virtual void FadeWindow() = 0;

  /// The toy under the cursor is chosen, and the window closes.
  void OnWindowDecide() {
    if (this->_state != MenuCommonBase::State::Window) return;
    this->_menuWindow->ExecDoNotDecide();
    FadeWindow();
    Audio::PlaySE(Audio::SystemSE().decide);
  }

  /// The window closes, with the choice as it stands.
  void OnWindowBackButton() {
    if (this->_state != MenuCommonBase::State::Window) return;
    FadeWindow();
    Audio::PlaySE(Audio::SystemSE().cancel);
  }

  void ShowSelected(const Param* icon, bool selected) {
    const bool shown = icon && selected;
    _buttonImage->sprite = shown ? icon->sprite : _defaultSprite;
    _buttonDurable->SetText(shown ? engine::Format("{0:d}", icon->durable) : "0");
    if (_buttonBreakObject) _buttonBreakObject->SetActive(shown && icon->durable > 0);
  }

  /// Adds the pets' cards to the further fade groups and fades them all in from the beginning.
  void FadeInGroupsWithPets() {
    if (this->_petInfoParent) this->_fadeAnim.push_back(this->_petInfoParent);
    this->FadeInGroups();
  }

  engine::Ref<engine::Animator> _buttonParent;
  engine::Ref<engine::SpriteImage> _buttonImage;
  engine::Ref<engine::Node> _buttonBreakObject;
  engine::Ref<engine::Text> _buttonDurable;
  std::shared_ptr<engine::Sprite> _defaultSprite;
  int _selectId = MenuWindowBase::NON_SELECTED_ID;
};

}  // namespace game
