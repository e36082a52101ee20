#pragma once

#include <array>
#include <memory>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/content/bundles/cache_loader.h"
#include "game/foundation/flow/report.h"
#include "game/play/feather/cat_toy_feather_attack_settings.h"

namespace game {

class AnimalDataAccessor;
class CatToyFeatherAnimal;
class CatToyFeatherCamera;
class CatToyFeatherHUD;
class CatToyFeatherObject;
class CatToyFeatherTemptSettings;

/// One feather play with a cat, from its walk up to the camera to the end: the player waves a wand by dragging, the
/// cat watches, is tempted, and swats. A sequence in which a swat lands wears the wand by one use; every sequence
/// rewards the cat.
///
/// The room makes it from "cat/cat_toy_feather:CatToyFeather" and destroys it after the finish callback. The menu
/// steers it only through `Command()`, which the main routine reads once a frame.
class CatToyFeather final : public engine::Component {
 public:
  static constexpr const char* kBundle = "cat/cat_toy_feather";
  static constexpr const char* kAsset = "CatToyFeather";

  /// What the menu asks of the mode.
  struct CatchToyFeatherCommand {
    bool Select = false;           ///< Rest the wand and choose another; looked at only while the wand rests.
    bool Quit = false;             ///< End play; likewise.
    bool Play = false;             ///< The wand tempts while it is set.
    engine::Vec2 FeatherPosition;  ///< The drag, each axis -1..1 at full strength.
    engine::Action OnPlayStart;    ///< Run once, on the next pass, while `Play` is set.
    engine::Action OnPlayEnd;      ///< Run once, on the next pass, while it is not.
    engine::Action OnToyBreak;     ///< Run at every break of a wand; kept.
  };

  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::Node> ToyObjectPin;  ///< The wand hangs from it, when it is set.
  engine::Vec3 ToyObjectPinOffset;
  engine::Vec2 VerticalLimit{-25, 25};          ///< Pitch in degrees at full drag up (x) and down (y).
  engine::Vec2 HorizontalLimit{-25, 25};        ///< Yaw in degrees at full drag left (x) and right (y).
  engine::Vec3 FeatherOffset{0, -0.07f, 0.1f};  ///< Metres in the camera's frame, before the cat's size.
  engine::Vec3 StandbyDirecion{-45, 0, 0};      ///< The wand's rest, in degrees relative to the camera.
  std::shared_ptr<CatToyFeatherTemptSettings> TempSettings;
  float AvoidnceContinueValue = 5;
  std::shared_ptr<CatToyFeatherAttackSettings> AttackSettings;
  float KeepTemptTime = 5;
  std::array<engine::Vec2, CatToyFeatherAttackSettings::kLevels> AttackReadyTimes{};

  /// `finish` runs when play has ended; the caller then destroys the mode.
  void StartFeatherToy(engine::Ref<engine::Node> pet, std::shared_ptr<AnimalDataAccessor> accessor,
                       engine::Action finish);
  engine::Ref<CatToyFeatherCamera> FeatherCamera() const { return _featherCamera; }
  CatchToyFeatherCommand& Command() { return _command; }
  /// Set by the menu; run once the how-to-play pages have closed.
  engine::Action OnTutorialFinish;
  /// (pitch, yaw) in degrees, from the drag.
  engine::Vec2 FeatherDirection() const;
  engine::Ref<CatToyFeatherObject> CurrentFeather() const { return _currentFeather; }
  engine::Ref<CatToyFeatherAnimal> FeatherAnimal() const { return _featherAnimal; }

 private:
  void Start() override;

  engine::Routine OnStartFeatherToy();
  engine::Routine OnWaitApproach();
  engine::Routine OnInitializeFeatherSelect();
  engine::Routine OnFeatherSelect();
  /// The choice of a wand in the menu, then the temptation with the wand chosen. At the opening the menu's selection
  /// is taken as it stands; later the player chooses in the item window.
  engine::Routine ChooseThenTempt(bool opening);
  void RestartFeatherCreation(int toyId);
  engine::Routine CreateNewCatToyFeather(int toyId);
  engine::Routine LoadAssetBundle(int toyId, engine::Callback<void(std::shared_ptr<engine::Template>)> loaded);
  engine::Routine OnTemptAnimal();
  /// The player's quit or choice of another wand, each taken once; true where play leaves for it.
  bool TakeLeave(bool& selectToy);
  /// The wand tempts while the player plays and rests when he lets go, and the view goes with it.
  void FollowPlay(bool& tempt);
  /// The cat attacks: the view turns to it until the attack is over, then the wand wears if a swat hit; `broke` comes
  /// where that was its last use.
  engine::Routine OnAttacked(bool lastTempt, Report broke);
  engine::Routine OnAvoidanceAnimal();
  /// One use of the wand in hand; `finish` is told whether that was its last.
  engine::Routine DecreaseToyDurable(engine::Callback<void(bool)> finish);
  engine::Routine FinishFeatherToy();
  void RunPlayCallbacks();

  engine::Ref<engine::Node> _targetAnimal;
  std::shared_ptr<AnimalDataAccessor> _animalAccessor;
  engine::Action _finishNotify;
  bool _initialized = false;
  engine::Ref<CatToyFeatherAnimal> _featherAnimal;
  engine::Ref<CatToyFeatherCamera> _featherCamera;
  engine::Ref<CatToyFeatherHUD> _featherHUD;
  engine::Ref<CatToyFeatherObject> _currentFeather;
  engine::Routine _createFeatherRoutine;
  bool _attackedAnimal = false;
  std::shared_ptr<CacheLoader<engine::Template>> _toyCache = std::make_shared<CacheLoader<engine::Template>>();
  CatchToyFeatherCommand _command;
};

}  // namespace game
