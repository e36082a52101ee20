#pragma once

#include "game/foundation/flow/fsm.h"
#include "game/foundation/flow/fsm_host.h"
#include "game/home/decor/decor_screen.h"
#include "game/home/decor/room_change_util.h"

namespace game {

class RoomDataAccessor;

enum class RoomChangeStates { Loading, Select, Fin };

/// Shows each pattern on the active room as the cursor reaches it, and keeps only what is paid for.
class RoomChangeFSM final : public FSM<RoomChangeStates> {
 public:
  explicit RoomChangeFSM(DecorScreen& parent);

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
  std::shared_ptr<RoomDataAccessor> _room;
};

class RoomChanger final : public FSMHost<DecorScreen> {
 private:
  std::unique_ptr<FSMBase> CreateFSM() override { return std::make_unique<RoomChangeFSM>(*this); }
};

}  // namespace game
