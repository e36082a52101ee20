// Experience, levels and what they open.

#include "engine/core/log.h"
#include "game/content/params/game_param.h"
#include "game/foundation/sound/audio.h"
#include "game/save/save_listener.h"
#include "game/save/table_lookup.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// The experience that leads out of a level; 0 at the top and beyond the table.
int ExpToLeave(int lv) { return EntryOr(GameParam::LevelTable().exp, lv - 1, 0); }

}  // namespace

float AnimalDataAccessor::ExpRatio() const {
  const int needed = ExpToLeave(data.lv);
  return needed == 0 ? 1 : static_cast<float>(data.exp) / static_cast<float>(needed);
}

// Counts the gain against the day's limit, then turns it into levels. With 90 points at level 1, a
// gain of 150 and a table of 100, 120 and 300, the pet leaves level 1 with 140, leaves level 2
// with 20 and stays at level 3.
void AnimalDataAccessor::AddExp(int add) {
  // With a limit of 200 and 180 already given, an add of 50 yields 20. A result of zero or less
  // changes nothing.
  const int gained = std::min(add, GameParam::AnimalControlParam().expLimitPerDay - data.expLimit);
  if (gained == 0) engine::LogInfo("Limit Over");
  if (gained <= 0) return;
  data.expLimit += gained;
  UserData::ReserveAutoSave();
  data.exp += gained;

  const int startLv = data.lv;
  // One level at a time, because ReleaseContents opens only what is listed for exactly the present
  // level; a skipped level would leave its part closed. The test for 0 ends the climb at the top.
  while (ExpToLeave(data.lv) != 0 && data.exp >= ExpToLeave(data.lv)) {
    data.exp -= ExpToLeave(data.lv);
    ++data.lv;
    ReleaseContents();
    engine::LogInfo("{0} Lv Up to {1}", data.name, data.lv);
    UserData::SetAchievementCount(AchievementType::PetLevel, data.lv);
    SaveListener::onLevelReached.Emit(data.lv);
  }
  // No points are stored at the top, though they have counted against the day's limit.
  if (ExpToLeave(data.lv) == 0) data.exp = 0;
  if (startLv > std::ssize(GameParam::LevelTable().exp)) return;

  SaveListener::onExpGained.Emit(data.id, gained);
  Audio::PlaySE(Audio::SystemSE().getExp);
  if (data.lv > startLv) {
    SaveListener::onLevelUpEffect.Emit();
    Audio::PlaySE(Audio::SystemSE().lvup);
  }
}

void AnimalDataAccessor::ReleaseContents() {
  // The first step of a kind of play also opens its entry in the menu.
  const auto release = [this](const LvContent& content, int& step, ContentReleaseFlag menuEntry) {
    // Only an exact match counts: with levels 1, 4 and 9 in the list, level 4 sets step 1, while
    // level 5 finds nothing and leaves the step as it is.
    const auto found = std::ranges::find(content.lv, data.lv);
    if (!Accepts(content.target) || found == content.lv.end()) return;
    step = static_cast<int>(found - content.lv.begin());
    if (step == 0) UserData::GetUserData().AddReleaseContent(menuEntry);
  };
  const ContentReleaseSO& table = GameParam::ContentRelease();
  release(table.touch, data.touchLv, ContentReleaseFlag::None);
  release(table.toy, data.toyLv, ContentReleaseFlag::Toy);
  release(table.walk, data.walkLv, ContentReleaseFlag::Walk);
  release(table.disc, data.discLv, ContentReleaseFlag::Disc);
  release(table.feather, data.featherLv, ContentReleaseFlag::Feather);

  const auto* trick = FindRow(table.performance.list, [this](const auto& row) { return row.lv == data.lv; });
  if (trick && Accepts(table.performance.target)) data.performanceFlag |= trick->performance;

  RaiseRecordLevel();
}

bool AnimalDataAccessor::Accepts(ContentTarget target) const {
  const ContentTarget ownKind = data.animal == Animal::Dog ? ContentTarget::Dog : ContentTarget::Cat;
  return target == ContentTarget::Both || target == ownKind;
}

void AnimalDataAccessor::RaiseRecordLevel() {
  UserSaveData& user = UserData::GetUserData().data;
  int& record = data.animal == Animal::Dog ? user.contentReleaseLvDog : user.contentReleaseLvCat;
  if (data.lv <= record) return;
  // The achievement covers both kinds: a dog that reaches 8 while the cats' record is 12 reports
  // 12. The record of the pet's own kind is written last, after the event.
  const int highest = std::max({data.lv, user.contentReleaseLvDog, user.contentReleaseLvCat});
  UserData::SetAchievementCount(AchievementType::AnimalLvMax, highest);
  SaveListener::onRecordLevel.Emit(data.lv, highest, data.animal);
  record = data.lv;
}

void AnimalDataAccessor::ResetARactionCount() {
  constexpr std::array kLevelsWithOneMore = {2, 6, 11, 21};
  // Level 6 has reached 2 and 6, which gives 1 + 2 = 3; from level 21 on the count stays at 5.
  const auto reached = std::ranges::count_if(kLevelsWithOneMore, [this](int lv) { return data.lv >= lv; });
  data.ARactionCount = 1 + static_cast<int>(reached);
}

bool AnimalDataAccessor::IsReleasePerformanceNotifyYet(AnimalPerformanceFlag flag) const {
  // Announced tricks are masked out first; a trick that is not learned yet answers false as well.
  return engine::HasAny(data.performanceFlag & ~data.performanceNotifyFlag, flag);
}

void AnimalDataAccessor::AddReleasePerformanceNotify(AnimalPerformanceFlag flag) { data.performanceNotifyFlag |= flag; }

}  // namespace game
