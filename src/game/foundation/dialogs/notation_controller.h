#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

/// The window for a long text: terms, privacy policy, credits, licences. It destroys itself when it is closed.
class NotationController final : public WaitingBehaviour {
 public:
  void Declare(engine::Fields& fields) override;

  /// Without `close` the button has its usual label. A window of the title flow ignores the back key.
  void Init(const std::string& title, const std::string& context, const std::optional<std::string>& close,
            bool isDispWindow, bool isFromTitle);

  engine::Ref<engine::Animator> WindowAnimator() const { return _notationWindow; }

  engine::Action OnFinished;
  bool IsFromTitle = false;

 private:
  void FitContent();
  void OnFinishButton();
  engine::Routine Finish();

  engine::Ref<engine::Animator> _notationWindow;
  engine::Ref<engine::Text> _notationTitle;
  engine::Ref<engine::Text> _notationText;
  engine::Ref<engine::Text> _notationFinish;
  engine::Ref<engine::ScrollArea> _scrollView;
  engine::Ref<engine::Button> _colseButton;
  bool _finishing = false;
};

}  // namespace game
