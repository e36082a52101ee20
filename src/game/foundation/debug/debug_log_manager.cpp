#include "game/foundation/debug/debug_log_manager.h"

namespace game {

ENGINE_COMPONENT(DebugLogManager);

void DebugLogManager::addLog(std::string tag, std::string meaasge, float time, logType type) {
  if (!instance) return;
  subLog(tag);
  instance->_log.push_back({std::move(tag), std::move(meaasge), type, time});
}

void DebugLogManager::subLog(std::string_view tag) {
  if (instance) std::erase_if(instance->_log, [&](const logData& line) { return line.tag == tag; });
}

void DebugLogManager::Update() {
  const float elapsed = engine::Time::Delta();
  std::erase_if(_log, [&](const logData& line) { return line.time > 0 && line.time <= elapsed; });
  for (logData& line : _log) {
    if (line.time > 0) line.time -= elapsed;
  }
}

}  // namespace game
