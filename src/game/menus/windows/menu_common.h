#pragma once

#include <functional>
#include <ranges>
#include <span>

#include "game/foundation/flow/waiting_behaviour.h"
#include "game/foundation/screen/animation_util.h"
#include "game/menus/windows/menu_listeners.h"
#include "game/menus/windows/menu_window.h"

namespace game {

class AnimalDataAccessor;

/// The part of `MenuCommon` that does not depend on the kind of record.
class MenuCommonBase : public WaitingBehaviour, public virtual MenuListeners {
 public:
  enum class State {
    CountDown,
    Parent,  ///< The top buttons have the focus.
    Window,  ///< The item window has it.
    Fade,
    Game,  ///< The activity runs; in a shop, the payment window is open.
    Finish,
    Result,
    Preview,
  };

  using TextIds = std::span<const char* const>;
  using TabFilter = engine::Callback<bool(const IconParam&, int tab)>;

  void Declare(engine::Fields& fields) override;

  State CurrentState() const { return _state; }

  // The pets' status cards, of which one shows at a time.

  int PetMax() const { return _petMax; }
  /// Makes the cards that are missing.
  void SetPetMax(int count);
  virtual void PetStatusFillIn(int petNum, std::shared_ptr<AnimalDataAccessor> pet);
  /// Wraps around at both ends.
  virtual void SwitchPetInfo(int step);
  void SelectPetInfo(int index);

  std::vector<Animal> PetType;  ///< By card.

 protected:
  /// Makes the cursor and the item window, which at once shows the first tab: add the records before.
  void Init(std::string_view emptyTextId, TextIds tabTextIds, TabFilter tabFilter);
  /// Under `parent`, or else under the menu.
  engine::Node& CreateFromTemplate(const engine::Template& original, engine::Ref<engine::Node> parent = {});
  /// For a record's `picture`, which its icon loads when it shows: a screen lists many more than it shows.
  SpriteLink GetPicture(std::string_view name) const { return _iconSprites.Find(name); }
  /// Loads the picture now, for a screen that draws it besides its icon; null when there is none of the name.
  std::shared_ptr<engine::Sprite> GetSprite(std::string_view name) const;
  void ChangeState(State state) { _prevState = std::exchange(_state, state); }
  /// Makes `step` all that the back key does for this menu; an empty one takes the key back.
  void SetBackKey(engine::Action step);

  // The top buttons.

  /// Highlights that one, or the current one for a negative index, without making it current.
  virtual void ChangeAnimMainMenuButton(int selectIndex);
  /// Takes the cursor along.
  void MoveMainMenu(int step);
  void SetMainMenu(int index);
  /// `action` gets the index of the one that was tapped.
  void SetupMainMenuButtons(engine::Callback<void(int)> action);

  // The records.

  virtual IconParams GetCurrentIconParamList() const { return _iconParamList; }
  /// The records that a tab shows.
  IconParams FilterTab(int index) const;
  virtual void OnChangeTab(int index);
  /// A chosen item counts as taken out of the stock.
  virtual void OnChangeSelect(int id, bool selected);
  /// Tells the owner, and takes the new mark from the item that the cursor has left.
  virtual void OnChangedTargetIdBase(int prevId, int targetId, bool isNew);
  /// The same, for a menu that remembers the previous item by itself, across tabs.
  virtual void OnChangedTargetIdBaseNew(int prevId, int targetId, bool isNew);
  void DispAmount() { _menuWindow->UpdateIconParam(); }
  /// A tap on an icon moves the cursor while the window has the focus.
  void OnIconMove(int index);

  // A closer look, for which the menu makes way to `panel`. Each gives the back key to `back`.

  void OpenPreview(engine::Node& panel, engine::Action back);
  void ClosePreview(engine::Node& panel, engine::Action back);

  // Opening and closing.

  /// Of the top buttons and the item window.
  virtual void ChangeFade(FadeAnimStates state);
  virtual void ChangeFadeWindow(FadeAnimStates state);
  /// Fades each of `_fadeAnim` in from the beginning, or out.
  void FadeInGroups();
  void FadeOutGroups();
  virtual void FinishMode() {}
  virtual engine::Routine FinishModeRoutine();

  std::shared_ptr<engine::Template> _cursorTemplate, _menuWindowTemplate, _iconTemplate, _petinfoTemplate;
  Sprites _tabSprites;
  MultiSpriteLinks _iconSprites;
  std::vector<engine::Ref<engine::Node>> _mainMenuButtons;
  std::vector<engine::Ref<engine::Node>> _fadeAnim;  ///< Further fade groups.
  engine::Ref<engine::Node> _petInfoParent;

  engine::Ref<engine::Node> _cursorObj;
  engine::Ref<MenuWindow> _menuWindow;
  engine::Ref<engine::Animator> _mainMenuButtonsParent, _menuWindowAnim;
  std::vector<std::string> _tabTexts;
  std::string _emptyText;
  State _state = State::Parent;
  State _prevState = State::Parent;
  int _mainMenuIndex = 0;
  IconParams _iconParamList;

  std::vector<engine::Ref<engine::Node>> _petinfo;
  std::vector<std::shared_ptr<AnimalDataAccessor>> _animalData;  ///< By card; the concrete menu fills it.
  int _petIndex = 0;
  int _petMax = 0;

 private:
  bool HasMainMenuButton(int index) const { return index >= 0 && index < std::ssize(_mainMenuButtons); }
  void ReportTarget(int prevId, int targetId, bool isNew);

  TabFilter _tabFilterFunc;
  engine::Action _backKey;
};

/// The base of the screens on which the player picks an item from a tabbed window, under a row of top buttons.
/// docs/interface.md shows how to build one.
template <class Param, class Base = MenuCommonBase>
class MenuCommon : public Base {
 protected:
  Param& AddIcon() { return static_cast<Param&>(*this->_iconParamList.emplace_back(std::make_shared<Param>())); }

  std::vector<std::reference_wrapper<Param>> Icons() const {
    std::vector<std::reference_wrapper<Param>> icons;
    for (const auto& icon : this->_iconParamList) icons.emplace_back(static_cast<Param&>(*icon));
    return icons;
  }

  /// Null when no record has the id.
  Param* FindIcon(int id) const { return static_cast<Param*>(FindRecord(this->_iconParamList, id, &IconParam::id)); }

  /// Whether the tab lists the record.
  virtual bool TabFilterFunc(const Param& icon, int tab) const = 0;

  void Init(std::string_view emptyTextId, MenuCommonBase::TextIds tabTextIds) {
    const auto filter = [this](const IconParam& icon, int tab) {
      return TabFilterFunc(static_cast<const Param&>(icon), tab);
    };
    Base::Init(emptyTextId, tabTextIds, this->Bind(filter));
  }
};

}  // namespace game
