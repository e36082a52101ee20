#include "game/menus/status/money_window.h"

#include "engine/ui/text.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(MoneyWindow);

void MoneyWindow::Declare(engine::Fields& fields) {
  fields.Required("moneyText", MoneyText);
  fields.Required("ticket01Text", Ticket01Text);
  fields.Required("ticket02Text", Ticket02Text);
  fields.Required("ticket03Text", Ticket03Text);
}

void MoneyWindow::UpdateParams() {
  const auto& user = UserData::GetUserData().data;
  SetMoney(user.point);
  for (int i = 0; i < std::ssize(user.tickets); ++i) SetTicketCount(i, user.tickets[i]);
}

void MoneyWindow::SetMoney(int points) { MoneyText->SetText(std::to_string(points)); }

void MoneyWindow::SetTicketCount(int index, int count) {
  const std::array labels = {Ticket01Text, Ticket02Text, Ticket03Text};
  if (index >= 0 && index < std::ssize(labels)) labels[index]->SetText(std::to_string(count));
}

}  // namespace game
