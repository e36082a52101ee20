#pragma once

#include "game/content/content_player.h"

namespace game {

/// Answers the content floor's questions from `UserData`.
class SavedPlayer final : public ContentPlayer {
 public:
  /// For the application, once at its start.
  static void Install();

  void DrawFirstCoatIfNew() override;
  std::vector<Coat> FirstLotteryCoats() const override;
  std::vector<Coat> OwnedCoats() const override;
  bool Lists(std::string_view inventory, std::int32_t id) const override;
  std::int32_t ActiveRoomThemeId() const override;
};

}  // namespace game
