#pragma once

#include <memory>
#include <vector>

#include "game/dressup/patterns/ui_stencil.h"
#include "game/foundation/flow/fsm.h"

namespace game {

enum class StencilStates { Top, Part, Shape, Color, Adjustment, Preview, Finish };

/// The machine of the pattern editor's screen: a footer that leads to three lists, which all work alike. The pet shows
/// whatever is under the cursor, and going back restores what was last decided.
class Stencil final : public FSM<StencilStates> {
 public:
  explicit Stencil(UIStencil& screen);

  void Initialize(const SStencilsParamSaveData& pattern, const OwnShapes& ownShapes);

  engine::Action OnFinish;

 private:
  struct List {
    bool Has(int index) const { return index >= 0 && index < std::ssize(items); }
    template <class Item>
    Item& Add() {
      return static_cast<Item&>(*items.emplace_back(std::make_unique<Item>()));
    }

    engine::Ref<CommonItemWindow> window;
    std::vector<std::unique_ptr<StencilItemData>> items;
    int decided = 0;  ///< The window's `CurrentIndex` is the cursor.
  };

  List& ListOf(States state) { return _lists[static_cast<int>(state) - static_cast<int>(States::Part)]; }
  /// `saved` may be anything; outside the list it counts as the first.
  void SetUpList(States state, engine::Ref<CommonItemWindow> window, const char* titleId, int saved);
  /// True while the player's taps belong to that state: it is current, and not about to be left.
  bool IsIn(States state) const { return State() == state && NextState() == state; }

  void InitTop();
  void FinTop();
  void OnTopBack();

  void OpenList();
  void CloseList();
  void OnIcon(States state, int index);
  void OnDecide(States state);
  void OnPreview(States state);
  void OnListBack(States state);
  void OnListBackKey() { OnListBack(State()); }
  void Announce(States state, int index);

  void InitPart() { OpenList(); }
  void InitShape() { OpenList(); }
  void InitColor() { OpenList(); }
  void FinPart() { CloseList(); }
  void FinShape() { CloseList(); }
  void FinColor() { CloseList(); }

  void InitPreview();
  void FinPreview();
  void OnPreviewBack();

  void InitFinish();
  engine::Routine FinishRoutine();

  /// No button leads here, and there is nothing to adjust.
  void ExecAdjustment() { SetNextState(States::Top); }

  // These states only wait for the player.
  void ExecTop() {}
  void ExecPart() {}
  void ExecShape() {}
  void ExecColor() {}
  void ExecPreview() {}
  void ExecFinish() {}

  UIStencil& _stencilUI;  ///< Owns the machine.
  std::array<List, 3> _lists;
  States _BeforeState = States::Part;  ///< The list that was opened last.
};

}  // namespace game
