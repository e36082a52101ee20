#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace game {

class CVoiceRecognition;

/// One of the training screen's four windows, of which the screen shows exactly one at a time.
class CVoiceUI : public engine::Component {
 public:
  /// Called once by the screen. Stores it, and lets the window wire itself.
  virtual void SetUp(CVoiceRecognition& parent) {
    m_Parent = parent;
    SetDelegate();
  }
  /// The screen is going.
  virtual void Terminate() {
    m_Parent = {};
    m_OnActivated = {};
  }

  /// Shows or hides the window, and tells it.
  void SetActive(bool active) {
    GetNode().SetActive(active);
    if (m_OnActivated) m_OnActivated(active);
    m_IsActivated = active;
  }
  bool IsActivated() const { return m_IsActivated; }

 protected:
  virtual void SetDelegate() {}
  /// The screen terminates its windows as it goes; a window that goes first does so itself.
  void OnDestroy() override {
    if (m_Parent) Terminate();
  }

  engine::Ref<CVoiceRecognition> m_Parent;
  engine::Callback<void(bool)> m_OnActivated;
  bool m_IsActivated = false;
};

}  // namespace game
