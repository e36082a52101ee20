// What care, play and victories give.

#include "engine/core/random.h"
#include "game/content/master/master.h"
#include "game/content/params/game_param.h"
#include "game/foundation/sound/audio.h"
#include "game/save/table_lookup.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

struct RewardRates {
  float exp = 1;
  float point = 1;
  float ticket = 1;
};

/// A competition pays every personality the same.
RewardRates PersonalityRates(int personal, PointActionType type) {
  const auto personality = Master::AnimalPersonality::GetParam(personal);
  // The default rates of 1 also serve an unknown personality.
  if (!personality || type == PointActionType::DiscGame) return {};
  return {personality->exp, personality->point, personality->ticket};
}

float LevelFactor(const std::vector<float>& corrections, int lv, int weight) {
  // Levels start at 1 and the table at 0. A level outside it corrects by 0, which leaves a factor
  // of 1. A correction of 0.2 with weight 2 gives 1.4.
  return EntryOr(corrections, lv - 1, 0.0f) * static_cast<float>(weight) + 1;
}

bool IsDiscClass(int discClass) { return discClass >= 0 && discClass < std::ssize(UserData::GAME_VICTORY_FLAGS); }

}  // namespace

void UserData::AddPoints(int targetAnimalId, PointActionType type, int param0, int param1, int likeCount, float correct,
                         AddReward* reward) {
  const PointTableParam* row = FindRow(GameParam::PointTableParam(), [&](const PointTableParam& candidate) {
    return candidate.type == type && candidate.param0 == param0 && candidate.param1 == param1;
  });
  // Without a matching row the action pays nothing and playmates are not reached either, but a
  // save is still reserved.
  if (!row) return ReserveAutoSave();
  const auto pet = GetAnimalData(targetAnimalId);
  if (!pet) return;

  // A level gained by this action counts from the next one on.
  const int lv = pet->data.lv;
  const RewardRates rates = PersonalityRates(pet->data.personal, type);
  const float moodFactor = EntryOr(GameParam::AnimalControlParam().moodExpCorrect, pet->data.mood, 1.0f);
  const auto baseExp = static_cast<float>(row->expBase + likeCount * row->expAdd);
  // Mood bears on experience alone. An expBase of 10, an expAdd of 2 and three likes make 16; a
  // combined factor of 1.5 gives 24, and fractions are cut off.
  pet->AddExp(static_cast<int>(baseExp * rates.exp * correct * moodFactor));

  const float pointFactor = LevelFactor(GameParam::LevelTable().pointCorrect, lv, row->pointLvCorrection);
  // Truncated, so 0.9 points give none: no pop-up and no sound, though `reward` still receives the
  // 0.
  const auto points = static_cast<int>(pointFactor * static_cast<float>(row->pointBase) * rates.point * correct);
  if (points >= 1) {
    userInfo.AddPoint(points);
    Audio::PlaySE(Audio::SystemSE().getPoint);
  }
  if (reward) reward->point = points;

  const float ticketFactor = LevelFactor(GameParam::LevelTable().ticketCorrect, lv, row->ticketLvCorrection);
  const float chance = ticketFactor * row->ticketBase * rates.ticket * correct;
  // A chance of 1 or more always wins, and a row with no tickets never does.
  if (engine::Random::Range(0.0f, 1.0f) <= chance && row->ticketCount >= 1) {
    const auto drawn = static_cast<TicketType>(engine::Random::Range(0, SAVE_TICKET_TYPE_CNT));
    const TicketType kind = type == PointActionType::DiscGame ? _gameRewardTicket : drawn;
    userInfo.AddTicket(kind, row->ticketCount);
    Audio::PlaySE(Audio::SystemSE().getTickt);
    // These fields are written on a win alone; otherwise the caller's values stand.
    if (reward) {
      reward->ticketType = kind;
      reward->ticketCount = row->ticketCount;
    }
  }

  if (type != PointActionType::Toy) return;
  for (const int playmate : GetInRoomAnimalIds()) {
    // ToyAll ends the recursion, since it returns at the check above. The active room supplies a
    // single id, kNobody if it is vacant, and then no pet is paid.
    if (playmate != targetAnimalId) AddPoints(playmate, PointActionType::ToyAll, 0, 0, 0, 1);
  }
}

float UserData::GetMealResultCorrect(AnimalMealResult result) {
  const auto* row = FindRow(GameParam::PointFoodCorrectParam(),
                            [result](const PointFoodCorrectParam& candidate) { return candidate.result == result; });
  return row ? row->correct : 0;
}

bool UserData::AddFirstVictoryFlag(int discClass) {
  if (!IsDiscClass(discClass)) return false;
  const EventFlags victory = GAME_VICTORY_FLAGS[static_cast<std::size_t>(discClass)];
  if (userInfo.IsOnEventFlag(victory)) return false;
  userInfo.AddEventFlag(victory);
  // A first win in the last class sets its flag but raises no level, as no class follows.
  if (victory != GAME_VICTORY_FLAGS.back()) {
    ++userInfo.data.discGameLv;
    userInfo.data.contentReleaseNotifyFlag &= ~ContentReleaseFlag::DiscGame;  // The next class is news again.
    ReserveAutoSave();
  }
  return true;
}

int UserData::AppendGameVictoryDisc(int discClass) {
  if (!IsDiscClass(discClass)) return -1;
  const int id = GAME_VICTORY_DISC_IDS[static_cast<std::size_t>(discClass)];
  const auto param = Master::Disc::GetParam(id);
  if (!param) return -1;  // Tables without the class's prize give none.
  const ToySaveData* owned = FindRow(GetDiscDataList(), id, &ToySaveData::id);
  // Works on a copy, because SetDiscData may grow the list that `owned` points into.
  ToySaveData disc = owned ? *owned : ToySaveData(id, 0, 0);
  // A disc keeps its wear while some are left; only a stock of 0, a new entry included, starts at
  // full durability.
  if (disc.count == 0) disc.durable = param->durable;
  disc.AddCount(1);
  SetDiscData(disc);
  return id;
}

}  // namespace game
