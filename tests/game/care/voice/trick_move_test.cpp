#include "game/care/voice/training_stage.h"
#include "game/foundation/flow/event_notifier.h"

namespace game {
namespace {

/// A puppy in the trick move, whose base-layer states are noted as they change.
class TrickMove : public TrainingStage {
 protected:
  void SetUp() override {
    Adopt();
    AnimalThinkBase::DetachThink(_pet);
    AnimalMoveManager::GetMoveManager(*_pet).ChangeAnimalMoveForce<VoiceRecognitionAnimal>(
        engine::Unowned([](VoiceRecognitionAnimal& move) { move.SetVoiceRecognitionAnimal(); }));
    Watch(1);
  }

  /// Lets `seconds` pass, noting each new state.
  void Watch(float seconds) {
    const engine::Animator& animator = *_pet->GetInChildren<engine::Animator>();
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      support::RunFrames(1);
      const std::string state(animator.GetCurrentStateInfo().name);
      if (_states.empty() || _states.back() != state) _states.push_back(state);
    }
  }

  static void Command(EActions trick) { EventNotifier::Notify(Event::Voice_OnActionMatch, trick); }

  /// Whether the states were passed in this order, with any others between.
  bool Passed(std::vector<std::string> order) const {
    auto next = order.begin();
    for (const std::string& state : _states) {
      if (next != order.end() && state == *next) ++next;
    }
    return next == order.end();
  }

  std::vector<std::string> _states;
};

TEST_F(TrickMove, ThreateningFromASitPassesThroughStandingAndExcitementAndComesBackToIt) {
  Command(EActions::Sit_Paw);
  Watch(3);
  ASSERT_TRUE(Passed({"Sit_Paw"})) << testing::PrintToString(_states);
  Watch(6);  // The paw's five seconds are over.
  _states.clear();
  Command(EActions::Stand_Threat);
  Watch(10);
  EXPECT_TRUE(Passed({"Idle", "IdleExcite_Idle", "IdleExcite_Threat", "IdleExcite_Idle"}))
      << testing::PrintToString(_states);
}

TEST_F(TrickMove, ACommandWhileATrickPlaysIsDroppedAndOneThatIsNoTrickEndsAtOnce) {
  Command(EActions::Stand_Stretch);
  Command(EActions::Sit_Paw);  // Dropped: the stretch is pending.
  Watch(6);
  EXPECT_TRUE(Passed({"Idle_Stretch"})) << testing::PrintToString(_states);
  EXPECT_FALSE(Passed({"Sit_Paw"})) << testing::PrintToString(_states);

  // No trick of its own: the move takes the next command instead of waiting for ever.
  Command(EActions::Stand_ExciteIdle);
  Watch(2);
  _states.clear();
  Command(EActions::Sit_Paw);
  Watch(4);
  EXPECT_TRUE(Passed({"Sit_Paw"})) << testing::PrintToString(_states);
}

TEST_F(TrickMove, AStretchOnTheBackWigglesUntilTheNextCommandResetsIt) {
  engine::Animator& animator = *_pet->GetInChildren<engine::Animator>();
  Command(EActions::Lie_FacedUpStretch);
  Watch(8);
  float lowest = 1, highest = -1;
  for (int frame = 0; frame < 120; ++frame) {
    support::RunFrames(1);
    for (const char* axis : {"TouchBodyLR", "TouchBodyFB"}) {
      lowest = std::min(lowest, animator.GetFloat(axis));
      highest = std::max(highest, animator.GetFloat(axis));
    }
  }
  EXPECT_GE(lowest, -1);
  EXPECT_LE(highest, 1);
  EXPECT_GT(highest - lowest, 0.5f) << "It wiggles";
  Command(EActions::Lie_Idle);
  support::RunFrames(2);
  EXPECT_EQ(animator.GetFloat("TouchBodyLR"), 0);
  EXPECT_EQ(animator.GetFloat("TouchBodyFB"), 0);
}

}  // namespace
}  // namespace game
