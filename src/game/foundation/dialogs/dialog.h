#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

/// What the shared popups have in common: opening, closing, the back key and the answer. Nobody holds a popup; a screen
/// asks for one on the bus and hears the answer there (see ask.h).
class Dialog : public WaitingBehaviour {
 public:
  enum class State { Hide, FadeIn, Disp, FadeOut };

  void Declare(engine::Fields& fields) override;

 protected:
  void Start() override;

  void SetTextStr(const std::string& text) { _textBox->SetText(text); }
  /// Either may interrupt the other, and then the interrupted one never completes. Its cat pictures look again as
  /// it opens.
  void PopStart();
  void HideStart();
  /// The close button and the back key.
  void onButton();

  virtual void OnDisp() {}
  virtual void OnHideStart() {}
  virtual void OnHide() {}
  /// Posted once the dialog has closed.
  virtual void Answer() { EventNotifier::Notify(Event::UI_OnOutDialog); }

  engine::Ref<engine::Button> _NextButton;
  bool _disableInput = false;
  State _state = State::Hide;

 private:
  void OnOpened();
  void OnClosed();

  engine::Ref<engine::Text> _textBox;
  engine::Ref<engine::Animator> _anim;
};

}  // namespace game
