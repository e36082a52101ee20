#pragma once

#include <string>
#include <vector>

#include "game/content/params/tutorial_params.h"
#include "game/foundation/flow/fsm_host.h"
#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

class TutorialMessageFSM;

/// A sequence of speech balloons over the current screen, each left by a tap. It has no end of its own: whoever made
/// it destroys it, and the balloons go with it.
class TutorialMessage final : public FSMHost<WaitingBehaviour> {
 public:
  using Type = TutorialMessageType;
  /// Fill {0}, {1} and so on in the balloons' texts.
  using TextArgs = std::vector<std::string>;

  /// For a type without balloons, `onFinished` runs inside the call.
  void Init(Type type, engine::Action onFinished, TextArgs textArgs = {});
  /// Hears the index of each balloon that the player leaves.
  void OnPressedKey(engine::Callback<void(int)> onPressedKey) { _onPressedKey = std::move(onPressedKey); }

 private:
  friend class TutorialMessageFSM;

  engine::Callback<void(int)> _onPressedKey;
};

}  // namespace game
