/*
 * Runs the pattern window as a small state machine in which Window is the hub, Preview and Payment
 * return to it, and Finish ends it. Start wires the buttons, collects the player's patterns and
 * opens the first tab. MoveTo is the one place that moves the cursor, and it reports the pattern
 * there so that the owner can show it in the room. Leaving a tab or the window asks the owner to
 * put the surface's own pattern back.
 */
#include "game/home/decor/make_over_controller.h"

#include "game/content/master/master.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// By surface.
constexpr const char* kIconNames[] = {"ui_btn_rug_{0:d2}_{1:d2}", "ui_btn_floor_{0:d2}_{1:d2}",
                                      "ui_btn_wall_{0:d2}_{1:d2}"};

}  // namespace

ENGINE_COMPONENT(MakeOverController);

void MakeOverController::Declare(engine::Fields& fields) {
  fields.Required("window", _window);
  fields.Required("previewGroup", _previewGroup);
  fields.Required("payment", _payment);
  fields.Required("surfaceButtons", _surfaceButtons);
  fields.Required("icons", _icons);
  fields.Required("name", _name);
  fields.Required("description", _description);
  fields.Required("decide", _decideButton);
  fields.Required("cancel", _cancleButton);
  fields.Required("preview", _previewButton);
  fields.Required("previewBack", _previewBackButton);
  fields.Required("sprites", _sprites);
}

void MakeOverController::SetItem(int roomId, std::vector<int> patternIds) {
  _roomId = std::max(roomId, 1);
  UsedItem = std::move(patternIds);
}

void MakeOverController::Start() {
  for (int surface = 0; surface < kSurfaceCount; ++surface) {
    _surfaceButtons[surface]->onClick.Add(Bind([this, surface] { OnSurfaceButton(surface); }));
  }
  for (int position = 0; position < PATTERN_CNT; ++position) {
    _icons[position]->Button().onClick.Add(Bind([this, position] { OnIconButton(position); }));
  }
  _decideButton->onClick.Add(Bind(&MakeOverController::Decide));
  _previewButton->onClick.Add(Bind(&MakeOverController::Preview));
  _payment->payButton->onClick.Add(Bind(&MakeOverController::Pay));
  for (const auto& button : {_cancleButton, _previewBackButton, _payment->backButton}) {
    button->onClick.Add(Bind(&MakeOverController::Back));
  }
  AndroidBackKey::Add(Bind(&MakeOverController::Back));

  // The list must be complete before OpenSurface, which puts the cursor on the first tile and
  // reads its pattern.
  ListPatterns();
  AnimationUtil::ChangeFadeAnim(_window, FadeAnimStates::FadeIn);
  OpenSurface(_surface);
}

void MakeOverController::ListPatterns() {
  for (const RoomSaveData& owned : UserData::GetRoomPatternDataList()) {
    const auto pattern = Master::RoomPattern::GetParam(owned.id);
    // Rows keep the order of the save data. IconAt counts on them coming surface by surface, four
    // to each.
    if (pattern && pattern->roomId == _roomId) _iconParamList.push_back({pattern, owned.IsBuyable(), owned.IsNew()});
  }
}

MakeOverController::IconParam* MakeOverController::IconAt(int position) {
  // Surface 2, position 1 is entry 2 * 4 + 1 = 9.
  const int index = _surface * PATTERN_CNT + position;
  return index < std::ssize(_iconParamList) ? &_iconParamList[index] : nullptr;
}

void MakeOverController::Redraw() {
  for (int position = 0; position < PATTERN_CNT; ++position) {
    const IconParam* icon = IconAt(position);
    _icons[position]->GetNode().SetActive(icon != nullptr);
    if (!icon) continue;
    // The picture is chosen by tile position, counted from 1, and not by the pattern's id.
    _icons[position]->UpdateParam(
        *icon->pattern, _sprites.Find(engine::Format(kIconNames[_surface], _roomId, position + 1)),
        {icon->buyable, icon->isNew, icon->pattern->id == UsedItem[_surface], position == _position});
  }
}

void MakeOverController::SetState(State state) {
  const auto fadeOf = [this](State of) {
    return of == State::Window ? _window : of == State::Preview ? _previewGroup : _payment->fade;
  };
  // The exchange stores the new state and yields the old one, whose group fades out. Finish has no
  // group of its own, so nothing fades in for it.
  AnimationUtil::ChangeFadeAnim(fadeOf(std::exchange(_state, state)), FadeAnimStates::FadeOut);
  if (state != State::Finish) AnimationUtil::ChangeFadeAnim(fadeOf(state), FadeAnimStates::FadeIn);
}

void MakeOverController::OpenSurface(int surface) {
  _surface = surface;
  for (int each = 0; each < kSurfaceCount; ++each) {
    const ButtonAnimStates look = each == surface ? ButtonAnimStates::Highlighted : ButtonAnimStates::Normal;
    AnimationUtil::ChangeButtonAnim(_surfaceButtons[each]->GetNode(), look);
  }
  MoveTo(0);
}

void MakeOverController::OnSurfaceButton(int surface) {
  if (_state != State::Window) return;
  if (surface == _surface) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  // Must come before OpenSurface, which overwrites _surface; otherwise the tab being left would
  // keep its unpaid pattern in the room.
  OnReturnParentMenu(static_cast<Target>(_surface));
  OpenSurface(surface);
  Audio::PlaySE(Audio::SystemSE().next);
}

void MakeOverController::MoveTo(int position) {
  _position = position;
  Redraw();  // The new mark stays in view until the cursor has moved on.
  IconParam* icon = IconAt(position);
  if (!icon) return;
  _name->SetText(icon->pattern->name);
  _description->SetText(icon->pattern->description);
  // The owner hears isNew as true just the first time the cursor reaches a pattern; the exchange
  // clears the flag in this list, and the next Redraw drops the mark.
  OnChangedTarget(static_cast<Target>(_surface), icon->pattern->id, std::exchange(icon->isNew, false));
}

void MakeOverController::OnIconButton(int position) {
  if (_state != State::Window) return;
  // A tap on the tile already under the cursor counts as a press of the decide button.
  if (position == _position) return Decide();
  Audio::PlaySE(Audio::SystemSE().selectInChild);
  MoveTo(position);
}

void MakeOverController::Decide() {
  const IconParam* icon = IconAt(_position);
  // An empty tile, a locked pattern or the one already in use never reaches the payment page.
  if (_state != State::Window || !icon || !icon->buyable || icon->pattern->id == UsedItem[_surface]) return;
  Audio::PlaySE(Audio::SystemSE().next);
  SetState(State::Payment);
  _payment->Open(*icon->pattern, TextData::GetText("MakeOver_PaidEachTime"));
}

void MakeOverController::Pay() {
  if (_state != State::Payment) return;
  // The tile is known to hold a pattern: Decide checked it, and neither the tab nor the cursor
  // moves outside the Window state.
  const int id = IconAt(_position)->pattern->id;
  // A refused purchase leaves the payment page open and the pattern in use unchanged.
  if (!OnPurchase(id)) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  // This is the controller's own copy of the ids. Without the update, the selected mark would stay
  // on the old pattern and Decide would offer the paid one again.
  UsedItem[_surface] = id;
  UserData::AddAchievementCount(AchievementType::WallpaperChange, 1);
  Redraw();
  SetState(State::Window);
}

void MakeOverController::Preview() {
  if (_state != State::Window) return;
  Audio::PlaySE(Audio::SystemSE().next);
  SetState(State::Preview);
}

void MakeOverController::Back() {
  if (_state == State::Finish) return;
  Audio::PlaySE(_state == State::Preview ? Audio::SystemSE().back : Audio::SystemSE().cancel);
  // Preview and Payment go back to the window; from the window itself, the whole screen closes.
  _state == State::Window ? StartRoutine(FinishRoutine()) : SetState(State::Window);
}

engine::Routine MakeOverController::FinishRoutine() {
  OnReturnParentMenu(static_cast<Target>(_surface));
  SetState(State::Finish);
  AndroidBackKey::Remove(Bind(&MakeOverController::Back));
  _onStartFinish();
  // Gives the fade that SetState has just requested a frame before its progress is looked at.
  co_await engine::NextFrame();
  co_await WaitForFadedOut(_window);
  // Comes last, because the owner takes this event as the end of the screen.
  EventNotifier::Notify(Event::UI_OnOutMakeOverUI);
}

}  // namespace game
