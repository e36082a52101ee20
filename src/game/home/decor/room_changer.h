#pragma once

#include <span>

#include "game/foundation/flow/fsm.h"
#include "game/foundation/flow/fsm_host.h"
#include "game/home/decor/decor_screen.h"
#include "game/home/decor/room_change_util.h"

namespace game {

enum class RoomChangeStates { Loading, Select, Fin };

/// Shows each pattern on the active room as the cursor reaches it, and keeps only what is paid for.
class RoomChangeFSM final : public FSM<RoomChangeStates> {
 public:
  RoomChangeFSM(DecorScreen& parent, int roomDataId, std::span<int> idList);

 private:
  using Target = RoomChangeUtil::Target;

  void InitLoading();
  void ExecLoading() {}
  void FinLoading() { _parent.OnLoaded(); }
  void ExecSelect() {}
  void ExecFin() { _parent.OnFinished(); }

  void OnWindowLoaded(engine::Node& window);
  void OnChangedTarget(Target target, int id, bool isNew);
  void OnReturnParentMenu(Target target);
  bool OnPurchase(int id);

  DecorScreen& _parent;
  RoomChangeUtil _changeUtil;
  int _roomDataId;
  std::span<int> _idList;
};

/// Set both fields before it starts.
class RoomChanger final : public FSMHost<DecorScreen> {
 public:
  int _roomDataId = 0;     ///< The theme of the room.
  std::span<int> _idList;  ///< The room's own pattern ids, by surface: a purchase writes into them.

 private:
  std::unique_ptr<FSMBase> CreateFSM() override { return std::make_unique<RoomChangeFSM>(*this, _roomDataId, _idList); }
};

}  // namespace game
