/*
 * Lets the player pick a room theme, pay for it and reload the room with it. Themes are grouped by
 * model, one tab each, and sorted by grade; OnChangeWindow rebuilds the list for a tab, and
 * MoveGrade draws it and shows the details of the tile under the cursor. _themeIndex and
 * _gradeIndex hold the choice that the payment, the storage check and the download all read. A
 * purchase leads through LoadRoom to a fresh room scene, and Back leads to Finish.
 */
#include "game/home/decor/room_theme_changer.h"

#include "game/content/download/download_controller.h"
#include "game/content/master/master.h"
#include "game/content/scenes/scene_management.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/save/table_lookup.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

constexpr int kFramesBeforeReload = 15;

/// By room model; everyone starts in the first.
constexpr std::pair<int, AchievementType> kModelAchievements[] = {
    {2, AchievementType::ThemeNordic}, {3, AchievementType::ThemeChild}, {4, AchievementType::ThemeJapanese}};

// Looked up on each call, and the player must have an active room, since the result is
// dereferenced unchecked.
RoomDataAccessor& ActiveRoom() { return *UserData::GetUserData().GetActiveRoom(); }

/// Without a record, a theme is neither new nor on sale.
RoomSaveData OwnedTheme(int id) {
  const RoomSaveData* owned = FindRow(UserData::GetRoomThemeDataList(), id, &RoomSaveData::id);
  return owned ? *owned : RoomSaveData(id);
}

std::string PictureName(const char* pattern, const RoomThemeParam& theme) {
  // Grades count from 0 but pictures from 1: room 2, grade 0 with "ui_btn_room{0:d2}_{1:d2}" gives
  // "ui_btn_room02_01".
  return engine::Format(pattern, theme.roomId, theme.grade + 1);
}

}  // namespace

ENGINE_COMPONENT(ChangeThemeParam);

void ChangeThemeParam::Declare(engine::Fields& fields) {
  fields.Required("window", window);
  fields.Required("preview", preview);
  fields.Required("payment", payment);
  fields.Required("title", windowText);
  fields.Required("name", name);
  fields.Required("description", description);
  fields.Required("themeImage", themeImage);
  fields.Required("models", parentIcons);
  fields.Required("grades", windowIcons);
  fields.Required("decide", decideButton);
  fields.Required("back", backButton);
  fields.Required("sprites", sprites);
}

RoomThemeChangeFSM::RoomThemeChangeFSM(DecorScreen& parent) : _parent(parent) {
  FSM_BIND_STATES(Loading, Window, Pay, LoadRoom, Finish);
  UserData::GetUserData().ClearEventFlag(EventFlags::MenuInfoRoomTheme);
}

void RoomThemeChangeFSM::InitLoading() {
  _parent.Load("ui_renovation", "UIRenovation", Bind(&RoomThemeChangeFSM::OnWindowLoaded));
}

void RoomThemeChangeFSM::OnWindowLoaded(engine::Node& window) {
  _controlParam = window.Get<ChangeThemeParam>();
  const ChangeThemeParam& view = *_controlParam;
  for (int model = 0; model < std::ssize(view.parentIcons); ++model) {
    view.parentIcons[model]->onClick.Add(Bind([this, model] { SetTheme(model); }));
  }
  for (int grade = 0; grade < std::ssize(view.windowIcons); ++grade) {
    view.windowIcons[grade]->Button().onClick.Add(Bind([this, grade] { OnGradeButton(grade); }));
  }
  view.decideButton->onClick.Add(Bind(&RoomThemeChangeFSM::Decide));
  view.backButton->onClick.Add(Bind(&RoomThemeChangeFSM::Back));
  view.payment->payButton->onClick.Add(Bind(&RoomThemeChangeFSM::Pay));
  view.payment->backButton->onClick.Add(Bind(&RoomThemeChangeFSM::Back));
  AndroidBackKey::Add(Bind(&RoomThemeChangeFSM::Back));

  AnimationUtil::ChangeFadeAnim(view.preview, FadeAnimStates::FadeIn);
  // Fills the tab and its tiles before the window fades in.
  OnChangeWindow();
  // With no themes at all there is nothing to choose, so the screen closes again.
  SetNextState(Master::RoomTheme::GetIds().empty() ? States::Finish : States::Window);
}

void RoomThemeChangeFSM::InitWindow() { AnimationUtil::ChangeFadeAnim(_controlParam->window, FadeAnimStates::FadeIn); }

// The window's fades are tied to its state, so Decide and Back just change state. The payment page
// has to be closed by Back itself.
void RoomThemeChangeFSM::FinWindow() { AnimationUtil::ChangeFadeAnim(_controlParam->window, FadeAnimStates::FadeOut); }

// Decide has made sure that the list has an entry at _gradeIndex.
void RoomThemeChangeFSM::InitPay() { _controlParam->payment->Open(*_crntParamList[_gradeIndex].theme); }

void RoomThemeChangeFSM::OnChangeWindow() {
  _crntParamList.clear();
  for (const auto& [id, theme] : Master::RoomTheme::Map()) {
    const RoomSaveData owned = OwnedTheme(id);
    // Tabs count from 0 and room models from 1, so tab 1 lists the themes of room 2.
    if (theme->roomId != _themeIndex + 1) continue;
    _crntParamList.push_back({theme, owned.IsBuyable(), owned.IsNew(), id == ActiveRoom().roomDataId});
  }
  // Tile i shows entry i, so this order decides where each grade appears.
  std::ranges::sort(_crntParamList, {}, [](const IconParam& icon) { return icon.theme->grade; });

  _controlParam->windowText->SetTextId(engine::Format("RoomTheme_Room{0:d2}", _themeIndex + 1));
  for (int model = 0; model < ChangeThemeParam::THEME_MAX; ++model) {
    const ButtonAnimStates look = model == _themeIndex ? ButtonAnimStates::Highlighted : ButtonAnimStates::Normal;
    AnimationUtil::ChangeButtonAnim(_controlParam->parentIcons[model]->GetNode(), look);
  }
  // The cursor goes back to the first tile, because the old position may lie past the end of the
  // new list.
  MoveGrade(0);
}

void RoomThemeChangeFSM::SetTheme(int index) {
  if (!IsSettledIn(States::Window)) return;
  // The exchange stores the new tab and compares it with the old one; a tap on the open tab skips
  // the rebuild, so the cursor stays put.
  if (index == std::exchange(_themeIndex, index)) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  Audio::PlaySE(Audio::SystemSE().select);
  OnChangeWindow();
}

void RoomThemeChangeFSM::MoveGrade(int grade) {
  _gradeIndex = grade;
  const ChangeThemeParam& view = *_controlParam;
  for (int i = 0; i < std::ssize(view.windowIcons); ++i) {
    // With 3 themes in the list, the tiles from index 3 on are hidden.
    view.windowIcons[i]->GetNode().SetActive(i < std::ssize(_crntParamList));
    if (i >= std::ssize(_crntParamList)) continue;
    const auto& [theme, buyable, isNew, selected] = _crntParamList[i];
    // Drawn before the new flag is cleared below, so the mark stays visible until the next move of
    // the cursor.
    view.windowIcons[i]->UpdateParam(*theme, view.sprites.Find(PictureName("ui_btn_room{0:d2}_{1:d2}", *theme)),
                                     {buyable, isNew, selected, i == grade});
  }
  if (_crntParamList.empty()) return;

  IconParam& icon = _crntParamList[grade];
  view.name->SetText(icon.theme->name);
  view.description->SetText(icon.theme->description);
  view.themeImage->sprite = view.sprites.Find(PictureName("ui_preview_room{0:d2}_{1:d2}", *icon.theme));
  // Clears the flag both in the list and in the save data. The exchange limits the write to the
  // first visit, so moving back and forth stores nothing more.
  if (std::exchange(icon.isNew, false)) {
    RoomSaveData owned = OwnedTheme(icon.theme->id);
    owned.FlagOff(ItemFlags::IsNew);
    UserData::SetRoomThemeData(owned);
  }
}

void RoomThemeChangeFSM::OnGradeButton(int grade) {
  if (!IsSettledIn(States::Window)) return;
  // The first tap moves the cursor and a second on the same tile decides.
  if (grade == _gradeIndex) return Decide();
  Audio::PlaySE(Audio::SystemSE().selectInChild);
  MoveGrade(grade);
}

void RoomThemeChangeFSM::Decide() {
  if (!IsSettledIn(States::Window) || _crntParamList.empty()) return;
  const IconParam& icon = _crntParamList[_gradeIndex];
  // A locked theme and the one the room already has are turned down here, before the payment page.
  if (!icon.buyable || icon.selected) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  Audio::PlaySE(Audio::SystemSE().next);
  SetNextState(States::Pay);
}

void RoomThemeChangeFSM::Pay() {
  // Not while the page is still opening, so that a double tap on decide buys nothing.
  if (!IsSettledIn(States::Pay) || !IsFadedIn(_controlParam->payment->fade)) return;
  const RoomThemeParam& theme = *_crntParamList[_gradeIndex].theme;
  // Both checks come before PayFor, because nothing after it gives the money back. The storage
  // check runs just when the price can be met.
  if (!CanPayFor(theme) || !CheckStorageSizeBeforePay()) return Audio::PlaySE(Audio::SystemSE().nonSelectable);
  PayFor(theme);
  Audio::PlaySE(Audio::SystemSE().changeTheme);
  ApplyTheme(theme);
  _parent.UpdateWallet();
  SetNextState(States::LoadRoom);
  // Reserved once the payment and the new theme are both in the user data, so that they are saved
  // together.
  UserData::ReserveAutoSave();
}

void RoomThemeChangeFSM::Back() {
  // In the other states, such as LoadRoom after a payment, the back key does nothing.
  if (IsSettledIn(States::Pay)) {
    Audio::PlaySE(Audio::SystemSE().back);
    _controlParam->payment->Close();
    SetNextState(States::Window);
  } else if (IsSettledIn(States::Window)) {
    Audio::PlaySE(Audio::SystemSE().cancel);
    SetNextState(States::Finish);
  }
}

std::vector<AssetBundleDownloadTermParameter> RoomThemeChangeFSM::ContentTerm() const {
  // Used by the storage check and by the real download, so both ask about the same content.
  return {{AssetBundleDownloadContent::HOME_THEME, _crntParamList[_gradeIndex].theme->DeliveryId()}};
}

bool RoomThemeChangeFSM::CheckStorageSizeBeforePay() const {
  // Just a lack of storage blocks the payment; any other result of the simulation lets it go
  // ahead.
  return AssetBundleDLController::SimulateCheckStartAssetBundleDownloadUI(
             AssetBundleDownloadTiming::HomeThemeChange, ContentTerm()) != AssetBundleDownloadUIResult::StorageError;
}

void RoomThemeChangeFSM::ApplyTheme(const RoomThemeParam& theme) {
  // The exchange writes the new theme into the room and yields the old id for the comparison
  // below.
  const auto old = Master::RoomTheme::GetParam(std::exchange(ActiveRoom().roomDataId, theme.id));
  // Patterns belong to a room model. Going from room 1 to room 2 resets them to the defaults,
  // while a new grade of the same room keeps them; an unknown old theme counts as a change of
  // model.
  if (!old || old->roomId != theme.roomId) ActiveRoom().SetDefaultRoomPatternIds();
  UserData::AddAchievementCount(AchievementType::ThemeChange, 1);
  // Room 1 has no entry, so moving there adds to the general count alone.
  for (const auto& [model, achievement] : kModelAchievements) {
    if (model == theme.roomId) UserData::AddAchievementCount(achievement, 1);
  }
}

engine::Routine RoomThemeChangeFSM::LoadRoomRoutine() {
  co_await engine::Frames(kFramesBeforeReload);
  // Storage was checked before the payment, and the theme is already paid for, so the download is
  // not held up by it again. The callback captures nothing and so does not depend on this object
  // still being there when it runs.
  AssetBundleDLController::CheckStartAssetBundleDownloadUI(
      AssetBundleDownloadTiming::HomeThemeChange, ContentTerm(), [] { SceneManagement::LoadRoomScene({}); },
      /*ignoreStorage=*/true);
}

engine::Routine RoomThemeChangeFSM::FinishRoutine() {
  AnimationUtil::ChangeFadeAnim(_controlParam->preview, FadeAnimStates::FadeOut);
  _parent.HideWallet();
  // OnFinished waits for the fade, so the owner hears of the end when the preview has gone from
  // view.
  co_await WaitForFadedOut(_controlParam->preview);
  _parent.OnFinished();
}

}  // namespace game
