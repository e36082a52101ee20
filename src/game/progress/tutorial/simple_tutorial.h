#pragma once

#include "game/progress/tutorial/tutorial_message.h"

namespace game {

/// One sequence of balloons in one call. It clears up after itself.
class SimpleTutorial final : public engine::Component {
 public:
  /// `onFinished` never runs inside the call.
  static void Play(TutorialMessage::Type type, engine::Action onFinished, TutorialMessage::TextArgs textArgs = {});

  void Init(TutorialMessage::Type type, engine::Action onFinished, TutorialMessage::TextArgs textArgs);

 private:
  void Start() override;

  TutorialMessage::Type _type{};
  engine::Action _onFinished;
  TutorialMessage::TextArgs _textArgs;
};

/// The two sequences of the first stroking.
class TouchGameTutorial {
 public:
  static void PlayFirstReward(engine::Action onFinished);
  static void PlayTouchClear(engine::Action onFinished);
};

}  // namespace game
