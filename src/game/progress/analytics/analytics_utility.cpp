/*
 * Collects counts in memory, moves them to a file, and reports them to the analytics service.
 * Count and Measure add to pending under a lock; SaveAnalyticsData merges that into the file; the
 * next InitializeAnalytice sends the file's contents and removes it. Purchases, level-ups and new
 * animals skip this path and go out at once through SendCustomEvent, which logs the outcome.
 * AnalyticsInitStepOne has to come before InitializeAnalytice, or it would switch the service off
 * again.
 */
#include "game/progress/analytics/analytics_utility.h"

#include <mutex>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/save/records/analytics_user_data.h"
#include "game/save/records/animal_save_data.h"

namespace game {

using engine::AnalyticsService;
using engine::EnumName;
using engine::Format;
using engine::Json;
using engine::LogInfo;
using engine::LogLevel;

namespace {

constexpr std::size_t kMaxPairsPerEvent = 10;

// Guards pending; hold it for the arithmetic alone, not while a file is read or written.
std::mutex pendingLock;
/// Counted by the main thread, and taken by the save worker.
AnalyticsAppData pending;

std::string DataPath() { return engine::Folders::Data + "/analytics.data"; }

/// Zeros for a file that is missing or makes no sense.
AnalyticsAppData ReadData() {
  // A few counters; a file of more is damaged.
  constexpr std::uint64_t kLimit = 1 << 20;
  const auto text = engine::files::ReadText(DataPath(), kLimit);
  if (!text) return {};
  const auto json = Json::Parse(*text);
  return json ? AnalyticsAppData::FromJson(*json) : AnalyticsAppData();
}

void PrintAnalyticsResultLog(AnalyticsService::Outcome result, std::string text, const Json::Members& data = {}) {
  using Outcome = AnalyticsService::Outcome;
  text += '\n';
  for (const auto& [key, value] : data)
    text += Format("({0}, {1})\n", key, value.IsString() ? value.AsString() : value.Dump());
  engine::WriteLog(result == Outcome::Ok               ? LogLevel::Info
                   : result == Outcome::NotInitialized ? LogLevel::Warning
                                                       : LogLevel::Error,
                   text);
}

void SwitchService(bool on) {
  AnalyticsService::enabled = on;
  AnalyticsService::deviceStatsEnabled = on;
  AnalyticsService::performanceReportingEnabled = on;
}

void SendPurchase(const std::string& name, int id, int count) {
  // Buying 3 of item 12 sends the single pair id_12 = 3.
  AnalyticsUtility::SendCustomEvent(name, {{Format("id_{0}", id), count}});
}

bool IsTicket(TicketType type) { return type >= TicketType::House && type < TicketType::Count; }

/// The three kinds' keys follow each other in the order of `TicketType`.
GameplayInfoKey TicketKey(GameplayInfoKey houseKey, TicketType type) {
  // Needs TicketType to start at House with 0. The kind with 1 then turns ticket_house_get into
  // ticket_dress_get, and ticket_house_consume into ticket_dress_consume.
  return static_cast<GameplayInfoKey>(static_cast<int>(houseKey) + static_cast<int>(type));
}

}  // namespace

void AnalyticsUtility::AnalyticsInitStepOne() {
  LogInfo("Analytics InitStepOne.");
  SwitchService(false);
  // Leaves the start to ResumeInitialization, which InitializeAnalytice calls.
  AnalyticsService::initializeOnStartup = false;
}

void AnalyticsUtility::InitializeAnalytice() {
  SwitchService(true);
  const auto result = AnalyticsService::ResumeInitialization();
  PrintAnalyticsResultLog(
      result, Format("{0} : Analytics 初期化、及びコアイベントの送信。\n", EnumName(result)) +
                  Format("enabled: {0}, device stats: {1}, performance reporting: {2}", AnalyticsService::enabled,
                         AnalyticsService::deviceStatsEnabled, AnalyticsService::performanceReportingEnabled));
  // Comes last, since the events need the service switched on and initialised.
  SendAnalyticsData();
}

void AnalyticsUtility::SendAnalyticsData() {
  // A save without counts writes no file, so there may be nothing to report.
  if (!engine::files::Exists(DataPath())) return;

  const AnalyticsAppData stored = ReadData();
  AnalyticsQueue queue;
  // GetData replaces the queue's contents and leaves out zeros, so one queue serves both groups.
  stored.screenVisit.GetData(queue);
  SendLimitDataProcess("screen_visit", queue);
  stored.gameplayInfo.GetData(queue);
  SendLimitDataProcess("gameplay_info", queue);

  // Without this the next start would report the same counts again.
  if (const auto removed = engine::files::Remove(DataPath()); !removed) engine::LogWarning("{0}", removed.Message());
  LogInfo("Analytics Dataを送信した。");
}

void AnalyticsUtility::SaveAnalyticsData() {
  // A unique_lock, because the lock is released for the slow file work and taken again at the end;
  // the main thread can go on counting meanwhile.
  std::unique_lock lock(pendingLock);
  const AnalyticsAppData snapshot = pending;
  lock.unlock();
  if (!snapshot.CheckHaveData()) return;

  AnalyticsAppData total = snapshot;
  // The file may still hold counts from earlier saves. With 4 stored and 3 pending it gets 7.
  total.Combine(ReadData());
  const auto written = engine::files::Write(DataPath(), engine::AsBytes(total.ToJson().Dump(/*pretty=*/true)));
  if (!written) return engine::LogWarning("{0}", written.Message());

  lock.lock();
  // Takes off just what was written, not everything. If one more was counted during the write,
  // pending goes from 4 to 1, and that one waits for the next save. Two saves at once would take
  // the same snapshot off twice, so they must run one after the other.
  pending.Subtract(snapshot);
  LogInfo("Analytics データを保存した。");
}

void AnalyticsUtility::SendAchievementData(AnalyticsUserData& record) {
  AnalyticsQueue queue;
  AnalyticsUserData::ForEachCounter(record, [&](std::string_view name, AnalyticsUserDataFlag flag, auto value) {
    if (engine::HasAny(record.Flags, flag)) queue.emplace_back(name, value);
  });
  // The marks go once the queue has its values, so a total is sent again only when it is marked
  // anew.
  record.Flags = AnalyticsUserDataFlag::None;
  SendLimitDataProcess("achievement", queue);
}

void AnalyticsUtility::SendLimitDataProcess(const std::string& name, AnalyticsQueue& queue) {
  while (!queue.empty()) {
    // Takes at most ten pairs from the front: 23 pairs go out as events of 10, 10 and 3, and an
    // empty queue sends none.
    const auto end = queue.begin() + static_cast<std::ptrdiff_t>(std::min(queue.size(), kMaxPairsPerEvent));
    SendCustomEvent(name, {queue.begin(), end});
    queue.erase(queue.begin(), end);
  }
}

void AnalyticsUtility::SendCustomEvent(const std::string& name, const Json::Members& data) {
  const auto result = AnalyticsService::CustomEvent(name, data);
  PrintAnalyticsResultLog(result, Format("Analytics イベント送信：{0} : {1}", name, EnumName(result)), data);
}

void AnalyticsUtility::EventLevelUp(int level) { SendCustomEvent("user_info", {{"max_level", level}}); }

void AnalyticsUtility::EventNewAnimal(const AnimalSaveData& param) {
  // Type and sex go out as enumerator names, so renaming one changes the reported value.
  SendCustomEvent("new_animal", {{"type_name", EnumName(static_cast<DogType>(param.typeInAnimal))},
                                 {"sex", EnumName(param.sex)},
                                 {"color_id", param.color}});
}

void AnalyticsUtility::EventFoodShopBuy(int id, int count) { SendPurchase("shop_food_buy", id, count); }

void AnalyticsUtility::EventInteriorShopBuy(int id, int count) { SendPurchase("shop_interior_buy", id, count); }

void AnalyticsUtility::EventToyShopBuy(ShopToyType type, int id, int count) {
  switch (type) {
    case ShopToyType::Throw:
      return SendPurchase("shop_toy_throw_buy", id, count);
    case ShopToyType::Feather:
      return SendPurchase("shop_toy_feather_buy", id, count);
    case ShopToyType::Disc:
      return SendPurchase("shop_toy_disc_buy", id, count);
  }
}

void AnalyticsUtility::EventClothShopBuy(ShopClothPart part, int id, int count) {
  switch (part) {
    case ShopClothPart::Dress:
      return SendPurchase("shop_cloth_dress_buy", id, count);
    case ShopClothPart::Skirt:
      return SendPurchase("shop_cloth_skirt_buy", id, count);
    case ShopClothPart::Head:
      return SendPurchase("shop_cloth_head_buy", id, count);
    case ShopClothPart::Glass:
      return SendPurchase("shop_cloth_glass_buy", id, count);
    case ShopClothPart::Neck:
      return SendPurchase("shop_cloth_neck_buy", id, count);
    case ShopClothPart::Body:
      return SendPurchase("shop_cloth_body_buy", id, count);
  }
}

void AnalyticsUtility::EventUserInfoTicketObtain(TicketType type, std::uint32_t count) {
  // The check keeps TicketKey within the three ticket keys; one past them is point_consume.
  if (IsTicket(type)) Count(TicketKey(Play::ticket_house_get, type), count);
}

void AnalyticsUtility::EventUserInfoTicketConsume(TicketType type, std::uint32_t count) {
  if (IsTicket(type)) Count(TicketKey(Play::ticket_house_consume, type), count);
}

void AnalyticsUtility::Count(Visit key) {
  const std::lock_guard lock(pendingLock);
  pending.screenVisit.AddCount(key, 1);
}

void AnalyticsUtility::Count(Play key, std::uint32_t amount) {
  const std::lock_guard lock(pendingLock);
  pending.gameplayInfo.AddCount(key, amount);
}

void AnalyticsUtility::Measure(Play key, float distance) {
  const std::lock_guard lock(pendingLock);
  pending.gameplayInfo.AddDistance(key, distance);
}

}  // namespace game
