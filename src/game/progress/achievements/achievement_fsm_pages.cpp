/*
 * Sorts the achievements into pages and shows one page at a time, with a cursor on one icon and
 * the details of its record. `SortIntoPages` must run first, and once, since it adds to the pages
 * without emptying them. `SetPage` builds a page's icons when it is first shown and later hides
 * and shows the same ones. `_cursorPos` and the icon buttons count places in `_achievementList`,
 * which can be shorter than `_masterData` because some records get no icon.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "game/content/master/master.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/util/app_utils.h"
#include "game/progress/achievements/achievement_fsm.h"
#include "game/save/user/user_data.h"

namespace game {

using engine::Format;
using engine::Vec2;

namespace {

constexpr int COLUMN_CNT = 4;
constexpr Vec2 kFirstIcon{140, -125};
constexpr Vec2 kIconStep{235, -225};
constexpr const char* PAGE_TEXT_IDS[] = {"AchievementPage_Contact", "AchievementPage_Care", "AchievementPage_Play",
                                         "AchievementPage_Collection"};

// Rows are rounded up, and doubling the first icon's offset leaves the same space below the last
// row as above the first: 9 records make 3 rows and 250 + 2 * 225 = 700.
float PageHeight(int records) {
  const int rows = (records + COLUMN_CNT - 1) / COLUMN_CNT;
  return -(2 * kFirstIcon.y + kIconStep.y * static_cast<float>(rows - 1));
}

// Some types keep a float in the integer counter. It is turned back and loses its fraction, so
// 12.7 counts as 12.
int Progress(const AchievementParam& record) {
  const int counter = UserData::GetUserData().data.achievementCounters.at(static_cast<size_t>(record.type));
  return UserData::IsFloatTypeAchievement(record.type) ? static_cast<int>(AppUtils::IntBuf2Float(counter)) : counter;
}

}  // namespace

void AchievementFSM::SortIntoPages() {
  for (const auto& [id, record] : Master::Achievement::Map()) {
    if (id >= 0 && record->targetAnimal != Animal::Cat)
      _masterData.at(static_cast<size_t>(record->page)).push_back(record);
  }
  // Stable, so records with the same `pos` keep the order of the map.
  for (auto& page : _masterData) std::ranges::stable_sort(page, {}, &AchievementParam::pos);
}

void AchievementFSM::SetPage(int page) {
  // A press on the tab already open ends here, which leaves its cursor and scroll position alone.
  if (page < 0 || page >= std::ssize(_masterData) || page == _page) return;

  // `BuildIcons` works on `_page`, so the page must change before that call. The first time,
  // `_prevPage` becomes -1 and there is no page to leave.
  _prevPage = std::exchange(_page, page);
  if (_prevPage >= 0) {
    for (const Entry& entry : _achievementList[_prevPage]) {
      // Done before hiding, because `StartButtonAnimation` ignores an icon that does not show, and
      // the highlight would still be there on return.
      entry.icon->StartButtonAnimation(ButtonAnimStates::Normal);
      entry.icon->GetNode().SetActive(false);
    }
  }

  engine::RectTransform& content = _controlParam->scrollView->Content();
  content.SetSizeDelta({content.SizeDelta().x, PageHeight(static_cast<int>(_masterData[page].size()))});
  _controlParam->scrollView->SetVerticalPosition(1);

  if (_achievementList[page].empty()) BuildIcons();
  for (int index = 0; const auto& [record, icon] : _achievementList[page]) {
    icon->GetNode().SetActive(true);
    // The icons are kept between visits, so their marks are set again from the user's data on each
    // one.
    icon->Init(std::to_string(record->Count()), UserData::DispNewAchievement(record->id),
               UserData::IsCleardAchievement(record->id));
    // Index 5, for example, is column 1 of row 1, at (375, -350).
    icon->GetNode().Get<engine::RectTransform>()->SetAnchoredPosition(
        kFirstIcon + kIconStep * Vec2(index % COLUMN_CNT, index / COLUMN_CNT));
    ++index;
  }

  UpdateCursorPosition(0, /*force=*/true);
  _controlParam->categoryText->SetTextId(PAGE_TEXT_IDS[page]);
  Audio::PlaySE(Audio::SystemSE().changeCategory);
  if (_prevPage >= 0) _controlParam->tabIcons[_prevPage]->SetBool("Tab_Active", false);
  _controlParam->tabIcons[page]->SetBool("Tab_Active", true);
}

void AchievementFSM::BuildIcons() {
  const auto& templates = _controlParam->iconOrgs;
  std::vector<Entry>& entries = _achievementList[_page];
  for (const Record& record : _masterData[_page]) {
    if (record->pos < 0) continue;
    const auto original =
        std::ranges::find_if(templates, [&](const auto& icon) { return icon->GetNode().Name() == record->icon; });
    if (original == templates.end()) {
      engine::LogError("The achievement book has no icon called {0}", record->icon);
      // A missing template costs only its own record; the rest of the page is still built.
      continue;
    }
    UIAchievementIcon& icon = _objMng.Instantiate(**original, &_controlParam->scrollView->Content().GetNode());
    // The number is the place in `entries`, not in `_masterData`, so skipped records leave no
    // gaps.
    icon.Button().onClick.Add(Bind([this, index = static_cast<int>(entries.size())] { OnItemButton(index); }));
    entries.push_back({record, icon});
  }
}

void AchievementFSM::RefreshTabMark(int page) const {
  const auto isNew = [](const Record& record) { return UserData::DispNewAchievement(record->id); };
  _controlParam->tabNewIcons[page]->SetActive(std::ranges::any_of(_masterData[page], isNew));
}

engine::Ref<UIAchievementIcon> AchievementFSM::IconAt(int page, int index) const {
  // An empty result past the end is how a page without icons is noticed. `index` must not be
  // negative.
  if (index >= std::ssize(_achievementList[page])) return {};
  return _achievementList[page][index].icon;
}

void AchievementFSM::UpdateCursorPosition(int next, bool force) {
  // With `force` the old position may belong to another page, so no icon is reset here; `SetPage`
  // has already done that for the page it left.
  if (!force) {
    const auto left = IconAt(_page, _cursorPos);
    left->StartButtonAnimation(ButtonAnimStates::Normal);
    // The mark goes when the cursor leaves the icon, so it stays visible while the icon is
    // selected.
    left->HideNewMask();
    if (next == _cursorPos) return;
  }

  _cursorPos = next;
  const auto icon = IconAt(_page, next);
  if (!icon) return ClearDetails();
  icon->StartButtonAnimation(ButtonAnimStates::Highlighted);

  const AchievementParam& record = *_achievementList[_page][next].record;
  ShowDetails(record);
  RefreshTabMark(_page);
  UserData::HideNewAchievement(record.id);
}

void AchievementFSM::ShowDetails(const AchievementParam& record) const {
  const UIAchievementParam& ui = *_controlParam;
  // Progress is capped at the goal: 1300 of 1000 shows as 1,000/1,000.
  ui.countText->SetText(Format("{0:#,0}/{1:#,0}", std::min(Progress(record), record.Count()), record.Count()));
  ui.achivementDescriptionText->SetText(record.description);
  ui.achivementDescriptionText2->SetTextId("Achievement_Description2");
  ui.achivementDescriptionText2_value->SetText(Format("+{0}P", record.playerPoint));
  ui.clearIcon->SetActive(UserData::IsCleardAchievement(record.id));
}

void AchievementFSM::ClearDetails() const {
  const UIAchievementParam& ui = *_controlParam;
  for (const auto& text : {ui.countText, ui.achivementDescriptionText, ui.achivementDescriptionText2,
                           ui.achivementDescriptionText2_value}) {
    text->SetText("");
  }
  ui.clearIcon->SetActive(false);
}

void AchievementFSM::OnItemButton(int target) {
  // Lets `UpdateCursorPosition` use the icon being left without a check: if `target` has an icon
  // the page is not empty, and `_cursorPos` is a valid place on it.
  if (target == _cursorPos || !IconAt(_page, target)) return;
  UpdateCursorPosition(target, /*force=*/false);
  Audio::PlaySE(Audio::SystemSE().select);
}

}  // namespace game
