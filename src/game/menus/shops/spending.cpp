/*
 * Reads and lowers the points and tickets in the player's save, and reports what is spent to the
 * analytics. The check and the payment share one helper, so they agree on the purse.
 */
#include "game/menus/shops/spending.h"

#include "game/progress/analytics/analytics_utility.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

// Returns a reference into the save, so `Spend` changes the stored value. Any type but `Ticket`
// selects the points, so `CanSpend` must also test the type.
int& Purse(PaymantType payType, TicketType ticket) {
  UserSaveData& player = UserData::GetUserData().data;
  return payType == PaymantType::Ticket ? player.tickets[static_cast<int>(ticket)] : player.point;
}

}  // namespace

int BalanceOf(PaymantType payType, TicketType ticket) { return Purse(payType, ticket); }

bool CanSpend(PaymantType payType, TicketType ticket, std::int64_t total) {
  const bool isSold = payType == PaymantType::Point || payType == PaymantType::Ticket;
  return isSold && BalanceOf(payType, ticket) >= total;
}

void Spend(PaymantType payType, TicketType ticket, int total) {
  Purse(payType, ticket) -= total;
  if (payType == PaymantType::Ticket) {
    AnalyticsUtility::EventUserInfoTicketConsume(ticket, total);
    UserData::AnalyticsUserData().AddTicketConsume(ticket, total);
  } else {
    AnalyticsUtility::EventUserInfoPointConsume(total);
    UserData::AnalyticsUserData().AddPointConsume(total);
  }
}

}  // namespace game
