#include "game/save/files/save_trouble.h"

#include <cerrno>
#include <utility>

#include "engine/core/log.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/text/text_data.h"
#include "game/save/files/save_data.h"

namespace game {

SaveTrouble::Kind SaveTrouble::KindOf(const std::error_code& cause) {
  const int error = cause.value();
  return error == ENOSPC || error == EDQUOT ? Kind::DiskFull : Kind::FolderNotWritable;
}

std::string SaveTrouble::MessageOf(Kind kind) {
  if (kind == Kind::None) return {};
  const char* id = kind == Kind::DiskFull ? "Save_Failed_DiskFull" : "Save_Failed_NotWritable";
  return TextData::Format(id, SaveData::GetDataDirectoryPath());
}

void SaveTrouble::Failed(const std::string& path, const std::error_code& cause) {
  _failing.insert(path);
  _kind = KindOf(cause);
  // A balloon of its own, which the game's other messages do not replace. Before it exists, at the title, the next
  // failure tells it.
  if (_told || !EventNotifier::IsHeard(Event::UI_DispInformation)) return;
  _told = true;
  EventNotifier::Notify(Event::UI_DispInformation, MessageOf(_kind));
}

void SaveTrouble::Succeeded(const std::string& path) {
  _failing.erase(path);
  if (!_failing.empty() || !std::exchange(_told, false)) return;
  // What it said is no longer true.
  EventNotifier::Notify(Event::UI_HideInformation);
}

}  // namespace game
