#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class DebugPanel;

/// The developer's log on the screen: one line for each tag. Without a live window, posts do nothing.
class DebugLogManager final : public engine::Component {
 public:
  enum class logType { def, warning, error };

  struct logData {
    std::string tag;
    std::string meaasge;
    logType type;
    float time;  ///< Seconds left; 0 or less stays.
  };

  static void addLog(std::string tag, std::string meaasge, float time = -1, logType type = logType::def);
  static void subLog(std::string_view tag);
  static void startLoadSceneLog(const std::string& scene) { addLog("loadSceneStart", "load   Scene : " + scene); }
  static void endLoadSceneLog(const std::string& scene) { addLog("loadSceneEnd", "loaded Scene : " + scene); }

  void changeShow();

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  /// On any thread.
  void addErrorLog(engine::LogLevel level, std::string_view line);
  void Draw();

  static inline engine::Ref<DebugLogManager> instance;

  std::vector<logData> _log;
  engine::Ref<DebugPanel> _panel;

  std::mutex _errorMutex;
  std::optional<std::string> _latestError;
  std::optional<engine::LogTap> _tap;
};

}  // namespace game
