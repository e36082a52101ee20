#pragma once

#include "engine/core/signal.h"
#include "engine/ui/controls/button.h"

namespace game {

/// Press and hold to speak a command: the microphone records while the finger is down, with no count-down, and the
/// recording is recognised when it lifts.
class CRecordButton final : public engine::Button {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  bool IsRecording() const { return m_IsRecording; }

  engine::Signal<> DownButtonEvent, UpButtonEvent;

 private:
  bool m_IsRecording = false;
};

}  // namespace game
