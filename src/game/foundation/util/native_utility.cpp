#include "game/foundation/util/native_utility.h"

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/text/text_data.h"

namespace game {

std::uint64_t NativeUtility::GetAvailableStorageSize() { return engine::files::FreeStorage(engine::Folders::Cache); }

bool NativeUtility::CheckStorageSize(bool showDialog) {
  if (GetAvailableStorageSize() >= BUFFER_FOR_INSUFFICIENT_FREE_SPACE) return true;
  if (showDialog) {
    EventNotifier::Notify(Event::UI_DispPopUpDialog,
                          TextData::Format("StorageOverDialog", BUFFER_FOR_INSUFFICIENT_FREE_SPACE_TEXT));
  }
  return false;
}

}  // namespace game
