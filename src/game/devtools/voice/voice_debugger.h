#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/care/voice/analysis/voice_analizer.h"

namespace game::devtools {

class DevPanel;

/// Shows the voice matcher's state, its results and its range, which its own buttons change. Its static operations do
/// nothing while no panel lives.
class CVoiceDebugger final : public engine::Component {
 public:
  enum class EDebugVoiceState { Idle, Recording, Recorded, Match, Dismatch };

  static constexpr int m_MaximumRange = 30;

  /// Adds its rows to the panel, beside the scene's button that tests a word and its line of the word heard.
  void Build(DevPanel& panel, engine::Button& testButton, engine::Text& currentAction);

  static CVoiceDebugger* Instance() { return _instance.Get(); }
  static void Log(std::string_view text);
  static void AddLog(std::string_view text);
  static void Clear();
  static void StateLog(EDebugVoiceState state);
  /// One more try, matched or not.
  static void ResultLog(bool isMatch);
  void PlusRange();
  void MinusRange();

  static std::string_view StateText(EDebugVoiceState state);
  static std::string CorrectnessText(int matches, int total);
  static std::string RangeText(int range);

 private:
  void OnDestroy() override;
  void ShowRange();

  static inline engine::Ref<CVoiceDebugger> _instance;

  int m_MatchCount = 0;
  /// Every try counts: the panel's share is of the words heard since it opened.
  int m_TotalCount = 0;
  std::string _log;
  engine::Ref<engine::Text> m_LogBox, m_ResultLogBox, m_StateTextBox, m_RangeText, m_CurrentAction;
  engine::Ref<engine::Button> m_TestButton, m_SampleClearButton;
  engine::Ref<CVoiceAnalizer> m_VoiceAnalizer;
};

}  // namespace game::devtools
