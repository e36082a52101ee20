/*
 * Measures how a pet's animations move it and logs the results as source text for data tables.
 * `Start` checks that there is a pet to measure and starts one routine, which runs the chosen
 * stages in turn: walk, pounce, high jump and turn. They share one pet and one animator, so they
 * cannot overlap. The first three fill row lists that `OutputLog` turns into text at the end.
 */
#include "game/devtools/authoring/catch_object_data_collection.h"

#include "game/pet/moves/animal_move_manager.h"
#include "game/pet/moves/simple_moves.h"
#include "game/play/toys/catch_toy_player.h"

namespace game::devtools {
namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr float kMeasureSeconds = 3;
constexpr float kStageGapSeconds = 2;
constexpr float kJumpGapSeconds = 1;

std::string F3(float value) { return engine::Format("{0:f3}", value); }

// The header opens the brace that the last line closes. A row's name is left out of the text; its
// four numbers are written.
std::string JumpTable(const char* header, const CatchObjectDataCollection::JumpRows& rows) {
  std::string text = header;
  for (const auto& [name, row] : rows) {
    text += "\tnew JumpData(" + F3(row.value) + "f," + F3(row.time) + "f," + F3(row.range) + "f," + F3(row.height) +
            "f),\n";
  }
  return text + "};\n";
}

/// Turns the pet half round by its own move, as the movement code would.
class TempTurn final : public AnimalSimpleMove {
 public:
  engine::Routine OnTestTurn(float turnAngle) {
    engine::Node& pet = GetNode();
    // A point one unit from the pet, in its forward direction swung about the vertical axis: at
    // 180 degrees it lies straight behind an upright pet.
    const engine::Vec3 target = pet.Position() + engine::Euler(0, turnAngle, 0) * pet.Rotation() * engine::kForward;
    co_await OnTurnTarget(target, 2);
  }

  // Lets `TurnDataRoutine` wait until the move has begun before it asks for the turn.
  bool started = false;

 private:
  void OnStart() override { started = true; }
};

}  // namespace

ENGINE_COMPONENT(CatchObjectDataCollection);

void CatchObjectDataCollection::Start() {
  if (!TargetAnimal) return;
  AnimalMoveManager::GetMoveManager(*TargetAnimal);
  // Beside a toy thrower of the player's, the pet is the player's to play with, not to measure.
  if (const auto player = GetNode().Get<CatchToyPlayer>(); player && player->IsEnabled()) return;
  _catchPositionTransform = TargetAnimal->Search(CatchPositionName);
  _animator = TargetAnimal->GetInChildren<engine::Animator>();
  if (_catchPositionTransform) StartRoutine(StartDataCollections());
}

engine::Routine CatchObjectDataCollection::StartDataCollections() {
  if (!_animator) co_return;
  // Emptied first, so that a second run does not add to the rows of the first.
  _moveDatas.clear();
  _pounceDatas.clear();
  _jumpDatas.clear();
  engine::LogInfo("Start Collection Animator Data");
  if (WalkCollection) co_await WalkDataRoutine(_moveDatas, {kDisabledFrom, kDisabledTo});
  // The gaps are waited out even when the stage before them is switched off.
  co_await engine::Seconds(kStageGapSeconds);
  if (PounceCollection) co_await JumpDataRoutine(_pounceDatas, "JumpLow", 0, 0.37f);
  co_await engine::Seconds(kStageGapSeconds);
  if (JumpCollection) co_await JumpDataRoutine(_jumpDatas, "JumpHigh", 1, 0.4f);
  co_await engine::Seconds(kStageGapSeconds);
  if (TurnCollection) co_await TurnDataRoutine();
  co_await engine::Seconds(kStageGapSeconds);
  for (const std::string& message : OutputLog()) engine::LogInfo("{0}", message);
  engine::LogInfo("Finish Collection Animator Data");
  _finished = true;
}

// Steps the "Speed" input from 0.1 to about 1 by hundredths. Each step takes about 3.2 seconds, so
// some ninety rows need nearly five minutes.
engine::Routine CatchObjectDataCollection::WalkDataRoutine(WalkRows& dict, std::pair<float, float> disables) {
  for (float value = 0.1f;;) {
    _animator->SetFloat("Speed", value);
    co_await engine::Seconds(kSettleSeconds);
    const engine::Vec3 from = TargetAnimal->Position();
    const double start = engine::Time::Now();
    co_await engine::Seconds(kMeasureSeconds);
    // Divides by the time that really passed, since a wait ends on a frame and can overrun. The
    // distance is a straight line, so a curved path would read as slower.
    const float speed = glm::length(TargetAnimal->Position() - from) / static_cast<float>(engine::Time::Now() - start);
    // The band's ends are hundredths, as the sums of hundredths are not.
    const float hundredths = std::round(value * 100);
    // Both ends belong to the disabled band: with a band from 0.30 to 0.40, 0.29 is enabled and
    // 0.30 is not.
    const bool enabled =
        hundredths < std::round(disables.first * 100) || hundredths > std::round(disables.second * 100);
    dict.push_back({value, {speed, enabled}});
    value += 0.01f;
    if (value > 1.0f) break;
    co_await engine::NextFrame();
  }
  // Back to 0, so the next stage does not begin with the walking input still set.
  _animator->SetFloat("Speed", 0);
}

engine::Routine CatchObjectDataCollection::JumpDataRoutine(JumpRows& dict, std::string trigger, float max,
                                                           float peakTime) {
  for (float value = 0; value < max + 0.1f;) {
    const double start = engine::Time::Now();
    _animator->SetFloat("JumpHeight", value);
    _animator->SetTrigger(trigger);
    const engine::Vec3 from = TargetAnimal->Position();
    bool started = false;
    bool peaked = false;
    ShibaDogDatas::JumpData row{value, 0, 0, 0};
    co_await engine::NextFrame();
    for (;; co_await engine::NextFrame()) {
      const engine::AnimatorStateInfo state = _animator->GetCurrentStateInfo();
      // The state bears the trigger's name but may not be entered at once. `started` tells the
      // frames before it from those after it, and the first frame after it ends the loop.
      if (state.IsName(trigger)) {
        started = true;
        if (!peaked && state.normalizedTime >= peakTime) {
          peaked = true;
          const engine::Vec3 at = TargetAnimal->Position();
          // Counted from the trigger, so the time before the state is entered is included.
          row.time = static_cast<float>(engine::Time::Now() - start);
          // The range is level distance only. The height is that of the catch position above the
          // pet's own starting height.
          row.range = glm::length(engine::Vec2(at.x - from.x, at.z - from.z));
          row.height = _catchPositionTransform->Position().y - from.y;
        }
      } else if (started) {
        break;
      }
    }
    // The name joins trigger and height, as in "JumpHigh0.500".
    dict.push_back({trigger + F3(value), row});
    value += 0.1f;
    co_await engine::Seconds(kJumpGapSeconds);
  }
}

// Plays a half turn to be watched; it records no row.
engine::Routine CatchObjectDataCollection::TurnDataRoutine() {
  AnimalMoveManager& manager = AnimalMoveManager::GetMoveManager(*TargetAnimal);
  manager.ChangeAnimalMove<TempTurn>();
  // The pet may disappear during the wait, which then ends as well, and the check below leaves
  // before the pet is used.
  co_await engine::Until([this] {
    const auto turn = TargetAnimal ? TargetAnimal->Get<TempTurn>() : nullptr;
    return !TargetAnimal || (turn && turn->started);
  });
  if (!TargetAnimal) co_return;
  co_await TargetAnimal->Get<TempTurn>()->OnTestTurn(180);
}

// Gives one text for each chosen table, even when it has no rows. The turn has none.
std::vector<std::string> CatchObjectDataCollection::OutputLog() const {
  std::vector<std::string> messages;
  if (WalkCollection) {
    std::string text = "static protected List<WalkData> m_WalkData = new List<WalkData>() {\n";
    int count = 0;
    for (const auto& [value, row] : _moveDatas) {
      // The "Speed" input is not written, so a row's position alone tells which step it came from.
      text += "\tnew WalkData(" + F3(row.speed) + "f," + (row.enabled ? "true" : "false") + "),";
      // Five rows to a line.
      if (++count % 5 == 0) text += "\n";
    }
    if (!_moveDatas.empty()) text += "\n";
    messages.push_back(text + "};\n");
  }
  if (PounceCollection) {
    messages.push_back(
        JumpTable("static protected List<JumpData> m_PounceData = new List<JumpData>() {\n", _pounceDatas));
  }
  if (JumpCollection) {
    messages.push_back(JumpTable("static protected List<JumpData> m_JumpData = new List<JumpData>() {\n", _jumpDatas));
  }
  return messages;
}

}  // namespace game::devtools
