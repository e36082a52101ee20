#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/play/toys/catch_toy_animal.h"

namespace game {

class CatchToyCamera;
class CatchToyHUD;
class CatchToyPlayer;
class CatchToyMoveSettings;

/// Throwing toys for the room's pets. It sits on the root of the template "EnjoyToyManager", beside the thrower and
/// the camera driver, with the HUD below. It takes the pets over, keeps a fan of places where they wait in front of
/// the player, draws which pet runs for each throw, rewards them, and gives them back their minds at the end.
class EnjoyToyManager final : public engine::Component {
 public:
  static constexpr char kBundle[] = "enjoy_toy_manager";
  static constexpr char kAsset[] = "EnjoyToyManager";

  using ReturnStartNotify = CatchToyAnimal::ReturnStartNotify;
  using ReturnFinishNotify = CatchToyAnimal::ReturnFinishNotify;

  void Declare(engine::Fields& fields) override;

  std::shared_ptr<const CatchToyMoveSettings> CatchedMoveSettings, FollowMoveSettings, BackMoveSettings;
  /// Metres from the throw position at which the pets wait.
  engine::Vec2 BackPositionRange{0.7f, 0.9f};

  // For the room.

  /// `finishNotify` runs once, when toy play has ended and every pet has its mind back.
  void StartEnjoyToy(engine::Action finishNotify);
  void AddEnjoyToyAnimal(const CatchToyAnimalData& animal) { AddEnjoyToyAnimal(animal._object, animal._animalData); }
  void AddEnjoyToyAnimal(engine::Ref<engine::Node> target, std::shared_ptr<AnimalDataAccessor> accessor);
  void AddEnjoyToyAnimal(const std::vector<CatchToyAnimalData>& animals);

  // For the thrower, in the order of a throw.

  /// Throws the toy, and answers the pet that runs for it, if any.
  engine::Ref<CatchToyAnimal> ThrowToy(engine::Ref<CatchObjectToy> toy, float power, ReturnStartNotify returnNotify,
                                       ReturnFinishNotify finishNotify);
  void SetBasePositionToAnimals(engine::Vec3 position, engine::Quat rotation, engine::Ref<CatchToyAnimal> inFront);
  /// The nearest ready pet by a jittered distance to where the toy will be; `lastAnimal` counts farther.
  engine::Ref<CatchToyAnimal> LotteryDecideAnimal(engine::Ref<CatchObjectToy> toy,
                                                  engine::Ref<CatchToyAnimal> lastAnimal,
                                                  ReturnStartNotify returnNotify, ReturnFinishNotify finishNotify);
  void SetAttentionTransformToAnimals(engine::Ref<engine::Node> attention);
  /// Points for the pet that brought it, mood for all. A toy that the tables lack gives nothing.
  void GiveRewards(const CatchObjectToy& toy, bool posi_nega, bool stroke, engine::Ref<CatchToyAnimal> currentAnimal);
  void IncreaseGratificationPoint(const CatchObjectToy& toy);
  void FinishSetlement();

  /// The pets that play, in joining order.
  std::vector<engine::Ref<CatchToyAnimal>> PlayingAnimals() const;

 private:
  void Start() override;
  void OnDestroy() override;

  engine::Routine ReadyThrowToy();
  engine::Routine OnAddEnjoyToyAnimal(engine::Ref<engine::Node> target, std::shared_ptr<AnimalDataAccessor> accessor);
  engine::Routine OnNoDecideAnimal(engine::Ref<CatchObjectToy> toy, ReturnFinishNotify finishNotify);
  void CreateBackPositions(engine::Vec3 position, engine::Quat rotation, bool inFront);
  engine::Vec3 PopBackPositions(float scale, int fixIndex);
  void CreateAttentionTarget(engine::Vec3 position);
  void OnCameraFixed(engine::Vec3 position, engine::Quat rotation);

  std::vector<engine::Ref<engine::Node>> _toyAnimals;
  std::vector<std::shared_ptr<AnimalDataAccessor>> _toyAccessor;
  int _infoIDs = 0;
  engine::Ref<CatchToyHUD> _toyHUD;
  engine::Ref<CatchToyCamera> _catchToyCamera;
  engine::Ref<CatchToyPlayer> _catchToyPlayer;
  bool _initialized = false;
  engine::Ref<engine::Node> _baseAttention;
  engine::Action _finishNotify;
  engine::Vec3 _backPositionRoot;
  std::vector<engine::Vec3> _backPositions;
  std::vector<bool> _backPositionsUsed;
  bool _finished = false;
};

}  // namespace game
