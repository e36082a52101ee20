// Actions that a pet is told to do, whatever its mind had planned.

#include "engine/scene/routine_slot.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/mind/free_action_tables.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/pet/stances/lie_moves.h"
#include "game/pet/stances/sit_moves.h"
#include "game/pet/stances/sleep_moves.h"
#include "game/pet/stances/stand_moves.h"

namespace game {
namespace {

using enum StanceType;

/// The move keeps its defaults: one repetition and a pause of one second.
template <class Move>
void Request(AnimalMoveManager& moves, engine::Action onFinish) {
  // The callback is registered as the move is set up; DoAction's wait depends on it, for it has no
  // time limit.
  moves.ChangeAnimalMove<Move>(engine::Unowned([onFinish](Move& move) { move.RegisterThinkFinish(onFinish); }));
}

// One row ties an action to the move that performs it and to the stance the pet is counted in
// afterwards.
struct Order {
  EActions action;
  StanceType stance;  ///< Free time goes on from it.
  // A plain function pointer, filled with an instance of Request for the row's move type; this
  // lets moves of different types share one constant table.
  void (*request)(AnimalMoveManager&, engine::Action onFinish);
  // Logged on each frame of the wait. Rows without a line, such as DownC, wait silently.
  const char* waitingLine = nullptr;
};

// DoAction searches this by action and takes the first match, so an action should have one row.
// Several actions share a stance: sitting on the side counts as Sit, and DownC counts as Lie. A
// new action needs a row here before a pet can perform it.
constexpr Order kOrders[] = {
    {EActions::Stand_Idle, Stand, Request<AnimalThinkStance_Stand>, "Wating Stand_Stand Ended"},
    {EActions::Stand_Shake, Stand, Request<AnimalStand_Shake>, "Wating Stand_Shake Ended"},
    {EActions::Stand_Shout, Stand, Request<AnimalAnger_Shout>, "Wating Stand_Shout Ended"},
    {EActions::Stand_SmellGround, Stand, Request<AnimalStand_SmellGround>, "Wating Stand_SmellGround Ended"},
    {EActions::Stand_Sneeze, Stand, Request<AnimalStand_Sneeze>, "Wating Stand_Sneeze Ended"},
    {EActions::Stand_SpinLeft, Stand, Request<AnimalStand_SpinLeft>, "Wating Stamping Ended"},
    {EActions::Stand_SpinRight, Stand, Request<AnimalStand_SpinRight>, "Wating Stamping Ended"},
    {EActions::Stand_Stamping, Stand, Request<AnimalStand_Stamp>, "Wating Stamping Ended"},
    {EActions::Stand_Stretch, Stand, Request<AnimalStand_Stretch>, "Wating Stand_Stretch Ended"},
    {EActions::Stand_TiltHead, Stand, Request<AnimalStand_TiltHead>, "Wating Stamping Ended"},
    {EActions::Sit_Idle, Sit, Request<AnimalThinkStance_Sit>, "Wating Sit_Idle Ended"},
    {EActions::Sit_Beg, Sit, Request<AnimalSit_Beg>, "Wating Sit_Beg Ended"},
    {EActions::Sit_Paw, Sit, Request<AnimalSit_Paw>, "Wating Sit_Paw Ended"},
    {EActions::Sit_PawOther, Sit, Request<AnimalSit_PawOther>, "Wating Sit_PawOther Ended"},
    {EActions::Sit_LickBody, Sit, Request<AnimalSit_Lickbody>, "Wating Sit_Lickbody Ended"},
    {EActions::Sit_LickHand, Sit, Request<AnimalSit_LickHand>, "Wating Sit_LickHand Ended"},
    {EActions::Sit_Scratch, Sit, Request<AnimalSit_Scratch>, "Wating Sit_Scratch Ended"},
    {EActions::Sit_Shout, Sit, Request<AnimalSit_Shout>, "Wating Sit_Shout Ended"},
    {EActions::Sit_Yawn, Sit, Request<AnimalSit_Yawn>, "Wating Sit_Yawn Ended"},
    {EActions::SitSide_Idle, Sit, Request<AnimalSitside_Idle>, "Wating SitSide_Idle Ended"},
    {EActions::SitSide_Grooming, Sit, Request<AnimalSitside_Grooming>, "Wating Grooming Ended"},
    {EActions::SitSide_Scratch, Sit, Request<AnimalSitside_Scratch>, "Wating Sitside_Scratch Ended"},
    {EActions::Lie_Idle, Lie, Request<AnimalThinkStance_Lie>, "Wating Lie_Idle Ended"},
    {EActions::Lie_FacedUp, Lie, Request<AnimalLieSide_FacedUp>, "Wating Lie_FacedUp Ended"},
    {EActions::Lie_FacedUpStretch, Lie, Request<AnimalLieSide_FacedUpStretch>, "Wating Lie_FacedUpStretch Ended"},
    {EActions::Lie_LickBody, Lie, Request<AnimalLieSide_Lickbody>, "Wating Lieside_Lickbody Ended"},
    {EActions::Lie_LickHand, Lie, Request<AnimalLieSide_Lickhand>, "Wating Lieside_Lickhand Ended"},
    {EActions::DownC, Lie, Request<AnimalThinkStance_DownC_Idle>},
    {EActions::DownC_Shout, Lie, Request<AnimalThinkStance_DownC_Shout>},
    {EActions::Sleep_Side, Sleep, Request<AnimalSleep_Side>, "Wating Sleep_Side Ended"},
    {EActions::Sleep_FacedUp, Sleep, Request<AnimalSleep_Facedup>, "Wating Sleep_Facedup Ended"},
    {EActions::Stand_Touch, Stand, Request<AnimalStand_Touch>, "Wating Stand_Touch Ended"},
    {EActions::Stand_VoiceTilt, Stand, Request<AnimalStand_VoiceTilt>},
    {EActions::Stand_VoiceDown, Stand, Request<AnimalStand_VoiceDown>},
    {EActions::Stand_Threat, Stand, Request<AnimalAnger_Threat>, "Wating Stand_Threat Ended"},
};

}  // namespace

void AnimalThinkBase::MakeAnimalTo(EActions action) {
  // Set before the order starts, so the free-time loops that test IsCalled stop asking for moves
  // that would compete with it.
  isCalled = true;
  // A new order replaces the routine of the previous one. The replaced routine never reaches its
  // last line, so it cannot clear isCalled while the new order is running.
  ReplaceRoutine(*this, _orderedReaction, DoAction(action));
}

engine::Routine AnimalThinkBase::DoAction(EActions action) {
  const Order* order = std::ranges::find(kOrders, action, &Order::action);
  if (order == std::end(kOrders)) {
    const std::string_view name = engine::EnumName(action);
    // Logs the name when the value has one, otherwise the value itself.
    engine::LogInfo("Miss action {0}", name.empty() ? engine::FormatArgument(action) : engine::FormatArgument(name));
    co_return;
  }
  // Only this action writes the extra start and end lines to the log.
  const bool isTraced = action == EActions::Sit_LickHand;
  // The loop flag is read after each repetition, so the move runs at least once, and
  // SetLoop(false) in the middle lets the current repetition finish first.
  do {
    // Written before the move is requested, so CurrentStance already tells the ordered stance
    // while the pet is still changing over.
    _currentStance = order->stance;
    if (isTraced) engine::LogInfo("-------------- toStart");
    // Each repetition needs its own report; one that had already come would end the next wait at
    // once.
    const Report finished;
    order->request(Moves(), finished.Sender());
    // Neither IsCalled nor SetControlled is looked at here, so an order is not interrupted by the
    // pauses that hold free time.
    while (!finished.HasCome()) {
      if (order->waitingLine) engine::LogInfo(order->waitingLine);
      co_await engine::NextFrame();
    }
    if (isTraced) engine::LogInfo("-------------- toEnd");
  } while (_isLoop);
  // Lets free time go on, now from the stance of the order. A pet that is also controlled keeps
  // waiting until SetControlled(false).
  isCalled = false;
}

}  // namespace game
