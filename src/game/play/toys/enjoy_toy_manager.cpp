/*
 * Runs a toy-throwing session for a group of pets: it swaps the thinking of each fed pet for a
 * catching move, lays out places to wait and draws a pet to run for each throw. StartEnjoyToy
 * waits for Start and for the camera, then hands control to the player component, which calls back
 * into the throwing, drawing, placing and reward methods until FinishSetlement closes the session.
 * The lists of pets and accessors grow together and share indices. The places are rebuilt from the
 * throw position and then taken one by one, so building must come before taking.
 */
#include "game/play/toys/enjoy_toy_manager.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/report.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/play/toys/catch_object_toy.h"
#include "game/play/toys/catch_toy_camera.h"
#include "game/play/toys/catch_toy_hud.h"
#include "game/play/toys/catch_toy_move_settings.h"
#include "game/play/toys/catch_toy_player.h"
#include "game/play/toys/throw_controller.h"
#include "game/progress/analytics/analytics_utility.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(EnjoyToyManager);

namespace {

constexpr float kFanStep = 30;           ///< Degrees between neighbouring places of the fan.
constexpr float kFanJitter = 10;         ///< Degrees either way.
constexpr float kSizeClearance = 0.19f;  ///< Metres farther out per unit of a pet's size.
// Low and high ends of the random factor that multiplies a pet's distance in the draw, where the
// lowest product wins. At 2 metres the last catcher scores 2.5 to 3.5 and another pet 1 to 3, so
// the last catcher is held back but can still win.
constexpr float kLastCatcherFactor[] = {1.25f, 1.75f};
constexpr float kOtherFactor[] = {0.5f, 1.5f};

float Random(float min, float max) { return engine::Random::Range(min, max); }

engine::Vec3 ForwardTurned(float yaw) { return engine::AngleAxis(yaw, engine::kUp) * engine::kForward; }

}  // namespace

void EnjoyToyManager::Declare(engine::Fields& fields) {
  fields.Required("catchedMoveSettings", CatchedMoveSettings);
  fields.Required("followMoveSettings", FollowMoveSettings);
  fields.Required("backMoveSettings", BackMoveSettings);
  fields("backPositionRange", BackPositionRange);
}

void EnjoyToyManager::Start() {
  _toyHUD = GetNode().GetInChildren<CatchToyHUD>(engine::Inactive::Include);
  _catchToyCamera = GetNode().Get<CatchToyCamera>();
  _catchToyPlayer = GetNode().Get<CatchToyPlayer>();
  // Set last, because the routines poll this flag before they use the components found above; pets
  // and the session may be handed over before Start has run.
  _initialized = true;
}

void EnjoyToyManager::OnDestroy() {
  if (_baseAttention) engine::Destroy(_baseAttention);
}

void EnjoyToyManager::StartEnjoyToy(engine::Action finishNotify) {
  // Stored before the routine starts, since without a camera or player component that routine goes
  // straight to FinishSetlement, which runs the notification.
  _finishNotify = std::move(finishNotify);
  StartRoutine(ReadyThrowToy());
}

void EnjoyToyManager::AddEnjoyToyAnimal(engine::Ref<engine::Node> target,
                                        std::shared_ptr<AnimalDataAccessor> accessor) {
  StartRoutine(OnAddEnjoyToyAnimal(target, std::move(accessor)));
}

void EnjoyToyManager::AddEnjoyToyAnimal(const std::vector<CatchToyAnimalData>& animals) {
  for (const CatchToyAnimalData& animal : animals) AddEnjoyToyAnimal(animal);
}

// Builds a new list on each call, leaving out destroyed nodes and pets without the catching move,
// such as hungry ones or those still changing over. It can therefore be shorter than _toyAnimals,
// and its indices do not match _toyAccessor.
std::vector<engine::Ref<CatchToyAnimal>> EnjoyToyManager::PlayingAnimals() const {
  std::vector<engine::Ref<CatchToyAnimal>> playing;
  for (const engine::Ref<engine::Node>& pet : _toyAnimals) {
    if (!pet) continue;
    if (const engine::Ref<CatchToyAnimal> move = pet->Get<CatchToyAnimal>()) playing.push_back(move);
  }
  return playing;
}

engine::Routine EnjoyToyManager::ReadyThrowToy() {
  const Report placed, closed;
  while (!_initialized) co_await engine::NextFrame();
  if (!_catchToyCamera || !_catchToyPlayer) {
    FinishSetlement();
    co_return;
  }
  _catchToyCamera->StartReadyToyThrow(Bind(&EnjoyToyManager::OnCameraFixed), placed.Sender());
  // OnCameraFixed supplies the attention target and the waiting places, while this report holds
  // back the tutorial and the player until the camera is placed.
  co_await placed;
  if (UserData::PlayTutorial(TutorialType::Toy)) {
    Tutorial::Play(TutorialType::Toy, closed.Sender(), {}, Tutorial::kHowToPlayTitle);
    co_await closed;
  }
  _catchToyPlayer->StartToyPlayer(Bind(&EnjoyToyManager::FinishSetlement));
  if (_toyHUD && _toyHUD->GetThrowController()) _toyHUD->GetThrowController()->InitTopState();
}

void EnjoyToyManager::OnCameraFixed(engine::Vec3 position, engine::Quat rotation) {
  CreateAttentionTarget(position);
  SetBasePositionToAnimals(position, rotation, {});
}

engine::Routine EnjoyToyManager::OnAddEnjoyToyAnimal(engine::Ref<engine::Node> target,
                                                     std::shared_ptr<AnimalDataAccessor> accessor) {
  const auto started = std::make_shared<engine::Ref<CatchToyAnimal>>();
  if (!target) co_return;
  // Recorded before the hunger check, so a hungry pet still counts towards the number of places
  // and is still handled in FinishSetlement, though it never joins the throws. Both lists must be
  // pushed together to keep their indices equal.
  _toyAnimals.push_back(target);
  _toyAccessor.push_back(accessor);
  if (accessor && accessor->IsHunger()) co_return;
  while (!_initialized) co_await engine::NextFrame();
  AnimalThinkBase::DetachThink(target);
  AnimalMoveManager::GetMoveManager(*target).ChangeAnimalMove<CatchToyAnimal>(
      Bind([started](CatchToyAnimal& move) { *started = move; }));
  // The new move arrives through the callback, possibly some frames later. The shared slot
  // outlives this routine if it gives up because the pet's node has gone.
  while (!*started) {
    if (!target) co_return;
    co_await engine::NextFrame();
  }
  const engine::Ref<CatchToyAnimal> move = *started;
  // Before the camera is fixed there are no places yet and this yields the origin; OnCameraFixed
  // then gives a real place to each pet that already plays.
  move->SetCatchToyAnimal(accessor, _infoIDs++, PopBackPositions(target->WorldScale().x, -1));
  move->SetMoveSettings(CatchedMoveSettings, FollowMoveSettings, BackMoveSettings);
  // Covers pets that join after the attention target was made; those already playing get it from
  // CreateAttentionTarget.
  if (_baseAttention) move->SetBaseAttentionTransform(_baseAttention);
  if (_toyHUD) _toyHUD->AddAnimal(accessor);
}

void EnjoyToyManager::CreateAttentionTarget(engine::Vec3 position) {
  engine::Node& target = engine::Node::Create("AttentionTarget");
  target.SetPosition(position);
  _baseAttention = target;
  for (const engine::Ref<CatchToyAnimal>& pet : PlayingAnimals()) pet->SetBaseAttentionTransform(_baseAttention);
}

void EnjoyToyManager::CreateBackPositions(engine::Vec3 position, engine::Quat rotation, bool inFront) {
  _backPositionRoot = {position.x, 0, position.z};
  // There is one place per recorded pet, not per playing pet. The arrays are only ever enlarged,
  // and the loops below refill each place and mark it free.
  if (_backPositions.size() < _toyAnimals.size()) {
    _backPositions.assign(_toyAnimals.size(), engine::Vec3{0});
    _backPositionsUsed.assign(_toyAnimals.size(), false);
  }
  const float yaw = engine::Repeat(engine::EulerAngles(rotation).y, 360);
  size_t i = 0;
  if (inFront && !_backPositions.empty()) {
    // Place 0 lies straight ahead without jitter, reserved for the pet that runs for the toy;
    // SetBasePositionToAnimals asks for it by index.
    _backPositions[0] = _backPositionRoot + Random(BackPositionRange.x, BackPositionRange.y) * ForwardTurned(yaw);
    _backPositionsUsed[0] = false;
    i = 1;
  }
  for (; i < _toyAnimals.size(); ++i) {
    const float jitter = Random(-kFanJitter, kFanJitter);
    const float d = Random(BackPositionRange.x, BackPositionRange.y);
    // Integer division pairs the places and odd ones go to the negative side: before jitter,
    // indices 0 to 4 give 0, -30, 30, -60 and 60 degrees.
    float offset = static_cast<float>((i + 1) / 2) * kFanStep + jitter;
    if (i % 2 == 1) offset = -offset;
    _backPositions[i] = _backPositionRoot + d * ForwardTurned(yaw + offset);
    _backPositionsUsed[i] = false;
  }
}

// Takes a place and pushes it outwards by the pet's size. A negative `fixIndex` starts the search
// at random, any other value at that index. At a scale of 2, a place 0.8 metres out becomes 0.8 +
// 2 * 0.19 = 1.18 metres.
engine::Vec3 EnjoyToyManager::PopBackPositions(float scale, int fixIndex) {
  if (_backPositions.empty()) return {};
  const int count = static_cast<int>(_backPositions.size());
  int index = fixIndex < 0 ? engine::Random::Range(0, count) : fixIndex % count;
  // Steps on from a used place, wrapping at the end. If all are used, it stops after one full
  // circle at the starting index, and that place is shared.
  for (int step = 0; step < count && _backPositionsUsed[index]; ++step) index = (index + 1) % count;
  _backPositionsUsed[index] = true;
  const engine::Vec3 p = _backPositions[index];
  const engine::Vec3 out = engine::Flat(p - _backPositionRoot);
  const float distance = glm::length(out);
  // A place on top of the root has no direction to push along, and normalising it would divide by
  // zero.
  if (distance <= 0.00001f) return {p.x, 0, p.z};
  const engine::Vec3 u = out / distance;
  return {p.x + u.x * kSizeClearance * scale, 0, p.z + u.z * kSizeClearance * scale};
}

void EnjoyToyManager::SetBasePositionToAnimals(engine::Vec3 position, engine::Quat rotation,
                                               engine::Ref<CatchToyAnimal> inFront) {
  CreateBackPositions(position, rotation, static_cast<bool>(inFront));
  // Served before the others, whose random picks could otherwise take place 0.
  if (inFront) inFront->SetBasePosition(PopBackPositions(inFront->GetNode().WorldScale().x, 0));
  for (const engine::Ref<CatchToyAnimal>& pet : PlayingAnimals()) {
    if (pet != inFront) pet->SetBasePosition(PopBackPositions(pet->GetNode().WorldScale().x, -1));
  }
}

engine::Ref<CatchToyAnimal> EnjoyToyManager::ThrowToy(engine::Ref<CatchObjectToy> toy, float power,
                                                      ReturnStartNotify returnNotify, ReturnFinishNotify finishNotify) {
  if (!toy) {
    // Answers at once with no pet and no further draw, which ends the caller's wait.
    if (finishNotify) finishNotify(nullptr, false);
    return {};
  }
  // The throw comes before the draw, because the draw measures distances to the position that the
  // toy estimates.
  toy->ThrowObject(power, 1);
  const engine::Ref<CatchToyAnimal> chosen = LotteryDecideAnimal(toy, {}, returnNotify, finishNotify);
  UserData::AddAchievementCount(AchievementType::Toy, 1);
  AnalyticsUtility::EventGameplayInfoThrowToyCount();
  UserData::AnalyticsUserData().AddThrowToy(1);
  return chosen;
}

engine::Ref<CatchToyAnimal> EnjoyToyManager::LotteryDecideAnimal(engine::Ref<CatchObjectToy> toy,
                                                                 engine::Ref<CatchToyAnimal> lastAnimal,
                                                                 ReturnStartNotify returnNotify,
                                                                 ReturnFinishNotify finishNotify) {
  if (!toy) return {};
  const engine::Vec3 target = toy->EstimatePosition();
  const std::vector<engine::Ref<CatchToyAnimal>> pets = PlayingAnimals();
  engine::Ref<CatchToyAnimal> best;
  float bestScore = 0;
  for (const engine::Ref<CatchToyAnimal>& pet : pets) {
    if (!pet->IsReadyCatch()) continue;
    const engine::Vec3 c = pet->GetCatchPosition();
    // Height is ignored, so only the distance along the ground counts.
    const float d = std::hypot(target.x - c.x, target.z - c.z);
    const auto& range = pet == lastAnimal ? kLastCatcherFactor : kOtherFactor;
    const float score = d * Random(range[0], range[1]);
    if (!best || score < bestScore) {
      best = pet;
      bestScore = score;
    }
  }
  for (const engine::Ref<CatchToyAnimal>& pet : pets) {
    if (pet == best) {
      pet->DecideCatchToy(toy, returnNotify, finishNotify);
    } else {
      // Pets that lost the draw or were not ready still follow the toy, but carry no callbacks, so
      // only the chosen pet can answer the thrower.
      pet->StartFollowToy(toy, {});
    }
  }
  if (!best) StartRoutine(OnNoDecideAnimal(toy, finishNotify));
  return best;
}

// Keeps a throw without a catcher open for a newcomer. Once more pets play than at the start, it
// answers with no pet and `again` set, and the thrower draws anew. It ends silently if the toy is
// gone or caught.
engine::Routine EnjoyToyManager::OnNoDecideAnimal(engine::Ref<CatchObjectToy> toy, ReturnFinishNotify finishNotify) {
  if (!toy || !finishNotify) co_return;
  const size_t start = PlayingAnimals().size();
  for (;;) {
    if (!toy || toy->IsCatched()) co_return;
    if (PlayingAnimals().size() > start) {
      co_await engine::NextFrame();
      if (toy && !toy->IsCatched()) finishNotify(nullptr, true);
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void EnjoyToyManager::GiveRewards(const CatchObjectToy& toy, bool posi_nega, bool stroke,
                                  engine::Ref<CatchToyAnimal> currentAnimal) {
  const auto record = Master::ThrowToy::GetParam(toy.ToyID());
  if (!record) return;
  const ThrowToyParam param = *record;
  for (const engine::Ref<CatchToyAnimal>& pet : PlayingAnimals()) {
    pet->GiveReward(param, posi_nega, stroke, pet == currentAnimal);
  }
}

void EnjoyToyManager::IncreaseGratificationPoint(const CatchObjectToy& toy) {
  for (const engine::Ref<CatchToyAnimal>& pet : PlayingAnimals()) pet->IncreaseGratificationPoint(toy);
}

void EnjoyToyManager::SetAttentionTransformToAnimals(engine::Ref<engine::Node> attention) {
  for (const engine::Ref<CatchToyAnimal>& pet : PlayingAnimals()) pet->SetAttentionTransform(attention);
}

void EnjoyToyManager::FinishSetlement() {
  // Settles only once, so a second call neither touches the pets nor repeats the notification.
  if (_finished) return;
  _finished = true;
  for (size_t i = 0; i < _toyAnimals.size(); ++i) {
    const engine::Ref<engine::Node>& pet = _toyAnimals[i];
    if (!pet) continue;
    if (const engine::Ref<CatchToyAnimal> move = pet->Get<CatchToyAnimal>()) {
      move->FinishCatchToy(/*game=*/false);
    } else {
      // A pet without the catching move, for example one left out as hungry, gets its thinking
      // attached directly, using the accessor at the same index.
      AnimalThinkBase::AttachThink(pet, _toyAccessor[i], /*arMode=*/false);
    }
  }
  if (_finishNotify) _finishNotify();
}

}  // namespace game
