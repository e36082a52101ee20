/*
 * Drives the pattern editor's screen as a state machine. Initialize fills the three lists and
 * their windows before the machine runs; after that the footer in Top opens a list, and the list
 * leads back to Top or to the preview. The lists share one set of handlers, which take the state
 * as an argument and find the matching window and items through it. Choices leave as events on the
 * bus, sent by Announce, and _BeforeState keeps the list that the preview returns to. Finish waits
 * for the footer to close and then calls OnFinish.
 */
#include "game/dressup/patterns/stencil.h"

#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/menus/windows/button_wiring.h"
#include "game/save/user/user_data.h"

namespace game {

Stencil::Stencil(UIStencil& screen) : _stencilUI(screen) {
  FSM_BIND_STATES(Top, Part, Shape, Color, Adjustment, Preview, Finish);
}

void Stencil::Initialize(const SStencilsParamSaveData& pattern, const OwnShapes& ownShapes) {
  AnimationUtil::ChangeFooterAnim(_stencilUI._topGroup, false);

  // A part's position in the list equals its enum value. OnDecide depends on this when it casts
  // the cursor back to a part, as does the preview, which sends an index as the part.
  for (int i = 0; i < std::ssize(_stencilUI._partSprites); ++i) {
    auto& item = ListOf(States::Part).Add<StencilPartData>();
    item.Parts = static_cast<EStencilsParts>(i);
    item.SpriteReference = _stencilUI._partSprites[i];
  }
  SetUpList(States::Part, _stencilUI._partWindow, "Stencils_Part", pattern.PartsIndex);

  List& shapes = ListOf(States::Shape);
  // This is a position, not an enum value, because shapes that are not offered are skipped. If the
  // offered shapes have the values 2, 5 and 7 and 5 is saved, it becomes 1. It stays 0 when the
  // saved shape is not offered.
  int savedShape = 0;
  for (const auto& [shape, offered] : ownShapes) {
    if (!offered) continue;
    // The size is read before Add, so it is the index that the new item is about to get.
    if (static_cast<int>(shape) == pattern.ShapeIndex) savedShape = static_cast<int>(shapes.items.size());
    auto& item = shapes.Add<StencilsShapeData>();
    item.Shape = shape;
    item.SpriteReference = _stencilUI._shapeSprites[static_cast<int>(shape)];
  }
  SetUpList(States::Shape, _stencilUI._shapeWindow, "Stencils_Shape", savedShape);

  List& colors = ListOf(States::Color);
  for (int i = 0; i < std::ssize(_stencilUI._colors); ++i) {
    auto& item = colors.Add<StencilColorData>();
    item.Index = i;
    item.Color = _stencilUI._colors[i];
  }
  SetUpList(States::Color, _stencilUI._colorWindow, "Stencils_Color", pattern.ColorIndex);

  EventNotifier::Notify(Event::UI_OnSetDefaultColor, static_cast<const StencilColorData&>(*colors.items.front()));
}

void Stencil::SetUpList(States state, engine::Ref<CommonItemWindow> window, const char* titleId, int saved) {
  List& list = ListOf(state);
  list.window = window;
  list.decided = list.Has(saved) ? saved : 0;
  // An empty list still gets 0 as its decided index, hence the second check before an item is
  // touched.
  if (list.Has(list.decided)) list.items[list.decided]->IsCheckMark = true;
  window->Initialize(list.decided);
  window->SetTitle(TextData::GetText(titleId));
}

void Stencil::InitTop() {
  const auto leadTo = [this](engine::Ref<engine::Button> button, States list) {
    ReplaceClick(button, Bind([this, list] {
                   // A second tap that comes while a change of state is already pending is dropped
                   // here, so it can't redirect that change.
                   if (!IsIn(States::Top)) return;
                   SetNextState(list);
                   Audio::PlaySE(Audio::SystemSE().next);
                 }));
  };
  _stencilUI._previewBackButton->GetNode().SetActive(false);
  leadTo(_stencilUI._topPartButton, States::Part);
  leadTo(_stencilUI._topShapeButton, States::Shape);
  leadTo(_stencilUI._topColorButton, States::Color);
  ReplaceClick(_stencilUI._topBackButton, Bind(&Stencil::OnTopBack));
  AndroidBackKey::Add(Bind(&Stencil::OnTopBack));
  AnimationUtil::ChangeFooterAnim(_stencilUI._topGroup, true);
}

void Stencil::FinTop() {
  AnimationUtil::ChangeFooterAnim(_stencilUI._topGroup, false);
  AndroidBackKey::Remove(Bind(&Stencil::OnTopBack));
}

void Stencil::OnTopBack() {
  if (!IsIn(States::Top)) return;
  SetNextState(States::Finish);
  Audio::PlaySE(Audio::SystemSE().back);
}

void Stencil::OpenList() {
  // The state is captured by value because the callbacks below run later and compare it with the
  // state of that moment.
  const States state = _BeforeState = State();
  const List& list = ListOf(state);
  _stencilUI._previewBackButton->GetNode().SetActive(false);
  list.window->SetButtonAction(Bind([this, state] { OnDecide(state); }), Bind([this, state] { OnPreview(state); }),
                               Bind([this, state] { OnListBack(state); }));
  AndroidBackKey::Add(Bind(&Stencil::OnListBackKey));
  list.window->FadeWindow(true);

  std::vector<const IItemData*> items;
  for (const auto& item : list.items) items.push_back(item.get());
  const auto wireIcon = [this, state](CommonItem& icon, int index) {
    ReplaceClick(static_cast<UIStencilIcon&>(icon).ItemButton(), Bind([this, state, index] { OnIcon(state, index); }));
  };
  list.window->ChangeItemList(items, Bind(wireIcon));
  // The cursor goes to the window's own index, not to the decided one: on the way back from the
  // preview the two can differ.
  list.window->SetCursor(list.window->CurrentIndex);
  EventNotifier::Notify(Event::UI_OnStencilsCameraSet);
}

void Stencil::CloseList() {
  // _BeforeState still names the list that OpenList opened, whichever state comes next.
  ListOf(_BeforeState).window->FadeWindow(false);
  AndroidBackKey::Remove(Bind(&Stencil::OnListBackKey));
}

void Stencil::OnIcon(States state, int index) {
  if (!IsIn(state)) return;
  CommonItemWindow& window = *ListOf(state).window;
  // The first tap on an icon moves the cursor and announces the item; a tap on the icon already
  // under the cursor decides it.
  if (index == window.CurrentIndex) return OnDecide(state);
  window.CurrentIndex = index;
  window.SetCursor(index);
  Audio::PlaySE(Audio::SystemSE().select);
  Announce(state, index);
}

void Stencil::OnDecide(States state) {
  List& list = ListOf(state);
  const int cursor = list.window->CurrentIndex;
  if (!IsIn(state) || !list.Has(cursor)) return;
  SetNextState(States::Top);
  Audio::PlaySE(Audio::SystemSE().decide);

  // The exchange stores the cursor as decided and yields the old index, and a braced list is
  // evaluated from left to right. With 2 decided and the cursor on 5, the loop unchecks 2 and then
  // checks 5. If both are 4, it checks 4 twice. The old index is in range, since the list is not
  // empty here.
  for (const int index : {std::exchange(list.decided, cursor), cursor}) {
    list.items[index]->IsCheckMark = index == cursor;
    list.window->SetItemParam(index, *list.items[index]);
  }
  Announce(state, cursor);
  // Choosing None takes the pattern off and does not count towards the achievement.
  if (state == States::Part && static_cast<EStencilsParts>(cursor) != EStencilsParts::None) {
    UserData::AddAchievementCount(AchievementType::SetCharmPoint, 1);
  }
}

void Stencil::OnPreview(States state) {
  if (!IsIn(state)) return;
  SetNextState(States::Preview);
  Audio::PlaySE(Audio::SystemSE().next);
}

void Stencil::OnListBack(States state) {
  if (!IsIn(state)) return;
  const List& list = ListOf(state);
  SetNextState(States::Top);
  Audio::PlaySE(Audio::SystemSE().back);
  // The item under the cursor may have been announced without being decided, so the decided one is
  // announced again to replace it.
  if (list.Has(list.decided)) Announce(state, list.decided);
  // Without this the list would open next time on the abandoned item.
  list.window->CurrentIndex = list.decided;
  _stencilUI.CommonBackEvent();
}

void Stencil::Announce(States state, int index) {
  // The index is not checked here, so callers must pass a valid one. The casts below hold because
  // Initialize puts a single item type into each list.
  const StencilItemData& item = *ListOf(state).items[index];
  if (state == States::Part) {
    EventNotifier::Notify(Event::UI_OnPartSelected, static_cast<const StencilPartData&>(item).Parts);
  } else if (state == States::Shape) {
    EventNotifier::Notify(Event::UI_OnShapeSelected, static_cast<const StencilsShapeData&>(item).Shape);
  } else {
    EventNotifier::Notify(Event::UI_OnColorSelected, static_cast<const StencilColorData&>(item));
  }
}

void Stencil::InitPreview() {
  _stencilUI._previewBackButton->GetNode().SetActive(true);
  ReplaceClick(_stencilUI._previewBackButton, Bind(&Stencil::OnPreviewBack));
  AnimationUtil::ChangeFadeAnim(_stencilUI._previewGroup, FadeAnimStates::FadeIn);
  const List& parts = ListOf(States::Part);
  EventNotifier::Notify(Event::UI_OnPreviewSelected,
                        _BeforeState == States::Part ? parts.window->CurrentIndex : parts.decided);
  AndroidBackKey::Add(Bind(&Stencil::OnPreviewBack));
}

void Stencil::FinPreview() {
  AnimationUtil::ChangeFadeAnim(_stencilUI._previewGroup, FadeAnimStates::FadeOut);
  // Sent without a part, which the controller's OnPreviewSelected ignores, so the camera is not
  // turned.
  EventNotifier::Notify(Event::UI_OnPreviewSelected);
  AndroidBackKey::Remove(Bind(&Stencil::OnPreviewBack));
}

void Stencil::OnPreviewBack() {
  if (!IsIn(States::Preview)) return;
  SetNextState(_BeforeState);
  Audio::PlaySE(Audio::SystemSE().back);
}

void Stencil::InitFinish() {
  AnimationUtil::ChangeFooterAnim(_stencilUI._topGroup, false);
  _stencilUI.StartRoutine(FinishRoutine());
}

engine::Routine Stencil::FinishRoutine() {
  // The footer's closing animation has to end first, because OnFinish hands control back to
  // whoever opened the screen.
  co_await WaitForDesignatedAnim(_stencilUI._topGroup, 0, "Common_Footer_E");
  OnFinish();
}

}  // namespace game
