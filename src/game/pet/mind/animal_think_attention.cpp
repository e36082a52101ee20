// What a pet does for the player after a call: it looks, then shows off, and again.

#include "game/pet/body/animal_utils.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_attention_location.h"
#include "game/pet/moves/animal_free_oneshot_action.h"
#include "game/pet/moves/animal_move_manager.h"

namespace game {
namespace {

using engine::Routine;

constexpr int kStandingAppeal = 0;
constexpr int kSeatedAppeal = 1;

//                                idle shake stretch tilt tail spin sneeze howl stamp
constexpr float kDogStanding[] = {0, 1, 0, 0, 1, 1, 0, 1, 1};
constexpr float kCatStanding[] = {0, 1, 0, 0, 1, 0, 0, 0, 1};
//                           idle scratch yawn beg paw other paw
constexpr float kSeated[] = {0, 0, 0, 1, 1, 1};

/// Asks for an appeal, and ends as soon as it is in place. The move then plays on by itself.
template <class Move>
Routine BeginAppeal(AnimalMoveManager& moves, std::span<const float> weights) {
  const Report started;
  moves.ChangeAnimalMove<Move>(engine::Unowned([weights, started](Move& move) {
    move.SetActionWeights(weights);
    started.Send();
  }));
  co_await started;
}

}  // namespace

Routine AnimalThinkBase::OnAttentionAction() {
  while (true) {
    co_await Watch(AnimalUtils::GetFreeActionAppealObject);
    co_await OnAppealBody();
  }
}

Routine AnimalThinkBase::Watch(engine::Callback<engine::Ref<engine::Node>()> target) {
  constexpr Spread kWatchSeconds{5, 7};
  while (IsCalled()) co_await engine::NextFrame();
  const Report started;
  Moves().ChangeAnimalMove<AnimalAttentionLocation>(Bind([target, started](AnimalAttentionLocation& move) {
    move.SetAttentionLocation(target());
    started.Send();
  }));
  co_await started;
  co_await engine::Seconds(kWatchSeconds.Draw());
}

int AnimalThinkBase::LotteryAppealStance() const {
  return Kind() == Animal::Dog && engine::Random::Range(0.0f, kPercent) >= kPercent / 2 ? kSeatedAppeal
                                                                                        : kStandingAppeal;
}

Routine AnimalThinkBase::OnAppealBody() {
  constexpr Spread kAppealSeconds{10, 15};
  const int stance = LotteryAppealStance();
  if (stance == kSeatedAppeal) co_await OnAppealSitAction();
  if (stance == kStandingAppeal) co_await OnAppealStandAction();
  co_await engine::Seconds(kAppealSeconds.Draw());
}

Routine AnimalThinkBase::OnAppealStandAction() {
  return BeginAppeal<AnimalFreeOneshotAction_Stand>(Moves(), Kind() == Animal::Dog ? kDogStanding : kCatStanding);
}

Routine AnimalThinkBase::OnAppealSitAction() { return BeginAppeal<AnimalFreeOneshotAction_Sit>(Moves(), kSeated); }

}  // namespace game
