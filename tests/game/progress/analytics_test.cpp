/*
 * Checks how usage counts travel from memory to a file and from there to the analytics log. Events
 * add to counts in memory, SaveAnalyticsData merges these into the file, and InitializeAnalytice
 * sends what the file holds. The tests write or damage the file themselves and read the outcome
 * back from the log.
 */
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/platform/analytics_service.h"
#include "engine/platform/files.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/analytics_user_data_accessor.h"
#include "support/baked_content.h"

namespace game {
namespace {

using engine::Json;
namespace files = engine::files;

class Analytics : public testing::Test {
 protected:
  /// Earlier tests of the same process may have counted things.
  Analytics() {
    // Saving first moves leftover counts out of memory into the file; removing the file then
    // discards them. In the other order they would turn up in the next save.
    AnalyticsUtility::SaveAnalyticsData();
    EXPECT_TRUE(files::Remove(_path));
  }

  // Reads the log as one JSON object per line, in the order sent. Without a log the list is empty,
  // so a test can tell that nothing went out.
  static std::vector<Json> SentEvents() {
    std::vector<Json> events;
    const auto log = files::ReadText(engine::AnalyticsService::LogPath());
    if (!log) return events;
    for (const std::string_view line : engine::Split(engine::Trim(*log), '\n')) events.push_back(*Json::Parse(line));
    return events;
  }

  const support::TemporaryData _data;
  // Built from _data's folder, so it must stay declared after _data: members are initialised in
  // the order of their declaration.
  const std::string _path = _data.Folder() + "/analytics.data";
};

TEST_F(Analytics, CountsAddUpOverSavesAndGoOutOnceAtTheNextStart) {
  // The 4 stored visits and the one counted below make the 5 that is sent. The unknown key does
  // not reach the event.
  ASSERT_TRUE(files::Write(_path, engine::AsBytes(R"({"screenVisit": {"shop_food": 4, "unheard_of": 9}})")));
  AnalyticsUtility::EventScreenVisitShopFood();
  AnalyticsUtility::EventGameplayInfoWalkDistance(1.5f);
  AnalyticsUtility::SaveAnalyticsData();
  AnalyticsUtility::EventUserInfoTicketObtain(TicketType::Pet, 2);
  // Count is no kind of ticket, so these 7 must not appear; only the 2 pet tickets do.
  AnalyticsUtility::EventUserInfoTicketObtain(TicketType::Count, 7);
  AnalyticsUtility::SaveAnalyticsData();
  // A save with nothing new must not add the earlier counts again.
  AnalyticsUtility::SaveAnalyticsData();

  const Json stored = *Json::Parse(*files::ReadText(_path));
  EXPECT_EQ(stored["screenVisit"].Entries().size(), 31u);
  EXPECT_EQ(stored["gameplayInfo"].Entries().size(), 30u);

  AnalyticsUtility::InitializeAnalytice();
  // The second start finds nothing left to send, so there are two events and not four.
  AnalyticsUtility::InitializeAnalytice();
  const std::vector<Json> events = SentEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["event"].AsString(), "screen_visit");
  EXPECT_EQ(events[0]["data"].Dump(), R"({"shop_food":5})");
  EXPECT_EQ(events[1]["data"].Dump(), R"({"walk_distance":1.5,"ticket_pet_get":2})");
}

TEST_F(Analytics, AFailedWriteLosesNothingAndADamagedFileIsReplaced) {
  ASSERT_TRUE(files::Write(_path, engine::AsBytes("{not json")));
  AnalyticsUtility::EventScreenVisitMainRoom();
  {
    // Makes each write fail until the end of this block. The visit must stay in memory meanwhile,
    // for the save after the block to store it as 1.
    const files::FaultInjector fullDisk(
        [](auto step, const std::string&) { return step == files::FaultInjector::Step::Write; });
    AnalyticsUtility::SaveAnalyticsData();
  }
  AnalyticsUtility::SaveAnalyticsData();
  EXPECT_EQ((*Json::Parse(*files::ReadText(_path)))["screenVisit"]["main_room"].AsInt(), 1);
}

TEST_F(Analytics, TheDailyReportIsCompleteAtFirstAndThenHoldsWhatChanged) {
  AnalyticsUtility::InitializeAnalytice();
  AnalyticsUserDataAccessor totals;
  AnalyticsUtility::SendAchievementData(totals.data);
  totals.AddMeal(1);
  AnalyticsUtility::SendAchievementData(totals.data);
  AnalyticsUtility::SendAchievementData(totals.data);

  const std::vector<Json> events = SentEvents();
  ASSERT_EQ(events.size(), 4u);
  // The first report fills three events of ten values. The second holds the one changed total, and
  // the third, with no change, adds no event: four in all.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(events[i]["data"].Entries().size(), 10u);
  EXPECT_EQ(events[3]["data"].Dump(), R"({"meal":1})");
}

}  // namespace
}  // namespace game
