#pragma once

#include <memory>
#include <vector>

#include "game/save/stream/data_stream.h"

namespace game {

class AnimalDataAccessor;

/// One room of the player's home: who lives in it and how it is furnished.
class RoomDataAccessor {
 public:
  static constexpr int kNobody = -1;
  /// Four numbers, and seven more in two arrays that have a count each.
  static constexpr std::size_t kLeastImageSize = 52;

  RoomDataAccessor() { ResetData(); }
  RoomDataAccessor(int roomId, int roomSortNumber, int animalID);

  /// No furniture, and the default theme with its own patterns.
  void ResetData();
  /// Gives each surface the pattern that the room's theme comes with.
  void SetDefaultRoomPatternIds();

  /// Null for an empty room.
  std::shared_ptr<AnimalDataAccessor> InRoomAnimalData() const;

  void WriteBytes(DataStream& stream) const;
  void ReadBytes(DataStream& stream);

  int id = 0;          ///< The room's index in the player's list.
  int sortNumber = 0;  ///< The order in which rooms are shown.
  int inRoomAnimalID = 0;
  std::vector<int> interiorIds;     ///< The furniture in each of the four slots, or -1.
  int roomDataId = 0;               ///< An id of `Master::RoomTheme`.
  std::vector<int> roomPatternIds;  ///< Ids of `Master::RoomPattern`, by `RoomPatternType`.
};

}  // namespace game
