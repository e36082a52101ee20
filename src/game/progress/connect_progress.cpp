/*
 * Connects the save's notifications to content release and to analytics. The handler for a written
 * file is assigned, not added, so there it takes the place of an earlier one.
 */
#include "game/progress/connect_progress.h"

#include "game/progress/analytics/analytics_utility.h"
#include "game/progress/release/user_contents.h"
#include "game/save/save_listener.h"

namespace game {

void ConnectProgress() {
  SaveListener::onRecordLevel.Add(UserContents::ReleaseContents);
  SaveListener::onLevelReached.Add(AnalyticsUtility::EventLevelUp);
  SaveListener::onPointsObtained.Add(AnalyticsUtility::EventUserInfoPointObtain);
  SaveListener::onTicketsObtained.Add(AnalyticsUtility::EventUserInfoTicketObtain);
  SaveListener::onFileWritten = AnalyticsUtility::SaveAnalyticsData;
}

}  // namespace game
