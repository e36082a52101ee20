/*
 * Links the pattern window to the room, the save data and the wallet. It loads the window and
 * hooks up its callbacks, then waits in Select until the window posts that it has closed. Patterns
 * under the cursor are put on the room at once, while _idList holds those to return to and changes
 * just on a purchase.
 */
#include "game/home/decor/room_changer.h"

#include "game/content/master/master.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/sound/audio.h"
#include "game/home/decor/make_over_controller.h"
#include "game/save/table_lookup.h"
#include "game/save/user/user_data.h"

namespace game {

RoomChangeFSM::RoomChangeFSM(DecorScreen& parent, int roomDataId, std::span<int> idList)
    : _parent(parent), _roomDataId(roomDataId), _idList(idList) {
  FSM_BIND_STATES(Loading, Select, Fin);
  // Without surfaces to change or a known theme there is nothing to choose. OnWindowLoaded relies
  // on this check when it reads the theme's roomId.
  if (!_changeUtil.Enable() || !Master::RoomTheme::GetParam(_roomDataId)) SetNextState(States::Fin);
  EventNotifier::AddOneListener(Event::UI_OnOutMakeOverUI,
                                Bind([this](const EventArg&) { SetNextState(States::Fin); }));
  UserData::GetUserData().ClearEventFlag(EventFlags::MenuInfoRoomPattern);
}

void RoomChangeFSM::InitLoading() {
  _parent.Load("ui_change_wallpaper", "UIChangeWallpaper", Bind(&RoomChangeFSM::OnWindowLoaded));
}

void RoomChangeFSM::OnWindowLoaded(engine::Node& window) {
  MakeOverController& controller = *window.Get<MakeOverController>();
  // The controller gets a copy of the ids, while _idList still refers to the owner's storage; a
  // purchase therefore updates each of them separately.
  controller.SetItem(Master::RoomTheme::GetParam(_roomDataId)->roomId, {_idList.begin(), _idList.end()});
  controller.OnChangedTarget = Bind(&RoomChangeFSM::OnChangedTarget);
  controller.OnReturnParentMenu = Bind(&RoomChangeFSM::OnReturnParentMenu);
  controller.OnPurchase = Bind(&RoomChangeFSM::OnPurchase);
  controller._onStartFinish = _parent.Bind(&DecorScreen::HideWallet);
  SetNextState(States::Select);
}

void RoomChangeFSM::OnChangedTarget(Target target, int id, bool isNew) {
  _changeUtil.ChangePattern(target, id);
  const RoomSaveData* owned = FindRow(UserData::GetRoomPatternDataList(), id, &RoomSaveData::id);
  if (!isNew || !owned) return;
  // The row found is read-only, so the flag is cleared on a copy that is then stored.
  RoomSaveData seen = *owned;
  seen.FlagOff(ItemFlags::IsNew);
  UserData::SetRoomPatternData(seen);
}

void RoomChangeFSM::OnReturnParentMenu(Target target) {
  // The target doubles as the index. After a purchase this entry is already the new pattern, so
  // leaving the tab keeps it on the room.
  _changeUtil.ChangePattern(target, _idList[static_cast<int>(target)]);
}

bool RoomChangeFSM::OnPurchase(int id) {
  const auto pattern = Master::RoomPattern::GetParam(id);
  // Returning false before any money moves lets the controller keep its payment page open.
  if (!pattern || !CanPayFor(*pattern)) return false;
  PayFor(*pattern);
  Audio::PlaySE(pattern->payment == PaymantType::Ticket ? Audio::SystemSE().useTickt : Audio::SystemSE().usePoint);
  // A type that names none of the three surfaces changes none of them.
  if (const auto surface = static_cast<std::size_t>(pattern->type); surface < _idList.size()) _idList[surface] = id;
  // Reserved after both the payment and the new id have been written.
  UserData::ReserveAutoSave();
  _parent.UpdateWallet();
  return true;
}

}  // namespace game
