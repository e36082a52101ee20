// What a pet does when it is left to itself: the chain of stances, play with furniture, and sulking.

#include "engine/scene/scenes.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/mind/free_action_tables.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/pet/stances/animal_think_stance_base.h"

namespace game {

using engine::NextFrame;
using engine::Ref;
using engine::Routine;

// Each pass draws the stance that follows the present one and plays one behaviour of it to the
// end. It never returns; the mind ends it by replacing or stopping the routine.
Routine AnimalThinkBase::OnPeripheralAction() {
  while (true) {
    while (IsCalled()) co_await NextFrame();
    switch (LotteryNextStance()) {
      case StanceType::Stand:
        co_await OnStandAction();
        break;
      case StanceType::Sit:
        co_await OnSitAction();
        break;
      case StanceType::Lie:
        co_await OnLieAction();
        break;
      case StanceType::Sleep:
        co_await OnSleepAction();
        break;
      case StanceType::Interior:
        co_await OnInteriorAction();
        break;
      // No row was drawn. The stance stays as it was, so the next frame draws again from the same
      // table.
      case StanceType::NUM:
        break;
    }
    // A pass can end without having waited, for instance when the drawn state does not suit the
    // pet. Without this frame the loop could then spin forever.
    co_await NextFrame();
  }
}

template <class Table, class IsChange, class Change>
Routine AnimalThinkBase::DrawAndRun(const Table& table, IsChange isChange, Change change) {
  int continueCnt = 0;
  float param0 = 0;
  const auto state = table.Lottery(continueCnt, param0);
  // A state refused for this kind of pet gives an empty routine and no move. The caller has
  // already set the new stance, so the next draw follows from that one.
  if (!isChange(state, Kind())) return {};
  // The draw is captured by value because the routine goes on after this function has returned.
  return RunStanceMove([=, this](StanceNotify notify) { change(&GetNode(), state, continueCnt, param0, notify); });
}

StanceType AnimalThinkBase::LotteryNextStance() const { return Tables().After(_currentStance).Lottery(); }

Routine AnimalThinkBase::OnStandAction() {
  // Set before the draw, so the chain moves on to Stand even if no move comes of it. The other
  // stances do the same.
  _currentStance = StanceType::Stand;
  return DrawAndRun(*Tables().TableStandParam(), AnimalThinkStand::IsChange, AnimalThinkStand::ChangeStandThinkAnimal);
}

Routine AnimalThinkBase::OnSitAction() {
  _currentStance = StanceType::Sit;
  return DrawAndRun(*Tables().TableSitParam(), AnimalThinkSit::IsChange, AnimalThinkSit::ChangeSitThinkAnimal);
}

Routine AnimalThinkBase::OnLieAction() {
  _currentStance = StanceType::Lie;
  return DrawAndRun(*Tables().TableLieParam(), AnimalThinkLie::IsChange, AnimalThinkLie::ChangeLieThinkAnimal);
}

Routine AnimalThinkBase::OnSleepAction() {
  _currentStance = StanceType::Sleep;
  return DrawAndRun(*Tables().TableSleepParam(), AnimalThinkSleep::IsChange, AnimalThinkSleep::ChangeSleepThinkAnimal);
}

// The finish is registered on the move once the request hands it over. When a pause ends the wait
// early, the move itself is not stopped here; its late finish reaches a report that nobody waits
// for.
Routine AnimalThinkBase::RunStanceMove(StanceRequest request, bool yields) {
  const Report finished;
  request(Bind([finished](AnimalThinkStanceBase* move) { move->RegisterThinkFinish(finished.Sender()); }));
  while (!finished.HasCome() && !(yields && IsCalled())) co_await NextFrame();
}

// It draws from the anger table without end and leaves _currentStance alone, so free play later
// continues from the stance it had before. As it does not yield, a call does not cut a move short.
Routine AnimalThinkBase::OnVeryBadMoodAction() {
  while (true) {
    int continueCnt = 0;
    float param0 = 0;
    const AnimalThinkStand::ThinkState state = Tables().TableAngerParam()->Lottery(continueCnt, param0);
    const StanceRequest request = [=, this](StanceNotify notify) {
      AnimalThinkStand::ChangeStandThinkAnimal(&GetNode(), state, continueCnt, param0, notify);
    };
    co_await RunStanceMove(request, /*yields=*/false);
  }
}

std::vector<Ref<AnimalInterior>> AnimalThinkBase::AccumulationInterior() const {
  if (!_animalAccessor) return {};
  AnimalInterior::onCreateNoLayoutInterior();
  std::vector<Ref<AnimalInterior>> interiors = engine::Scenes::FindComponents<AnimalInterior>();
  std::erase_if(interiors, [this](const Ref<AnimalInterior>& interior) { return !interior->IsUsable(Kind()); });
  return interiors;
}

Routine AnimalThinkBase::OnInteriorAction() {
  // Interior drawn twice in a row means staying with the same furniture, not choosing another. If
  // that piece no longer plays it is forgotten, and PlayUntilItLeaves returns at once.
  if (std::exchange(_currentStance, StanceType::Interior) == StanceType::Interior) {
    if (_currentInterior && !_currentInterior->IsPlaying()) _currentInterior = nullptr;
    co_await PlayUntilItLeaves();
    co_return;
  }
  const Ref<AnimalController> body = GetNode().Get<AnimalController>();
  // The stance is already Interior when this gives up, so the next draw comes from the table of
  // what follows Interior.
  if (!body || body->IsArrangingInterior || engine::Scenes::ActiveName().starts_with("kennel")) co_return;
  const std::vector<Ref<AnimalInterior>> usable = AccumulationInterior();
  const std::optional<int> chosen = usable.empty() ? std::nullopt : DrawEvenly(static_cast<int>(usable.size()));
  if (!chosen) co_return;

  const Report started;
  Moves().SetInterior(usable[*chosen].Get(), Bind([this, started](AnimalInterior* interior) {
                        // Stored before the report is sent, so the routine waiting below finds it
                        // set.
                        _currentInterior = interior;
                        started.Send();
                      }));
  // The furniture may be taken away while the pet is still getting up.
  while (!started.HasCome() && usable[*chosen] && !IsCalled()) co_await NextFrame();
  // Reached without a start when the furniture vanished or the pet was called, and with a null
  // piece when the move began without one.
  if (!started.HasCome() || !_currentInterior) co_return;
  _currentInterior->SetAnimalAccessor(_animalAccessor);
  co_await PlayUntilItLeaves();
}

// Ends when the furniture reports that the pet has left, when the piece is gone, or when the pet
// is called. Without a piece it ends immediately.
Routine AnimalThinkBase::PlayUntilItLeaves() {
  const Report left;
  if (_currentInterior) _currentInterior->SetAutomatic(left.Sender());
  while (_currentInterior && !left.HasCome() && !IsCalled()) co_await NextFrame();
}

}  // namespace game
