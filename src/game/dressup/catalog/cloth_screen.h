#pragma once

#include "game/dressup/catalog/cloth_browser.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/menus/windows/menu_listeners.h"

namespace game {

/// A browser that the player steers: from the shelves to a design, to its colours, to a closer look, and back by the
/// buttons or the back key. What deciding on a colour means is left to the wardrobe and the shop.
class ClothScreen : public ClothBrowser, public virtual MenuListeners {
 public:
  enum class State {
    Window = 1,  ///< The designs.
    SubWindow,   ///< The colours.
    Preview,
    Game,  ///< The shop's payment window.
    Finish = 6,
  };

  void Declare(engine::Fields& fields) override;

  State CurrentState() const { return _state; }
  /// Carries the swipe and the pinch that turn and zoom the view.
  engine::Ref<engine::Node> CameraInput() const { return _cameraInput; }

  engine::Action OnChangedGroupId;  ///< The cursor has landed on a design.

 protected:
  /// Fades the screen in on the first shelf, and wires all its buttons.
  void Open(std::string_view emptyTextId);

  /// The back key follows the state, so it always has exactly that state's step.
  void ChangeState(State state);
  /// For while a popup has the key.
  void ReleaseBackKey();
  /// From the colours back to the designs: with the sound of going back, or `quietly` after a decision, which has a
  /// sound of its own.
  void ReturnToDesigns(bool quietly = false);
  /// Fades everything out, and posts `closed` once that has begun.
  engine::Routine FinishModeRoutine(Event closed);

  /// After another shelf has been listed, and before the cursor lands on it.
  virtual void OnShelfChanged() {}
  virtual void OnChangedTargetIdBase(int prevId, int targetId, bool isNew) = 0;
  virtual void subDecideAction() = 0;
  virtual void MoveView(bool isPreview) = 0;
  virtual void FinishMode() = 0;
  virtual void OnBackKey();

 private:
  void WireButtons();
  void OnPartButton(int part);
  void tabDecideAction();
  void OnPreviewButton();
  void OnTabBackButton();
  void OnSubBackButton();
  void OnPreviewBackButton();

  std::vector<engine::Ref<engine::Node>> _fadeAnim;  ///< The groups that come and go with the screen.
  engine::Ref<engine::Node> _buttonsParent, _previewButtonGroup, _cameraInput;
  engine::Ref<engine::Button> _previewBackButton;
  State _state = State::Window;
};

}  // namespace game
