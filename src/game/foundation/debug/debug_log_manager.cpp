/*
 * Keeps a list of tagged text lines and shows it in a panel that can be toggled. Posts go through
 * static functions to the one live instance; `Update` ages the lines and, while the panel is open,
 * redraws them. The engine's error lines take a detour: the tap only stores the latest one under a
 * mutex, and the next `Update` turns it into an ordinary post, so the tap does not touch `_log`.
 */
#include "game/foundation/debug/debug_log_manager.h"

#include "game/foundation/debug/debug_manager.h"
#include "game/foundation/debug/debug_panel.h"
#include "game/foundation/screen/screen_util.h"

namespace game {
namespace {

constexpr float kErrorSeconds = 30;
/// The number in the tag of the engine's error line, so that each error replaces the one before.
constexpr int logNumber = 0;
constexpr float top = ScreenUtil::safeTop_native;

/// Text colours, by `logType`.
constexpr engine::Color defStyle = engine::kWhite;
constexpr engine::Color warningStyle{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color errorStyle{1, 0, 0, 1};

engine::Color Style(DebugLogManager::logType type) {
  switch (type) {
    case DebugLogManager::logType::error:
      return errorStyle;
    case DebugLogManager::logType::warning:
      return warningStyle;
    default:
      return defStyle;
  }
}

}  // namespace

ENGINE_COMPONENT(DebugLogManager);

void DebugLogManager::addLog(std::string tag, std::string meaasge, float time, logType type) {
  if (!instance) return;
  // Dropping the old line first keeps tags unique and moves a repeated tag to the end of the list.
  subLog(tag);
  instance->_log.push_back({std::move(tag), std::move(meaasge), type, time});
}

void DebugLogManager::subLog(std::string_view tag) {
  if (instance) std::erase_if(instance->_log, [&](const logData& line) { return line.tag == tag; });
}

void DebugLogManager::OnCreate() {
  instance = this;
  _panel = DebugPanel::Create(GetNode(), /*cross=*/{10, top + 90}, /*firstLine=*/{10, top + 150}, /*width=*/1000);
  _panel->AddLabel({80, top + 110}, 300, "  Log Window");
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
  // Overwrites an error that `Update` has not taken yet, so of several in one frame only the last
  // is shown.
  _latestError = line;
}

void DebugLogManager::Draw() {
  std::vector<DebugPanel::Line> lines;
  for (const logData& line : _log) lines.push_back({line.meaasge, Style(line.type)});
  _panel->Show(lines);
}

void DebugLogManager::Update() {
  if (const std::scoped_lock lock(_errorMutex); _latestError) {
    // The exchange empties the slot, so an error is posted once and its 30 seconds are not renewed
    // in the next frame.
    addLog("error:" + std::to_string(logNumber), *std::exchange(_latestError, std::nullopt), kErrorSeconds);
  }

  const float elapsed = engine::Time::Delta();
  // Lines that run out go before the subtraction: 0.01 left minus a frame of 0.016 gives -0.006,
  // which would mean a line that stays.
  std::erase_if(_log, [&](const logData& line) { return line.time > 0 && line.time <= elapsed; });
  for (logData& line : _log) {
    if (line.time > 0) line.time -= elapsed;
  }
  if (_panel->isShow()) Draw();
}

}  // namespace game
