#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "game/content/bundles/cache_loader.h"
#include "game/foundation/flow/report.h"

namespace engine {
class Template;
}

namespace game {

class CatchObjectToy;
class CatchToyAnimal;
class CatchToyCamera;
class CatchToyEffects;
class CatchToyHand;
class CatchToyHUD;
class EnjoyToyManager;

/// The player's side of toy play: choosing a toy, holding it in the hand below the camera, turning a press and hold
/// of the throw button into a throw whose range grows with the hold, waiting while the pets fetch, stroking or
/// simply taking back the toy, and wearing it down by one use after every return.
///
/// A menu drives it through `Command` and `NextAction`, which it polls once a frame; it answers through the HUD. The
/// disc throwers derive from it and replace the virtual steps.
class CatchToyPlayer : public engine::Component {
 public:
  enum class NextActionType { None, Select, Quit };

  /// Written by the menu between frames, read and mostly cleared by the routines.
  struct CatchToyControllerCommand {
    bool ThrowStart = false;
    bool ThrowHold = false;
    bool Stroke = false;
    bool Take = false;
    bool CameraChange = false;
    bool ForciblyPick = false;
    engine::Action OnPickStart;
    engine::Action OnPickEnd;
    engine::Callback<void(bool)> OnStrokeStart;
    engine::Action OnReceiveEnd;
    engine::Action OnToyBreak;
  };

  using ThrowCallback = engine::Callback<void(bool)>;

  void Declare(engine::Fields& fields) override;
  /// Refuses settings with which a throw would never be made or never end.
  engine::Result<> Validate() const override;

  // Set in the toy-play template.

  engine::Vec3 ThrowHoldPosition;  ///< Local to the main camera: the hand while no throw is drawn.
  engine::Vec3 StandbyPosition;    ///< At the start of a draw.
  engine::Vec3 PositivePosition;   ///< At full draw in the positive style.
  engine::Vec3 NegativePosition;   ///< The same in the negative style.
  engine::Vec2 ThrowRange{2, 6};   ///< Launch speed in metres per second: a tap, and a full hold.
  float ThrowHoldMaxTime = 2;      ///< Seconds of hold for the full range.
  float PositiveThrowPitch = 15;   ///< Degrees upward of a throw in the positive style.
  engine::Vec2 SlideShift{-30, 30};
  int StrokeContinueCnt = 3;      ///< Swings of the hand in one full stroke.
  float CollectTime = 10;         ///< Seconds that a toy must lie free before the player may fetch it himself.
  float FocusWaitTargetTime = 3;  ///< Seconds after a throw before the view turns toward the toy.

  CatchToyControllerCommand Command;
  std::optional<NextActionType> NextAction;
  /// Raised with the new value whenever the view choice changes.
  engine::Callback<void(bool)> ToyCameraChanged;

  virtual void StartToyPlayer(engine::Action finishNotify);
  void SetLockedThrow(bool locked) { _lockedThrow = locked; }
  virtual void CallTimeLimit();
  bool ToyCamera() const { return _toyCamera; }
  void SetToyCamera(bool toyCamera);
  /// The stroke step: the hand swings on the pet until a full stroke, unless the player takes the toy first.
  engine::Routine OnSimpleStroke(engine::Ref<CatchToyAnimal> pet, bool strokeEnable,
                                 engine::Callback<void(bool)> finish);

  engine::Ref<CatchObjectToy> CurrentToy() const { return _currentToy; }
  engine::Ref<engine::Node> HandLocation() const { return _throwIdleLocation; }
  float ThrowRangeNow() const { return _throwRange; }
  /// A throw is being held.
  bool IsDrawing() const { return _throwStandby; }

 protected:
  void Start() override;
  void Update() override { RegisterDevelopmentDispText(); }
  void OnDestroy() override;

  virtual void OnStart();
  virtual void RegisterDevelopmentDispText() {}
  virtual engine::Routine CreateNewCurrentToy(int toyId);
  virtual engine::Routine LoadAssetBundle(int toyId, engine::Callback<void(std::shared_ptr<engine::Template>)> loaded);
  virtual engine::Routine OnInitializeToySelect();
  virtual engine::Routine OnToySelect();
  virtual void PostToySelect() {}
  virtual void SetAnimalAttentionTransform(bool toToy);
  virtual engine::Routine OnToyThrow();
  virtual engine::Routine OnThrowPhase(ThrowCallback thrown);
  /// Takes the throw that the menu has started, and shows the draw; false where none was started.
  bool TakeThrowStart();
  /// Charges the range while the throw is held: `ThrowRange.x` at a tap, up to `.y` once held `ThrowHoldMaxTime`.
  /// Play's time limit cuts it short.
  engine::Routine ChargeThrow();
  virtual engine::Routine SwingController(ThrowCallback) { co_return; }
  virtual void PostToyThrow(bool) {}
  virtual engine::Routine OnWaitToyAnimal();
  virtual engine::Routine DecreaseToyDurable(ThrowCallback broke);
  /// Once the toy is back in the hand and has worn: the end at the time limit, the toy choice after it broke, or else
  /// the next throw, which the menu is told of first with `tellReceiveEnd`.
  void GoOnAfterReturn(bool broke, bool tellReceiveEnd);
  virtual void FinishCatchToy(bool timeLimit);
  /// Moves the hand between its places as the throw is drawn, turning it about `HandTwistAxis` with the twist.
  virtual engine::Routine OnChangeThrowLocation();
  /// Local to the hand: a toy turns about the up axis, a disc rolls about the forward one.
  virtual engine::Vec3 HandTwistAxis() const { return engine::kUp; }

  /// Stops a creation under way and starts one for the id, keeping its handle before it runs.
  void SelectToy(int toyId);
  /// Puts the toy into the hand, gliding.
  void TakeToyIntoHand();
  engine::Routine FinishRoutine();

  engine::Ref<EnjoyToyManager> _toyManager;
  engine::Ref<CatchToyCamera> _catchToyCamera;
  engine::Ref<CatchToyHUD> _toyHUD;
  engine::Ref<CatchToyEffects> _toyEffects;
  engine::Ref<CatchToyHand> _toyHand;
  engine::Ref<CatchObjectToy> _currentToy;
  engine::Ref<engine::Node> _throwIdleLocation;
  engine::Action _finishNotify;
  bool _initialized = false;
  engine::Routine _createToyRoutine;
  bool _lockedThrow = false;
  bool _throwStandby = false;
  float _throwRange = 0;
  float _throwTwist = 0;
  bool _throwPosiNega = true;
  bool _timeLimit = false;
  bool _toyCamera = false;
  std::shared_ptr<CacheLoader<engine::Template>> _toyCache = std::make_shared<CacheLoader<engine::Template>>();
  bool _choiceClosedEmpty = false;  ///< The last choice closed with no toy in the hand: it is not reopened at once.

 private:
  /// Sets the HUD to stand-by and turns the view toward the throw; `cameraReady` comes once it has turned.
  void ReadyThrowView(const Report& cameraReady);
  /// The throw loop of `OnToyThrow`, every frame until the player throws, asks for another toy, quits or runs out of
  /// time, and then on to what comes next.
  engine::Routine AwaitThrow(Report cameraReady);

  // The wait after a throw, `OnWaitToyAnimal`, step by step.
  struct CatcherWait;
  /// The finish callback of the pets: a new lottery with the pet that gave up, or the end of the wait.
  static engine::Callback<void(CatchToyAnimal*, bool)> AnswerOfCatcher(const std::shared_ptr<CatcherWait>& wait);
  /// Throws the toy, takes the throw pose and sets the pets' bases from it.
  void ThrowForCatcher(const std::shared_ptr<CatcherWait>& wait);
  /// Draws a new catcher where one gave up.
  void TakeCatcherAnswer(const std::shared_ptr<CatcherWait>& wait);
  /// Turns the view toward the flying toy, and into the follow view once it can be caught.
  void FollowThrownToy(CatcherWait& wait);
  /// A pet holds the toy: the guide goes, and the bases are set again the first time.
  void OnToyHeldByPet(CatcherWait& wait);
  /// Counts down while the toy lies free and then shows the guide; true once the player fetches it himself.
  bool CountDownToPickUp(CatcherWait& wait);
  /// No pet brings the toy back: the player picks it up, and it wears.
  engine::Routine PickUpToyYourself();
  /// A pet brings the toy: the view meets it, the player strokes it, it gets its reward, and the toy wears.
  engine::Routine ReceiveToyFromPet(engine::Ref<CatchToyAnimal> returning);
};

}  // namespace game
