#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/foundation/sound/clip_sets.h"
#include "game/menus/windows/menu_scroll_rect.h"

namespace game {

/// The item window of every menu and shop: a scrolling grid of icons with a cursor, a description and buttons. It
/// knows which record is under the cursor and which is chosen, tells its owner of each change, and never touches the
/// player's data. A first tap on an icon moves the cursor there; a second decides.
class MenuWindowBase : public engine::Component {
 public:
  using IconParam = game::IconParam;
  using SelectCallback = engine::Callback<void(int id, bool selected)>;
  using TargetCallback = engine::Callback<void(int prevId, int targetId, bool isNew)>;
  using IntCallback = engine::Callback<void(int)>;

  static constexpr int COLUMN_COUNT = 4;
  static constexpr int ROW_COUNT_PER_PAGE = 2;
  static constexpr int ICON_COUNT_PER_PAGE = COLUMN_COUNT * ROW_COUNT_PER_PAGE;
  static constexpr int NON_SELECTED_ID = -1;

  void Declare(engine::Fields& fields) override;

  // Setting up.

  void Init(std::shared_ptr<engine::Template> iconTemplate, SelectCallback onChangeSelect);
  /// The owner makes the cursor, since the windows of one screen share it.
  void SetCursor(engine::Ref<engine::Node> cursor) { _cursorObj = cursor; }
  /// `moveAction` gets the index of a tapped icon, and `onDecideRemoved` the cursor's.
  void SetupIconButton(IntCallback moveAction, engine::Action decideAction, IntCallback onDecideRemoved = {});
  void SetupControlButton(engine::Action decideAction, engine::Action cancleAction, IntCallback onDecideRemoved = {});
  void SetDecideButtonText(std::string_view textId);
  void ChangeWinText(std::string_view title) { _windowText->SetText(title); }
  /// What stands in place of the icons while there are none.
  void SetEmptyText(std::string_view text);
  /// Hidden until the owner asks for it.
  void ShowPreviewButton(bool shown);
  void SetupPreviewButton(engine::Action action);

  /// A layer above 0 starts hidden.
  void SetLayer(int layer, IntCallback onChangeLayer);
  void SetLayerCount(int count) { _layerCount = count; }
  int Layer() const { return _layer; }
  bool IsLastLayer() const { return _layerCount == 0 || _layer + 1 == _layerCount; }

  // The records.

  /// Lists them by `sortPrio`. The cursor's index and the chosen id stay, so the owner moves the cursor next.
  /// The remove button is offered only when one of them is `selected`.
  void ChangeParamList(IconParams iconParamList, bool isHaveRemove = false);
  int IconsCount() const { return static_cast<int>(_iconParamList.size()); }
  /// Redraws the icon under the cursor, those of one id, or all.
  void UpdateIconParam() { Redraw(_selectIndex); }
  void UpdateIconParam(int targetId);
  void UpdateAllIconParam();

  // The cursor and the choice.

  int SelectIndex() const { return _selectIndex; }
  int GetSelectId() const { return _selectId; }
  void SetSelectId(int id) { _selectId = id; }
  /// -1 when there is none.
  int IndexOf(int id) const;
  /// The first record that a decide can choose, or -1.
  int IndexOfFirstChoosable() const;

  /// An index without a record keeps the cursor where it is. `isSelectFirst` prefers the remove button, if it is shown.
  void ChangeCursorTargetIcon(int selectIndex, bool isSelectFirst = false);
  void ExecMove(int index, bool isSelectFirst = false);
  /// Chooses the record under the cursor, or lets go of it if it is the chosen one. False when nothing came of it.
  bool ExecDecide();
  /// True when it went back a layer; otherwise the owner closes the window.
  bool ExecCancle();
  /// Chooses the record under the cursor whatever its count, in silence.
  void ExecDoNotDecide();
  /// Chooses the record of `DefaultId`, or else the first, and moves the cursor to it.
  void SetDefaultItem();
  void DoSelectRemoveButton();
  /// Runs `decideAction` as if the cursor were on the `selected` record, which lets go of it.
  void DoDecideRemoveButton(engine::Action decideAction, IntCallback onDecideRemoved);

  // Looks.

  void OutFocus();
  void FadeInWindow();
  void FadeOutWindow();
  /// A sparkle at the cursor, larger for a start button. It destroys itself.
  void CreateParticle(bool startButton);
  bool IsParticlePlaying() const { return static_cast<bool>(_particleObj); }

  TargetCallback OnChangedTargetId;  ///< After each move of the cursor.
  IntCallback OnChangeAmount;        ///< Then, with the id under the cursor.
  engine::Action OnSelectRemoveButton;
  int DefaultId = NON_SELECTED_ID;
  std::string RemoveTextID;       ///< Describes the remove button.
  std::string EmptyDescriptText;  ///< Describes an empty list.
  sounds::Clip DecideClip;        ///< `Init` sets the usual one.
  bool UsedPayment = false;       ///< In a shop what is not owned can be chosen, and choosing changes no layer.
  bool PressAButton = false;      ///< A decide has chosen a record. The owner clears it.
  bool PressBButton = false;      ///< Set by every back. The owner clears it.

 private:
  /// Null for an index outside the records. The copy outlives a callback that replaces them.
  std::shared_ptr<IconParam> ParamAt(int index) const;
  int IndexOfSelected() const;
  /// Whether a decide on the record comes to something: it is owned, on sale, or the chosen one to let go of.
  bool IsChoosable(const IconParam& param) const;

  void AddIcon();
  void WireIcon(int index);
  void Redraw(int index);
  void RedrawFixed(int index, bool marksOnly);
  void Describe(std::string_view name, std::string_view description);
  void MoveCursorTo(engine::Node& button);
  void Unhighlight(int index);
  void ReleaseChoice();
  void Choose(const IconParam& param);
  void Decide(const engine::Action& decideAction);

  engine::Ref<engine::Node> _windowObj;
  std::shared_ptr<engine::Template> _particleTemplate;
  std::array<engine::Ref<engine::Node>, ICON_COUNT_PER_PAGE> _positions;
  engine::Ref<engine::Text> _windowText, _emptyText, _nameText, _descriptionText;
  engine::Ref<engine::Button> _preview, _backButton, _decideButton;
  engine::Ref<MenuScrollRect> _menuScrollRect;
  GridSteps _itemRect;

  engine::Ref<engine::Node> _particleObj;
  engine::Ref<engine::Node> _cursorObj;
  std::shared_ptr<engine::Template> _iconTemplate;
  std::vector<engine::Ref<IMenuIcon>> _iconList;  ///< One page of icons that do not scroll, at `_positions`.
  IconParams _iconParamList;
  SelectCallback _onChangeSelect;
  IntCallback _onChangeLayer;
  IntCallback _onIconClick;
  int _layer = 0;
  int _layerCount = 0;
  int _selectId = NON_SELECTED_ID;
  int _selectIndex = 0;
};

}  // namespace game
