#pragma once

#include <string>
#include <vector>

#include "game/content/params/tutorial_params.h"
#include "game/foundation/flow/fsm_host.h"
#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

class TutorialFSM;

/// A button of a tutorial that jumps straight into a feature.
struct TutorialButton {
  std::string SpriteName;                 ///< One of the window's action pictures.
  engine::Callback<bool()> ButtonAction;  ///< Answers true to close the tutorial.
};

/// A how-to-play window of one or more illustrated pages.
class Tutorial final : public FSMHost<WaitingBehaviour> {
 public:
  static constexpr char kHowToPlayTitle[] = "Button_Minus_HowToPlay";

  /// Opens over the current screen. `onFinished` runs once it has faded out.
  static void Play(TutorialType type, engine::Action onFinished, std::vector<TutorialButton> buttons = {},
                   std::string titleID = kHowToPlayTitle);

  /// Plays it if the player's history and setting call for it; otherwise `onFinished` runs inside the call.
  static void PlayIfDue(TutorialType type, engine::Action onFinished);

 private:
  friend class TutorialFSM;

  std::unique_ptr<FSMBase> CreateFSM() override;

  engine::Action _onFinished;
  TutorialType _type = TutorialType::None;
  std::vector<TutorialButton> _buttons;
  std::string _titleID;
};

}  // namespace game
