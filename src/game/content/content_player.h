#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/content/pet_kinds.h"

namespace game {

/// What downloads and scene switches need to know of the player, whose data lies on a higher floor. This base answers
/// as for someone who has never played.
class ContentPlayer {
 public:
  struct Coat {
    Animal animal = Animal::Dog;
    std::int32_t typeInAnimal = 0;
    std::int32_t colorIndex = 0;
  };

  /// The theme of a new room, and of one whose own theme no longer exists.
  static constexpr std::int32_t kDefaultRoomThemeId = 1;

  /// `player` lives for the rest of the run.
  static void Connect(ContentPlayer& player) { Connected() = &player; }
  static ContentPlayer& Get() { return *Connected(); }

  virtual ~ContentPlayer() = default;

  /// Draws a new player's first coat, so that the first download can bring it. Does nothing when a save exists.
  virtual void DrawFirstCoatIfNew() {}
  virtual std::vector<Coat> FirstLotteryCoats() const { return {}; }
  virtual std::vector<Coat> OwnedCoats() const { return {}; }
  /// Whether the inventory, named as in `AssetBundleDownloadContent`, has a record of that id.
  virtual bool Lists(std::string_view /*inventory*/, std::int32_t /*id*/) const { return false; }
  virtual std::int32_t ActiveRoomThemeId() const { return kDefaultRoomThemeId; }

 private:
  static ContentPlayer*& Connected() {
    static ContentPlayer newcomer;
    static ContentPlayer* connected = &newcomer;
    return connected;
  }
};

}  // namespace game
