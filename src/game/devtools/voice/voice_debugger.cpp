/*
 * Feeds one on-screen panel with the voice matcher's state, its log, a running score and the
 * range. Build makes the widgets and claims the shared `_instance`; the static calls write through
 * that reference and return at once while it is empty. Range presses go the other way, into
 * CVoiceAnalizer, and the label is then read back from there.
 */
#include "game/devtools/voice/voice_debugger.h"

#include "game/care/voice/analysis/voice_analizer.h"
#include "game/devtools/kit/dev_panel.h"

namespace game::devtools {

ENGINE_COMPONENT(CVoiceDebugger);

void CVoiceDebugger::Build(DevPanel& panel, engine::Button& testButton, engine::Text& currentAction) {
  // A panel built while another holds the instance leaves it alone, so the static calls go on
  // writing to the earlier one.
  if (!_instance) _instance = this;
  m_TestButton = &testButton;
  m_CurrentAction = &currentAction;
  m_VoiceAnalizer = CVoiceAnalizer::Instance();
  m_StateTextBox = &panel.Label("", 300);
  m_ResultLogBox = &panel.Label("");
  panel.NextRow();
  panel.Label("Range", 160);
  panel.Button("Range-", Bind(&CVoiceDebugger::MinusRange), 180);
  m_RangeText = &panel.Label("", 140);
  panel.Button("Range+", Bind(&CVoiceDebugger::PlusRange), 180);
  m_SampleClearButton = &panel.Button("Clear", Bind([] { Clear(); }), 180);
  panel.NextRow();
  m_LogBox = &panel.Block(4);
  m_ResultLogBox->SetText(CorrectnessText(0, 0));
  ShowRange();
}

void CVoiceDebugger::OnDestroy() {
  // The comparison keeps a panel that never held the instance from cutting off the one that does.
  if (_instance == this) _instance = {};
}

void CVoiceDebugger::Log(std::string_view text) {
  if (!_instance) return;
  _instance->_log = text;
  _instance->m_LogBox->SetText(_instance->_log);
}

void CVoiceDebugger::AddLog(std::string_view text) {
  if (!_instance) return;
  _instance->_log += std::string(text) + "\n";
  _instance->m_LogBox->SetText(_instance->_log);
}

void CVoiceDebugger::Clear() { Log(""); }

std::string_view CVoiceDebugger::StateText(EDebugVoiceState state) {
  switch (state) {
    case EDebugVoiceState::Recording:
      return "Now Recording";
    case EDebugVoiceState::Recorded:
      return "Recorded";
    case EDebugVoiceState::Match:
      return "Match!";
    case EDebugVoiceState::Dismatch:
      return "Dismatch!";
    // Idle lands here, so reporting it blanks the state box.
    default:
      return "";
  }
}

void CVoiceDebugger::StateLog(EDebugVoiceState state) {
  if (_instance) _instance->m_StateTextBox->SetText(StateText(state));
}

std::string CVoiceDebugger::CorrectnessText(int matches, int total) {
  // 3 matches of 4 give 75.0. Build asks for 0 of 0, which must not divide.
  const double share = total == 0 ? 0.0 : 100.0 * matches / total;
  return engine::Format("Correctness {0:000}/{1:000}  [{2:000.00}%]", matches, total, share);
}

void CVoiceDebugger::ResultLog(bool isMatch) {
  if (!_instance) return;
  _instance->m_MatchCount += isMatch;
  ++_instance->m_TotalCount;
  _instance->m_ResultLogBox->SetText(CorrectnessText(_instance->m_MatchCount, _instance->m_TotalCount));
}

std::string CVoiceDebugger::RangeText(int range) { return engine::Format("{0:0.00}", range / 100.0); }

void CVoiceDebugger::PlusRange() {
  // The range counts in hundredths: at 30, shown as 0.30, another press asks for 31 and stays at
  // 30.
  CVoiceAnalizer::SetRange(std::min(CVoiceAnalizer::GetRange() + 1, m_MaximumRange));
  ShowRange();
}

void CVoiceDebugger::MinusRange() {
  CVoiceAnalizer::SetRange(std::max(CVoiceAnalizer::GetRange() - 1, 0));
  ShowRange();
}

void CVoiceDebugger::ShowRange() { m_RangeText->SetText(RangeText(CVoiceAnalizer::GetRange())); }

}  // namespace game::devtools
