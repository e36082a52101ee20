/*
 * Decides whether the cache folder has room for a download plus a fixed reserve, and on request
 * raises a pop-up naming the space needed.
 */
#include "game/foundation/util/native_utility.h"

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/text/text_data.h"

namespace game {

std::uint64_t NativeUtility::GetAvailableStorageSize() { return engine::files::FreeStorage(engine::Folders::Cache); }

bool NativeUtility::CheckStorageSize(bool showDialog) { return CheckStorageSize(showDialog, 0); }

bool NativeUtility::CheckStorageSize(bool showDialog, std::uint64_t downloadBytes) {
  const std::uint64_t available = GetAvailableStorageSize();
  // The first test keeps the unsigned subtraction from wrapping below zero. Subtracting the
  // reserve, instead of adding it to downloadBytes, also avoids overflow for huge downloads.
  if (available >= BUFFER_FOR_INSUFFICIENT_FREE_SPACE &&
      available - BUFFER_FOR_INSUFFICIENT_FREE_SPACE >= downloadBytes) {
    return true;
  }
  if (showDialog) {
    constexpr double kGigabyte = 1 << 30;
    // The player is told the total, reserve included: a download of half a gigabyte asks for
    // 1.5GB.
    const std::string needed =
        downloadBytes == 0
            ? std::string(BUFFER_FOR_INSUFFICIENT_FREE_SPACE_TEXT)
            : engine::Format("{0:f1}GB",
                             static_cast<double>(BUFFER_FOR_INSUFFICIENT_FREE_SPACE + downloadBytes) / kGigabyte);
    EventNotifier::Notify(Event::UI_DispPopUpDialog, TextData::Format("StorageOverDialog", needed));
  }
  return false;
}

}  // namespace game
