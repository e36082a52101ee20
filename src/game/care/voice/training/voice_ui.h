#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/foundation/flow/android_back_key.h"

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
    HoldBackKey(false);
    _backHandler = {};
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
  /// What the back key does while the window holds it: while it waits for the player, and not while a dialog, a
  /// tutorial or a recording covers it.
  void SetBackKey(engine::Action handler) { _backHandler = std::move(handler); }
  void HoldBackKey(bool hold) const { hold ? AndroidBackKey::Add(_backHandler) : AndroidBackKey::Remove(_backHandler); }
  /// The screen terminates its windows as it goes; a window that goes first does so itself.
  void OnDestroy() override {
    if (m_Parent) Terminate();
  }

  engine::Ref<CVoiceRecognition> m_Parent;
  engine::Callback<void(bool)> m_OnActivated;
  bool m_IsActivated = false;

 private:
  engine::Action _backHandler;
};

}  // namespace game
