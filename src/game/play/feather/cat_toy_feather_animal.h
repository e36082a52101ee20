#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/pet/moves/animal_move_common.h"
#include "game/play/feather/cat_toy_feather_attack_settings.h"

namespace game {

class AnimalDataAccessor;
class CatToyFeather;
class CatToyFeatherEffects;
class CatToyFeatherHUD;
class CatToyFeatherObject;

/// The cat at play. It sits, watches the wand and keeps a tempt value of 0 to 100 that the wand's motions raise and a
/// rest lets fall. At 100 it readies itself, trembling with excitement, swings one paw or both, and winds down;
/// a swing lands in the window from 0.19 to 0.21 of its clip. Each sequence ends with the cat's reward.
class CatToyFeatherAnimal final : public AnimalMoveCommon {
 public:
  using Pattern = CatToyFeatherAttackSettings::AttackPattern;

  std::string NosePositionName = "Nose";
  float AvoidnceContinueValue = 5;  ///< Tempt points that each earlier sequence without a hit adds to the next.
  std::shared_ptr<CatToyFeatherAttackSettings> AttackSettings;
  float KeepTemptTime = 5;  ///< Seconds of rest after which the tempt value is lost.
  std::array<engine::Vec2, CatToyFeatherAttackSettings::kLevels> AttackReadyTimes{};  ///< Seconds, by feather level.

  /// The cat's excitement, 0 to 100.
  float TemptValue() const { return _animationExcite * 100; }
  bool IsFeatherAttack() const { return _isFeatherAttack; }

  void SetFeatherAnimal(engine::Ref<CatToyFeather> mode, std::shared_ptr<AnimalDataAccessor> accessor);
  engine::Vec3 GetNosePosition() const;
  void SetFeatherToy(engine::Ref<CatToyFeatherObject> feather);
  void StartFeatherPlay(engine::Action attacked, engine::Action idled);
  void FinishFeatherPlay();
  void GiveReward(int toyId);
  void LotteryAttackedType();

 private:
  bool IsSuddenLeave() const override { return false; }
  engine::Routine OnStopAndLeave() override;

  void SetHandType();
  AnimalCharacter Personality() const;
  int Level() const;
  bool IsTempting() const;

  engine::Routine OnAttentionFeather();
  engine::Routine OnExciteFeather();
  engine::Routine OnHandLeftRight();
  engine::Routine OnFeatherPlay();
  engine::Routine OnFeatherAttack();
  /// The cat trembles, its excitement between 80 and full, for `ready` seconds or until the wand dodges.
  engine::Routine OnAttackReady(float ready);
  /// One swing of the paw, which may hit the wand once as it passes.
  engine::Routine OnAttackSwing(int layer);
  /// The paw passes the wand: the scratch shows, and the hit where the wand is struck.
  bool StrikeFeather();

  engine::Ref<CatToyFeatherEffects> _featherEffects;
  engine::Ref<CatToyFeatherHUD> _featherHUD;
  std::shared_ptr<AnimalDataAccessor> _animalAccessor;
  engine::Ref<engine::Node> _noseTransform;
  engine::Action _featherAttacked;
  engine::Action _featherIdled;
  engine::Ref<CatToyFeatherObject> _currentToy;
  bool _isFeatherPlay = false;
  bool _isFeatherAttack = false;
  bool _isFeatherHit = false;
  float _avoidanceContinue = 0;
  float _temptValue = 0;
  float _animationExcite = 0;
  float _keepTime = 0;
  bool _isPrevMotion = true;
  Pattern _currentPattern = Pattern::NO_MOTION;
  float _handType = 0;  ///< -1 the right paw, +1 the left, 0 both.
};

}  // namespace game
