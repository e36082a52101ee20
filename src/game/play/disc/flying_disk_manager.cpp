/*
 * Runs a round of disc play between the pets, the thrower, the camera and the HUD. Pets join
 * through a routine of their own that swaps their move for the disc move, while ReadyThrowToy
 * waits for the first catcher before it starts the thrower. One pet at a time has the focus:
 * ThrowToy sends that one after the disc, and the others stand by. A throw's result is drawn as
 * the disc leaves, its points are counted at the catch, and FinishSetlement releases the pets and
 * tells the caller. `_toyAnimals` and `_toyAccessor` run in parallel and must grow together.
 */
#include "game/play/disc/flying_disk_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/content/master/disc_game_dogs_param.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/sound/audio.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/pet/moves/simple_moves.h"
#include "game/play/disc/catch_object_toy_flying_disk.h"
#include "game/play/disc/catch_toy_animal_flying_disk.h"
#include "game/play/disc/catch_toy_player_flying_disk.h"
#include "game/play/disc/rival_thrower_figure.h"
#include "game/play/toys/catch_toy_camera.h"
#include "game/play/toys/catch_toy_hud.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {

ENGINE_COMPONENT(FlyingDiskManager);
ENGINE_COMPONENT(FlyingDiskAnimalLocation);

namespace {

constexpr float kCatcherReachAtSize1 = 0.19f;  ///< Metres added to the catcher's place for each unit of its size.
constexpr float kSettleSeconds = 0.1f;         ///< Between the pets' release and the end notice.

engine::Node* MainCamera() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  return camera ? &camera->GetNode() : nullptr;
}

// Null for a pet that has not taken on the disc move, such as a cat or one that is still being
// added.
engine::Ref<CatchToyAnimal_FlyingDisk> DiscMoveOf(const engine::Ref<engine::Node>& pet) {
  return pet ? pet->Get<CatchToyAnimal_FlyingDisk>() : engine::Ref<CatchToyAnimal_FlyingDisk>();
}

}  // namespace

engine::Ref<engine::Node> FlyingDiskAnimalLocation::GetLocation(int index) const {
  const auto& children = GetNode().Children();
  if (children.empty()) return {};
  // An index outside the list takes the nearest end: with three places, index 5 gives the last.
  // Several pets can therefore share a place.
  return children[std::clamp(index, 0, static_cast<int>(children.size()) - 1)];
}

void FlyingDiskManager::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields.Required("classSettings", ClassSettings);
  fields.Required("successCollections", SuccessCollections);
  fields("animalRelativeRange", AnimalRelativeRange);
  fields("foulRange", FoulRange);
  fields("warningFoulRange", WarningFoulRange);
}

void FlyingDiskManager::Start() {
  _toyHUD = GetNode().GetInChildren<CatchToyHUD>(engine::Inactive::Include);
  _catchToyCamera = GetNode().Get<CatchToyCamera>();
  _catchToyPlayer = GetNode().Get<CatchToyPlayer_FlyingDisk>();
  _flyingdiskLocation = GetNode().GetInChildren<FlyingDiskAnimalLocation>(engine::Inactive::Include);
  if (_catchToyCamera) {
    _catchToyCamera->SetResetLocationMode(_isResetLocation);
    _catchToyCamera->ReverseCamera();
  }
  _basePosition = {0, 0, AnimalRelativeRange};
  _resetLocationPosition = glm::inverse(GetNode().Rotation()) * -_basePosition;
  // Kept so that SetGameReward can put this node back where play began.
  _initializePosition = GetNode().Position();
  _initializeRotation = GetNode().Rotation();
  const engine::Node* camera = MainCamera();
  CreateAttentionTarget(camera ? camera->Position() : GetNode().Position());
  // Set last: the routines that add pets and start play wait for it, because they use the places,
  // the camera and the attention target found above.
  _initialized = true;
}

void FlyingDiskManager::OnDestroy() {
  // The target is a node of its own and may hang under the main camera, so it does not go with
  // this node by itself.
  if (_baseAttention) engine::Destroy(_baseAttention);
}

// The kind of thrower decides where play is centred: an automatic one throws from this node, the
// player from the main camera.
bool FlyingDiskManager::IsAutoThrower() const {
  return _catchToyPlayer && dynamic_cast<const CatchToyPlayer_FlyingDiskAuto*>(_catchToyPlayer.Get()) != nullptr;
}

// Collected afresh on each call, as pets gain the move at different times. Positions in this list
// do not match those in `_toyAnimals`.
std::vector<engine::Ref<CatchToyAnimal_FlyingDisk>> FlyingDiskManager::Catchers() const {
  std::vector<engine::Ref<CatchToyAnimal_FlyingDisk>> catchers;
  for (const auto& pet : _toyAnimals) {
    if (const auto move = DiscMoveOf(pet)) catchers.push_back(move);
  }
  return catchers;
}

// Without an opponent's record the type is 0.
int FlyingDiskManager::DogType() const { return _gameParam ? static_cast<int>(_gameParam->dogType) : 0; }

void FlyingDiskManager::CreateAttentionTarget(engine::Vec3 position) {
  engine::Node& target = engine::Node::Create("AttentionTarget");
  target.SetPosition(position);
  _baseAttention = target;
  // Reaches the catchers that exist already; those added later get the target in
  // OnAddFlyingDiskAnimal.
  for (const auto& catcher : Catchers()) catcher->SetBaseAttentionTransform(_baseAttention);
  if (_isResetLocation) ParentAttention();
}

void FlyingDiskManager::ParentAttention() {
  if (!_baseAttention) return;
  engine::Node* parent = IsAutoThrower() ? &GetNode() : MainCamera();
  _baseAttention->SetParent(parent, engine::Keep::World);
  // Keeping the world transform and then zeroing the local position moves the target onto its
  // parent, while its rotation in the world stays as it was at that moment.
  _baseAttention->SetLocalPosition({0, 0, 0});
}

void FlyingDiskManager::StartFlyingDisk(bool game, FinishNotify finishNotify) {
  // Without a catch callback no points are reported, so one left from an earlier round must not
  // stay.
  _catchNotify = {};
  _finishNotify = std::move(finishNotify);
  StartRoutine(ReadyThrowToy(game));
}

void FlyingDiskManager::StartFlyingDisk(bool game, CatchNotify catchNotify, FinishNotify finishNotify) {
  _catchNotify = std::move(catchNotify);
  _finishNotify = std::move(finishNotify);
  StartRoutine(ReadyThrowToy(game));
}

// May be called before Start has run; the routine waits until the manager is ready.
void FlyingDiskManager::AddFlyingDiskAnimal(engine::Ref<engine::Node> pet, std::shared_ptr<AnimalDataAccessor> record,
                                            AddedNotify onAdded) {
  StartRoutine(OnAddFlyingDiskAnimal(std::move(pet), std::move(record), std::move(onAdded)));
}

void FlyingDiskManager::AddFlyingDiskAnimal(const CatchToyAnimalData& animal, AddedNotify onAdded) {
  AddFlyingDiskAnimal(animal._object, animal._animalData, std::move(onAdded));
}

void FlyingDiskManager::AddFlyingDiskAnimal(const std::vector<CatchToyAnimalData>& animals, AddedNotify onAdded) {
  // Each pet gets its own copy of the callback, which is called once for each pet that becomes a
  // catcher and not once for the whole list.
  for (const CatchToyAnimalData& animal : animals) AddFlyingDiskAnimal(animal, onAdded);
}

void FlyingDiskManager::PlaceOn(engine::Node& pet, int index) const {
  if (!_flyingdiskLocation) return;
  const engine::Ref<engine::Node> place = _flyingdiskLocation->GetLocation(index);
  if (!place) return;
  const engine::Vec3 p = place->Position();
  // The place gives only its position on the ground and its heading. Height and tilt are dropped,
  // so a raised or slanted marker still leaves the pet upright at height 0.
  pet.SetPosition({p.x, 0, p.z});
  pet.SetRotation(engine::Euler(0, engine::EulerAngles(place->Rotation()).y, 0));
}

engine::Routine FlyingDiskManager::OnAddFlyingDiskAnimal(engine::Ref<engine::Node> pet,
                                                         std::shared_ptr<AnimalDataAccessor> record,
                                                         AddedNotify onAdded) {
  if (!pet) co_return;
  // The slot is taken before the first wait, so pets added in the same frame get different indices
  // and the two lists stay in step.
  const int index = static_cast<int>(_toyAnimals.size());
  _toyAnimals.push_back(pet);
  _toyAccessor.push_back(record);
  while (!_initialized) co_await engine::NextFrame();

  const Report idle;
  // Detached for as long as play lasts. At the end FinishSetlement attaches it again for pets that
  // have no disc move.
  AnimalThinkBase::DetachThink(pet);
  AnimalMoveManager::GetMoveManager(*pet).ChangeAnimalMoveForce<AnimalMoveForceIdle>(idle.Sender());
  // Waits until the pet reports its idle move and no opening scene runs. The pet may be destroyed
  // meanwhile, hence the test in each frame.
  while (!idle.HasCome() || _openingDirection) {
    if (!pet) co_return;
    co_await engine::NextFrame();
  }
  const engine::Ref<AnimalController> body = pet->Get<AnimalController>();
  if (record && record->data.animal == Animal::Cat) {
    // The cat keeps its slot in the lists, but it gets no disc move, no place and no HUD entry,
    // and `onAdded` is not called for it.
    if (body) body->SetEnabled(false);  // A cat never catches a disc.
    co_return;
  }
  PlaceOn(*pet, index);
  if (body) body->SetIgnoreAlphaSetting(false);

  // Shared with the callback and not a plain local: if the pet disappears, this routine ends while
  // the callback may still exist, and it must not write into a variable that is gone.
  const auto started = std::make_shared<engine::Ref<CatchToyAnimal_FlyingDisk>>();
  AnimalMoveManager::GetMoveManager(*pet).ChangeAnimalMoveForce<CatchToyAnimal_FlyingDisk>(
      engine::Unowned([started](CatchToyAnimal_FlyingDisk& move) { *started = move; }));
  while (!*started) {
    if (!pet) co_return;
    co_await engine::NextFrame();
  }
  const engine::Ref<CatchToyAnimal_FlyingDisk> catcher = *started;
  // Counts only pets that get this far, so it can differ from the index in `_toyAnimals`: after a
  // cat in slot 0, the first dog has index 1 but takes the first number. ChangeFocusAnimal names
  // the pet to the HUD by it.
  const int info = _infoIDs++;
  // ReadyThrowToy can give the focus to this pet as soon as its move exists, before this routine
  // resumes. It then needs the focus place as its starting point and not a standby place.
  if (catcher == _currentAnimal) {
    const engine::Node* camera = MainCamera();
    catcher->SetCatchToyAnimal(
        record, info,
        GetCurrentAnimalBasePosition(camera ? camera->Position() : engine::Vec3{0},
                                     camera ? camera->Rotation() : engine::Quat{1, 0, 0, 0}, pet->WorldScale().x));
  } else {
    catcher->SetCatchToyAnimal(record, info);
  }
  catcher->SetResetLocationMode(_isResetLocation);
  catcher->SetBaseAttentionTransform(_baseAttention);
  catcher->SetAttentionTransform({});
  // SetEnemyParameter covers the catchers present when it is called; this line covers the pets
  // that become ready after it.
  catcher->SetGameParameter(_gameDiskLevel, DogType());
  catcher->RegisterCatchedEvent(Bind(&FlyingDiskManager::CallCatchedEvent));
  if (_toyHUD) _toyHUD->AddAnimal(record);
  // The first pet to become ready takes the focus, so a throw has a catcher.
  if (!_currentAnimal) ChangeNextFocusAnimal();
  if (onAdded) onAdded(pet);
}

engine::Routine FlyingDiskManager::ReadyThrowToy(bool game) {
  _isReadyStart = false;
  _isGame = game;
  while (!_initialized) co_await engine::NextFrame();
  while (Catchers().empty()) co_await engine::NextFrame();

  if (_flyingdiskLocation) {
    // Places are dealt out again without gaps for cats. With a cat, a dog and a dog, the dogs were
    // placed at 1 and 2 when added and now move to 0 and 1.
    int k = 0;
    for (size_t i = 0; i < _toyAnimals.size(); ++i) {
      const bool cat = _toyAccessor[i] && _toyAccessor[i]->data.animal == Animal::Cat;
      if (!_toyAnimals[i] || cat) continue;
      PlaceOn(*_toyAnimals[i], k++);
    }
  }
  if (!_currentAnimal) ChangeNextFocusAnimal();
  if (!_catchToyPlayer || !_currentAnimal) {
    // Play cannot start without a thrower or a focused pet, so the caller is told at once and does
    // not wait for an end that never comes. The callback is taken out before it is called, so it
    // runs once and may itself start a new round.
    if (_finishNotify) std::exchange(_finishNotify, {})(*this);
    co_return;
  }
  if (game) {
    // The competition lets nobody throw until StartGameToyPlayer lifts the lock.
    _catchToyPlayer->SetLockedThrow(true);
  } else {
    EventNotifier::Notify(Event::Scene_OnFinishedLoading);
    if (UserData::PlayTutorial(TutorialType::Disc)) {
      const Report closed;
      Tutorial::Play(TutorialType::Disc, closed.Sender(), {}, Tutorial::kHowToPlayTitle);
      // Holds the thrower back until the player has closed the tutorial.
      co_await closed;
    }
  }
  _isReadyStart = true;
  while (_gameTutorial) co_await engine::NextFrame();
  // The thrower calls this when it ends, and the settlement runs as a routine because it has to
  // wait a moment.
  _catchToyPlayer->StartToyPlayer(Bind([this] { StartRoutine(FinishSetlement(_isGame)); }));
}

engine::Routine FlyingDiskManager::FinishSetlement(bool game) {
  for (size_t i = 0; i < _toyAnimals.size(); ++i) {
    if (!_toyAnimals[i]) continue;
    // A catcher is released through its disc move; a pet that never got one, such as a cat, has
    // its mind attached again here.
    if (const auto catcher = DiscMoveOf(_toyAnimals[i])) {
      catcher->FinishCatchToy(game);
    } else {
      AnimalThinkBase::AttachThink(_toyAnimals[i], _toyAccessor[i], /*arMode=*/false);
    }
  }
  co_await engine::Seconds(kSettleSeconds);
  if (_finishNotify) std::exchange(_finishNotify, {})(*this);
}

void FlyingDiskManager::SetEnemyParameter(std::shared_ptr<const DiscGameDogsParam> record, int level) {
  // Comes before the record is moved into `_gameParam`, after which the parameter is null.
  if (record) RivalThrowerFigure::Dress(GetNode(), record->id);
  _gameParam = std::move(record);
  _gameDiskLevel = level;
  for (const auto& catcher : Catchers()) catcher->SetGameParameter(level, DogType());
}

int FlyingDiskManager::LotteryGameDiskID() const {
  // An empty list gives 0 and draws nothing.
  if (_gameLotteryDiskIds.empty()) return 0;
  return _gameLotteryDiskIds[engine::Random::Range(0, static_cast<int>(_gameLotteryDiskIds.size()))];
}

void FlyingDiskManager::StartGameToyPlayer() {
  // Lifts the lock that ReadyThrowToy set for the competition.
  if (_catchToyPlayer) _catchToyPlayer->SetLockedThrow(false);
}

void FlyingDiskManager::CallTimeLimit() {
  if (!_catchToyPlayer) return;
  _catchToyPlayer->CallTimeLimit();
  _timeLimit = true;
}

void FlyingDiskManager::ChangeFocusAnimal(int amount) {
  const int count = static_cast<int>(_toyAnimals.size());
  if (count == 0) return;
  const engine::Node* camera = MainCamera();
  const engine::Vec3 eye = camera ? camera->Position() : engine::Vec3{0};
  const engine::Quat view = camera ? camera->Rotation() : engine::Quat{1, 0, 0, 0};
  // The old focus is sent back first. If it is the only catcher, the loop comes round to it again
  // and SetBasePosition below has the last word.
  if (_currentAnimal) _currentAnimal->SetStandbyPosition(eye, view);
  // The second remainder keeps the index in range for negative steps: with three pets, index 0 and
  // an amount of -1, the remainder is -1, and adding 3 gives 2, the last pet.
  int index = ((_currentIndex + amount) % count + count) % count;
  const int step = amount < 0 ? -1 : 1;
  // Goes on in the direction asked for, past pets without the disc move, and looks at each slot at
  // most once.
  for (int visited = 0; visited < count; ++visited, index = ((index + step) % count + count) % count) {
    const engine::Ref<CatchToyAnimal_FlyingDisk> catcher = DiscMoveOf(_toyAnimals[index]);
    if (!catcher) continue;
    _currentAnimal = catcher;
    _currentIndex = index;
    catcher->SetBasePosition(GetCurrentAnimalBasePosition(eye, view, catcher->GetNode().WorldScale().x));
    if (_toyHUD) _toyHUD->SetCurrentPetInfoState(catcher->InfoID());
    return;
  }
}

// Finds the spot in front of the thrower where the focused pet waits. A larger pet stands further
// off: at scale 2 it is 0.38 m beyond AnimalRelativeRange.
engine::Vec3 FlyingDiskManager::GetCurrentAnimalBasePosition(engine::Vec3 position, engine::Quat rotation,
                                                             float scale) const {
  const engine::Vec3 offset = _basePosition + engine::Vec3{0, 0, kCatcherReachAtSize1 * scale};
  if (IsAutoThrower()) return GetNode().Position() + GetNode().Rotation() * offset;
  // Only the heading of the view counts, so looking up or down does not lift the spot or sink it.
  return position + engine::Euler(0, engine::EulerAngles(rotation).y, 0) * offset;
}

void FlyingDiskManager::SetStandbyPositionToAnimals() {
  const engine::Node* camera = MainCamera();
  if (camera) SetStandbyPositionToAnimals(camera->Position(), camera->Rotation());
}

void FlyingDiskManager::SetStandbyPositionToAnimals(engine::Vec3 position, engine::Quat rotation) {
  // All catchers go to standby, the focused one included, and then that one gets its own spot. The
  // other way round it would lose it.
  for (const auto& catcher : Catchers()) catcher->SetStandbyPosition(position, rotation);
  if (_currentAnimal) {
    _currentAnimal->SetBasePosition(
        GetCurrentAnimalBasePosition(position, rotation, _currentAnimal->GetNode().WorldScale().x));
  }
}

void FlyingDiskManager::SetAttentionTransformToAnimals(engine::Ref<engine::Node> attention) {
  for (const auto& catcher : Catchers()) catcher->SetAttentionTransform(attention);
}

void FlyingDiskManager::ThrowToy(engine::Ref<CatchObjectToy_FlyingDisk> disc, float power, ThrowFinish finishNotify) {
  if (!disc || !_currentAnimal) {
    // Reports the end with no disc, so a thrower that waits for it can go on.
    if (finishNotify) finishNotify(nullptr, false);
    return;  // Nothing below may use the disc or the focus.
  }
  _forceCollectToy = false;
  disc->SetFoulRange(FoulRange, WarningFoulRange);
  // The outcome is drawn now, from the distance this power is expected to reach and not from where
  // the disc is caught in the end.
  const CatchObjectToy::RESULTTYPE type = CalculationSuccessType(disc->GetBaseThrowRange(power));
  disc->ThrowObject(power, type, _currentAnimal->GetNode().WorldScale().x);
  // Taken by value, so the end of this throw follows the mode in which it began, even if the mode
  // changes during the flight.
  const bool resetLocation = _isResetLocation;
  _currentAnimal->DecideCatchToy(disc, Bind([this, resetLocation](CatchToyAnimal&) {
                                   if (!resetLocation && _catchToyCamera) _catchToyCamera->ReverseCamera();
                                 }),
                                 std::move(finishNotify));
  // The camera turns to the pet when it starts after the disc, not at the throw itself.
  _currentAnimal->RegisterFollowToyAnimal(Bind([this](engine::Node& pet) {
    if (_catchToyCamera) _catchToyCamera->StartFocusAnimalCamera(pet);
  }));
  if (_isResetLocation) StartRoutine(OnResetLocationProcess(disc));
}

// Draws the result of a throw from the pet's disc level and the class of the expected distance.
// Without a focused pet, class settings or rows the throw fails.
CatchObjectToy::RESULTTYPE FlyingDiskManager::CalculationSuccessType(float range) const {
  if (!_currentAnimal || !ClassSettings || !SuccessCollections || SuccessCollections->Params().empty()) {
    return CatchObjectToy::RESULTTYPE::FAILED;
  }
  const auto& rows = SuccessCollections->Params();
  const int level = _currentAnimal->GetDiskLevel();
  // Level 1 reads the first row. A level below 1 reads it as well, and one beyond the table reads
  // the last.
  const DiscSuccessCollectionParam& row = rows[std::clamp(level - 1, 0, static_cast<int>(rows.size()) - 1)];
  float bonus = 0;
  switch (ClassSettings->GetClass(range)) {
    case FlyingDiskClass::BEGINNER:
      bonus = row.beginner;
      break;
    case FlyingDiskClass::AMATUER:
      bonus = row.amatuer;
      break;
    case FlyingDiskClass::SEMIPROFESSIONAL:
      bonus = row.semipro;
      break;
    case FlyingDiskClass::PROFESSIONAL:
      bonus = row.professional;
      break;
    case FlyingDiskClass::MASTER:
      bonus = row.master;
      break;
  }
  // With the default thresholds of 75 and 125 and a bonus of 40, a roll from 35 succeeds and one
  // from 85 is excellent. A bonus below 25 cannot reach excellent, and one of 74 or more cannot
  // fail.
  return ClassSettings->CheckResultType(bonus + engine::Random::Range(1.0f, 100.0f));
}

void FlyingDiskManager::CallCatchedEvent(CatchToyAnimal&, CatchObjectToy& disc) {
  const CatchObjectToy::RESULTTYPE result = disc.ResultType();
  // A disc can carry a good result from the throw and still be foul; it then earns no points.
  const bool scored = result != CatchObjectToy::RESULTTYPE::FAILED && !disc.IsFoul();
  if (_catchNotify && scored) {
    // The class comes from the distance at which the disc was really caught, so it can differ from
    // the class used for the draw at the throw.
    const int points =
        ClassSettings ? FlyingDiskClassSettings::Points(ClassSettings->GetClass(disc.GetCatchedRange()), result) : 0;
    _catchNotify(*this, points);
  }
  if (!_toyHUD) return;
  // Tested before the result, since a foul shows as a failure at 0 m whatever was drawn. A failed
  // catch without a foul shows nothing here.
  if (disc.IsFoul()) {
    _toyHUD->SetCatchedDistance(0, CatchObjectToy::RESULTTYPE::FAILED, false);
  } else if (result != CatchObjectToy::RESULTTYPE::FAILED) {
    _toyHUD->SetCatchedDistance(disc.GetCatchedRange(), result, true);
    const bool excellent = result == CatchObjectToy::RESULTTYPE::EXCELLENT;
    const sounds::GameSe& se = Audio::GameSE();
    // The competition and free play have a pair of sounds each, one for an excellent catch and one
    // for a plain success.
    Audio::PlaySE(_isGame ? (excellent ? se.snd_se_1046 : se.snd_se_1045)
                          : (excellent ? se.snd_se_1048 : se.snd_se_1047));
  }
}

void FlyingDiskManager::IncreaseGratificationPoint(const CatchObjectToy& disc) {
  // Without class settings the catch counts as the lowest class. All catchers are told of it, not
  // just the one that had the focus.
  const FlyingDiskClass distanceClass =
      ClassSettings ? ClassSettings->GetClass(disc.GetCatchedRange()) : FlyingDiskClass::BEGINNER;
  for (const auto& catcher : Catchers()) catcher->IncreaseGratificationPoint(distanceClass, disc.ResultType());
}

void FlyingDiskManager::SetGameReward(engine::Vec3 cameraPosition, engine::Quat cameraRotation) {
  if (_toyAnimals.empty()) return;
  // Put back first, because the places are children of this node and PlaceOn reads their positions
  // in the world.
  GetNode().SetPosition(_initializePosition);
  GetNode().SetRotation(_initializeRotation);
  const engine::Ref<engine::Node> pet = _currentIndex >= 0 ? _toyAnimals[_currentIndex] : engine::Ref<engine::Node>();
  if (!pet) return;
  PlaceOn(*pet, _currentIndex);
  AnimalMoveManager::GetMoveManager(*pet).ChangeAnimalMove<AnimalMoveIdleSit>();
  if (_catchToyPlayer) _catchToyPlayer->SetRewardState();
  if (_catchToyCamera) {
    if (engine::Node* camera = MainCamera()) {
      // The camera offset grows with the pet, but never counts less than scale 3: a pet at scale 2
      // is seen from three times the offset, one at scale 4 from four times. This keeps the camera
      // from coming too close to a small pet.
      const float s = std::max(pet->WorldScale().x, 3.0f);
      camera->SetPosition(pet->Position() + cameraPosition * s);
      camera->SetRotation(cameraRotation);
    }
  }
}

void FlyingDiskManager::PlayResultReward(int rank, engine::Ref<engine::Node> trophy) {
  if (_toyAnimals.empty() || _currentIndex < 0) return;
  const engine::Ref<engine::Node> pet = _toyAnimals[_currentIndex];
  if (!pet) return;
  if (const auto animation = pet->Get<AnimalAnimationCommon>()) {
    // A rank above 0 gets the joyful shout; 0 or below gets the howl, which runs as a routine
    // because the pet sits down afterwards.
    if (rank > 0) {
      animation->OnShout(/*jawOnly=*/false, 0);
    } else {
      StartRoutine(OnGameAnimalHowl(pet));
    }
  }
  // The trophy keeps its place in the world when it is attached and moves with the pet from then
  // on.
  if (trophy) trophy->SetParent(pet.Get(), engine::Keep::World);
}

engine::Routine FlyingDiskManager::OnGameAnimalHowl(engine::Ref<engine::Node> pet) {
  const engine::Ref<AnimalAnimationCommon> animation =
      pet ? pet->Get<AnimalAnimationCommon>() : engine::Ref<AnimalAnimationCommon>();
  if (!animation) co_return;
  co_await animation->OnHowl();
  co_await engine::Seconds(engine::Random::Range(2.0f, 3.0f));
  // The pet may have gone during the howl or the pause of two to three seconds, so the reference
  // is tested again.
  if (animation) animation->OnSit();
}

}  // namespace game
