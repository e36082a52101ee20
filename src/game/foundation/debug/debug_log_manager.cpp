#include "game/foundation/debug/debug_log_manager.h"

#include "game/foundation/debug/debug_manager.h"
#include "game/foundation/debug/debug_panel.h"

namespace game {
namespace {

constexpr float kErrorSeconds = 30;
/// By `logType`.
constexpr engine::Color kColors[] = {engine::kWhite, {1, 0.92156863f, 0.015686275f, 1}, {1, 0, 0, 1}};

}  // namespace

ENGINE_COMPONENT(DebugLogManager);

void DebugLogManager::addLog(std::string tag, std::string meaasge, float time, logType type) {
  if (!instance) return;
  subLog(tag);
  instance->_log.push_back({std::move(tag), std::move(meaasge), type, time});
}

void DebugLogManager::subLog(std::string_view tag) {
  if (instance) std::erase_if(instance->_log, [&](const logData& line) { return line.tag == tag; });
}

void DebugLogManager::OnCreate() {
  instance = this;
  _panel = DebugPanel::Create(GetNode(), /*cross=*/{10, 90}, /*firstLine=*/{10, 150}, /*width=*/1000);
  _panel->AddLabel({80, 110}, 300, "  Log Window");
  _tap.emplace(std::bind_front(&DebugLogManager::addErrorLog, this));
}

void DebugLogManager::Start() {
  if (const auto developerMode = DebugManager::Instance()) {
    developerMode->addDebugEvent({Bind(&DebugLogManager::changeShow), debugType::openLog});
  }
}

void DebugLogManager::changeShow() { _panel->Toggle(); }

void DebugLogManager::addErrorLog(engine::LogLevel level, std::string_view line) {
  if (level != engine::LogLevel::Error) return;
  const std::scoped_lock lock(_errorMutex);
  _latestError = line;
}

void DebugLogManager::Draw() {
  std::vector<DebugPanel::Line> lines;
  for (const logData& line : _log) lines.push_back({line.meaasge, kColors[static_cast<int>(line.type)]});
  _panel->Show(lines);
}

void DebugLogManager::Update() {
  if (const std::scoped_lock lock(_errorMutex); _latestError) {
    addLog("error:0", *std::exchange(_latestError, std::nullopt), kErrorSeconds);
  }

  const float elapsed = engine::Time::Delta();
  std::erase_if(_log, [&](const logData& line) { return line.time > 0 && line.time <= elapsed; });
  for (logData& line : _log) {
    if (line.time > 0) line.time -= elapsed;
  }
  if (_panel->IsShown()) Draw();
}

}  // namespace game
