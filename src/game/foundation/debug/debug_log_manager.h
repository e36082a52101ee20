#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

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

 private:
  void OnCreate() override { instance = this; }
  void Update() override;

  static inline engine::Ref<DebugLogManager> instance;

  std::vector<logData> _log;
};

}  // namespace game
