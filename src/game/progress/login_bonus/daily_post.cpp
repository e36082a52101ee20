/*
 * Decides what a login brings and hands the goods over, in two separate steps. DailyPost::Draw
 * fills a post with rewards and a letter: fixed ones when the day has them, otherwise a reward
 * drawn for the level of a random pet, with a letter from the group that reward names. Drawing
 * gives nothing away, but it does note the drawn letter in the user's data. GrantBonus then
 * credits one reward at a time and returns its picture, or nothing when the reward names something
 * unknown.
 */
#include "game/progress/login_bonus/daily_post.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/foundation/util/app_utils.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/table_lookup.h"
#include "game/save/user/owned_lists.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using IconName = std::optional<BonusPicture>;

/// False when the day has no fixed rewards.
bool TakeFixedRewards(int loginDate, DailyPost& post) {
  // A day can have several rows: each adds a reward, and the last one picks the letter.
  const LoginBonusParam* last = nullptr;
  for (const auto& [id, row] : Master::LoginBonus::Map()) {
    if (row->loginCount != loginDate) continue;
    post.rewards.push_back({row->type, row->itemId, row->count});
    last = row.get();
  }
  if (!last) return false;

  post.message = last->message;
  // A missing letter row leaves the design and font as they were; the rewards and the message
  // still count.
  if (const auto* letter = FindRow(Master::LoginBonus::TextList(), last->textId, &LoginBonusTextParam::id)) {
    post.design = letter->design;
    post.font = letter->font;
  }
  return true;
}

/// The last row takes whatever share the others leave.
const ILoginBonusAnimalParam& DrawRow(const std::vector<ILoginBonusAnimalParam>& band) {
  const float drawn = engine::Random::Value();
  float sum = 0;
  for (const ILoginBonusAnimalParam& row : band) {
    // The ratios are summed until they reach the draw. With 0.5, 0.3 and 0.2, a draw of 0.6 passes
    // 0.5 and stops at 0.8, the second row. The list must not be empty, which DrawReward checks.
    sum += row.ratio;
    if (sum >= drawn) return row;
  }
  return band.back();
}

// There is room for 32 marks, so letters 1 and 33 share one. Unsigned, as bit 31 does not fit a
// signed 1.
std::uint32_t BitOf(int letter) { return 1u << (letter % 32); }

/// One of `count` letters that is not marked in `shown` and is not `previous`, and notes it in both.
int DrawLetterNumber(int count, int& shown, int& previous) {
  const auto unread = [&] {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
      if (i != previous && !(shown & BitOf(i))) numbers.push_back(i);
    }
    return numbers;
  };
  // A new round starts when nothing is left. With three letters, marks on 0 and 1, and 1 as the
  // previous, 2 is drawn; the next call clears the marks and picks from 0 and 1, so 2 does not
  // come twice running.
  if (unread().empty()) shown = 0;
  const std::vector<int> numbers = unread();
  previous = numbers.empty() ? 0 : AppUtils::RandomValue(numbers);  // A group's only letter has to come again.
  shown |= static_cast<int>(BitOf(previous));
  return previous;
}

void DrawLetter(LoginBonusMessageType group, DailyPost& post) {
  // The numbers drawn are positions in this list, so reordering the group's rows in the table
  // moves the marks to other letters.
  std::vector<const LoginBonusTextParam*> letters;
  for (const LoginBonusTextParam& letter : Master::LoginBonus::TextList()) {
    if (letter.type == group) letters.push_back(&letter);
  }
  if (letters.empty()) return;

  UserSaveData& user = UserData::GetUserData().data;
  const auto slot = static_cast<size_t>(group);
  const LoginBonusTextParam& letter = *letters[DrawLetterNumber(
      static_cast<int>(letters.size()), user.loginBonusMessageFlags.at(slot), user.loginBonusMessagePrevIds.at(slot))];
  post.message = letter.Message();
  post.design = letter.design;
  post.font = letter.font;
}

void DrawReward(int petLevel, DailyPost& post) {
  const std::vector<ILoginBonusAnimalParam> band = GameParam::LoginBonusDogParam().GetParamList(petLevel);
  if (band.empty()) return engine::LogError("The login bonus has no reward for a pet of level {0}", petLevel);
  const ILoginBonusAnimalParam& row = DrawRow(band);
  post.rewards.push_back({row.type, row.itemId, row.count});
  DrawLetter(row.messageType, post);
}

template <class Record>
BonusPicture IconOf(const Record& record) {
  if constexpr (std::derived_from<Record, IMasterAccesoryParam>) {
    return {"clothes_icons", record.GetIconName()};
  } else {
    return {"icon_tex", record.GetIconSpriteName()};
  }
}

template <class Table>
IconName GrantItem(const BonusParam& reward) {
  const auto record = Table::GetParam(reward.itemId);
  if (!record) return std::nullopt;

  using Item = OwnedItem<Table>;
  const OwnedList<Item> owned = OwnedListOf<Table>();
  Item item;
  if (const Item* found = FindRow(owned.get(), reward.itemId, &Item::id)) {
    item = *found;
    item.AddCount(reward.count);
  } else {
    item.id = reward.itemId;
    item.count = reward.count;
  }
  if constexpr (std::same_as<Item, ToySaveData>) {
    // A toy at 0 gets the full durability of its record; a partly worn one keeps what it has.
    if (item.durable == 0) item.durable = record->durable;
  }
  owned.set(item);
  return IconOf(*record);
}

IconName Grant(const BonusParam& reward) {
  switch (reward.itemType) {
    case ItemType::Point:
      UserData::GetUserData().AddPoint(reward.count);
      // An empty picture means granted without an icon, unlike nullopt, which means not granted.
      return BonusPicture{};
    case ItemType::Ticket:
      if (reward.itemId < 0 || reward.itemId >= static_cast<int>(TicketType::Count)) return std::nullopt;
      UserData::GetUserData().AddTicket(static_cast<TicketType>(reward.itemId), reward.count);
      return BonusPicture{};
    case ItemType::Food:
      return GrantItem<Master::Food>(reward);
    case ItemType::Toy:
      return GrantItem<Master::ThrowToy>(reward);
    case ItemType::Feather:
      return GrantItem<Master::Feather>(reward);
    case ItemType::Dress:
      return GrantItem<Master::Dress>(reward);
    case ItemType::Skirt:
      return GrantItem<Master::Skirt>(reward);
    case ItemType::Head:
      return GrantItem<Master::HeadAccesory>(reward);
    case ItemType::Neck:
      return GrantItem<Master::NeckAccesory>(reward);
    case ItemType::Glass:
      return GrantItem<Master::GlassAccesory>(reward);
    case ItemType::Body:
      return GrantItem<Master::BodyAccesory>(reward);
  }
  return std::nullopt;
}

}  // namespace

DailyPost DailyPost::Draw(int loginDate) {
  DailyPost post;
  if (const LoginBonusCMParam* extra = GameParam::LoginBonusCMParam().GetParamToWeight()) {
    post.extra = BonusParam{extra->type, extra->itemId, extra->count};
  }

  const auto pet = UserData::GetAnimalData(AppUtils::RandomValue(UserData::GetInRoomAnimalIds()));
  // Without a pet, the reward is drawn for level 1 and the names below stay empty.
  if (!TakeFixedRewards(loginDate, post)) DrawReward(pet ? pet->data.lv : 1, post);

  const auto personality = pet ? Master::AnimalPersonality::GetParam(pet->data.personal) : nullptr;
  // The letter is a pattern: {0} becomes the pet's name and {1} the text of its personality.
  post.message = engine::Format(post.message, pet ? pet->data.name : std::string(),
                                personality ? personality->text : std::string());
  return post;
}

IconName GrantBonus(const BonusParam& reward) {
  const IconName icon = Grant(reward);
  if (!icon)
    engine::LogError("The login bonus names {0} {1}, which does not exist", engine::EnumName(reward.itemType),
                     reward.itemId);
  return icon;
}

}  // namespace game
