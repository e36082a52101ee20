/*
 * Fills the three moments from the platform clock and packs them into one block, in the same order
 * both ways. The block stores no lengths, so reading cuts it into pieces of
 * `CLOCK_SNAP_SHOT_SIZE`.
 */
#include "game/save/records/user_extra_data.h"

#include "game/save/user/day_clock.h"

namespace game {

using Tovik::Android::Time;

void UserExtraData::Init() {
  handoverContext.resize(Time::GetHandoverContextSize());
  Time::CopyHandoverContextFirst(handoverContext);
  timeSnapShot.resize(Time::GetClockSnapShotSize());
  Time::GetCurrentClockSnapShot(timeSnapShot);
  // Copied rather than asked of the clock again, so both moments start out identical.
  initSnapShot = timeSnapShot;
}

engine::Bytes UserExtraData::GetBytes() const {
  DataStream stream;
  for (const engine::Bytes* moment : {&handoverContext, &timeSnapShot, &initSnapShot}) stream.Write(*moment);
  return stream.ToArray();
}

void UserExtraData::SetBytes(std::int32_t /*loadVersion*/, Block block) {
  if (block.empty()) return;
  DataStream stream(block);
  for (engine::Bytes* moment : {&handoverContext, &timeSnapShot, &initSnapShot}) {
    const Block bytes = stream.Take(Time::CLOCK_SNAP_SHOT_SIZE);
    moment->assign(bytes.begin(), bytes.end());
  }
}

}  // namespace game
