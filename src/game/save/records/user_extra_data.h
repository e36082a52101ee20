#pragma once

#include "engine/core/bytes.h"
#include "game/save/stream/save_data_accessor.h"

namespace game {

/// The time block of the user file: three moments in the form of `Tovik::Android::Time`, each empty before `Init`.
struct UserExtraData {
  engine::Bytes handoverContext;  ///< The next change of day.
  engine::Bytes timeSnapShot;     ///< When minutes were last counted; at the next start, the time of the last play.
  engine::Bytes initSnapShot;     ///< When the player's data was created.

  void Init();
  UserExtraData Clone() const { return *this; }

  engine::Bytes GetBytes() const;
  /// An empty block leaves the moments as they are.
  void SetBytes(std::int32_t loadVersion, Block block);
  /// A moment that cannot be read is ignored where it is used.
  static void Limits(UserExtraData&, FieldLimiter&) {}
};

}  // namespace game
