#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/foundation/flow/report.h"
#include "game/pet/animation/animal_animation_attachment.h"
#include "game/pet/animation/body_controls.h"
#include "game/pet/animation/pet_actions.h"

namespace game {

/// The one way to a pet's animator: named actions, the neck, jaw, feelings and legs, and the play speed of states.
///
/// An action sets its trigger until the animator has *reached* the action's state, without a time limit, and then
/// calls `finish`. A newer request ends an older one, which still reports. `away` follows when the state has been
/// left again. Each action also returns its finish as a `Report`, so a routine simply writes `co_await
/// driver->OnSit()`.
class AnimalAnimationCommon : public engine::Component {
 public:
  using Notify = engine::Action;

  /// Modes that want a livelier or calmer body replace these, and put them back when they end.
  AnimationCommonStepSettingNeck NeckStepSetting{{0.06f, 0.1f}, 1, 1, 0.1f};
  AnimationCommonStepSetting FeelingStepSetting{0.04f, 0.04f};
  AnimationCommonStepSetting LegupStepSetting{0.1f, 0.1f};

  engine::Animator* MyAnimator() const { return _myAnimator.Get(); }

  /// The trigger of the newest request while that is under way, else empty.
  std::string_view ReservedTrigger() const { return _reservedTrigger; }

  /// Replaces the attachment of the previous move.
  template <typename Attachment>
  void AnimationAttachment() {
    engine::DestroyImmediate(_animationAttachment);
    _animationAttachment = GetNode().Add<Attachment>();
  }

  /// The current attachment when it is of that kind, else null.
  template <typename Attachment = AnimalAnimationAttachment>
  Attachment* GetAttachment() const {
    return dynamic_cast<Attachment*>(_animationAttachment.Get());
  }

  // Controls. Requests of one frame are averaged, and must be repeated every frame for as long as they should hold.

  /// x is to the right and y is down, each -1..1.
  void DoNeck(float x, float y) { _neck.Request({x, y}); }
  void DoJaw(float jaw) { _jaw.Request(jaw); }
  void DoFace(float face) { _feeling.RequestFace(face); }
  void DoTail(float tail) { _feeling.RequestTail(tail); }
  /// Holds until it is changed.
  void DoLegup(LegUpType leg) { _legs.Request(leg); }
  void ResetControl();

  /// How the posture gives under a hand: x is to the right, y down and z forward, each -1..1. It holds until it is
  /// changed, and nothing eases it.
  engine::Vec3 BodyLean() const;
  void LeanBody(engine::Vec3 lean);

  /// The arguments of `DoNeck` that turn the head toward a point in the world.
  engine::Vec2 GetNeckParameter(engine::Vec3 point);
  bool IsNeckMove() const;
  bool IsJawMove() const;

  /// Plays the whole animator at `speed` while the base layer is in, or on its way to, that state.
  void RegisterAnimationSpeed(std::string_view state, float speed);
  void UnregisterAnimationSpeed(std::string_view state);

  // Waits on the base layer.

  Report WaitAway(std::string state, Notify finish = {});
  Report WaitAway(std::vector<std::string> states, Notify finish = {});
  Report WaitIdle(Notify finish = {});

  // Postures.

  Report OnIdle(Notify finish = {});
  Report OnIdleExcite(Notify finish = {});
  Report OnHind(Notify finish = {});
  Report OnSit(Notify finish = {});
  Report OnSitSide(Notify finish = {});
  /// Type 0 is on the belly, 1 goes on to lay the chin down, 2 is the alert "down" of the trick.
  Report OnLie(int type, Notify finish = {});
  Report OnLieSide(Notify finish = {});
  Report OnSleep(Notify finish = {});
  Report OnFacedup(Notify finish = {});
  Report OnEyeClose(Notify finish = {});

  // Gestures.

  Report OnFacedUpStretch(Notify finish = {});
  /// With `jawOnly` the bark is laid over whatever plays, and reports at once.
  Report OnShout(bool jawOnly, float angle, Notify finish = {});
  Report OnThreat(Notify finish = {});
  Report OnAppeal(Notify finish = {});
  Report OnLickWall(Notify finish = {});
  Report OnShake(Notify finish = {});
  Report OnScratch(Notify finish = {});
  Report OnLickbody(Notify finish = {});
  Report OnGrooming(Notify finish = {});
  Report OnLickHand(Notify finish = {});
  Report OnStretch(Notify finish = {});
  Report OnTiltHead(Notify finish = {});
  Report OnSneeze(Notify finish = {});
  Report OnHowl(Notify finish = {});
  Report OnStamp(Notify finish = {});
  Report OnTouch(Notify finish = {});
  Report OnYawn(Notify finish = {});
  Report OnSmell(Notify finish = {});
  Report OnEat(bool excite, Notify finish = {});
  Report OnDrink(Notify finish = {});
  Report OnDig(Notify finish = {});
  Report OnPee(bool right, bool female, Notify finish = {});
  Report OnSpin(bool reverse, Notify finish = {});
  Report OnPaw(Notify finish = {});
  Report OnPawOther(Notify finish = {});
  Report OnSitBeg(Notify finish = {});
  Report OnSurprised(Notify finish = {});
  /// Panting, laid over whatever plays.
  void AddTired(bool on);

  // Turning and play.

  Report OnTurn(Notify finish = {}, Notify away = {});
  /// `height` is the jump table's value, 0..1; a low jump is the pounce.
  Report OnJump(bool high, float height, Notify finish = {}, Notify away = {});
  Report OnPickup(Notify finish = {}, Notify away = {});
  Report OnSitPlay(Notify finish = {});
  Report OnAttack(Notify finish = {});

  // Furniture.

  Report OnJumpUp(Notify finish = {});
  Report OnJumpDown(Notify finish = {});
  Report OnJumpHurdle(Notify finish = {}, Notify away = {});
  Report OnSmellObject(Notify finish = {});
  Report OnSmellObject(float scale, Notify finish = {});
  Report OnCatTowerUp(Notify finish = {}, Notify away = {});
  /// `step` is 1 or 4.
  Report OnCatTowerDown(int step, Notify finish = {}, Notify away = {});
  Report OnCatScratcher(Notify finish = {});
  Report OnCatWindowUp(bool right, Notify finish = {}, Notify away = {});
  Report OnCatWindowDown(Notify finish = {}, Notify away = {});
  Report OnRubAgainst(bool right, Notify finish = {});
  Report OnSliderPositive(bool slide, Notify finish = {});
  Report OnSliderNegative(Notify finish = {});
  Report OnLookCardboard(bool inner, Notify finish = {});
  Report OnJumpCardboard(Notify finish = {});

 private:
  struct StateSpeed {
    std::string state;
    float speed;
  };

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void ApplyPlaySpeed();

  Report Request(std::string_view trigger, Notify finish, Notify away = {});
  Report Request(const PetAction& action, Notify finish, Notify away = {});
  /// Runs `work` on this component, and reports when it has ended.
  Report Launch(engine::Routine work, Notify finish);
  engine::Routine Reporting(engine::Routine work, Notify finish, Report report);
  engine::Routine Reach(const PetAction& action);
  engine::Routine LieDownFlat();
  engine::Routine WhileIn(std::vector<std::string> states);
  engine::Routine UntilIdle();

  void SetParameter(std::string_view name, float value);
  void SetSide(bool right) { SetParameter("LeftRight", right ? 1 : -1); }
  void SetSizeOfBody();

  engine::Ref<engine::Animator> _myAnimator;
  engine::Ref<AnimalAnimationAttachment> _animationAttachment;
  engine::Ref<engine::Node> _headTransform;
  engine::Ref<engine::Node> _spine3Transform;
  engine::Ref<engine::Node> _spine4Transform;
  NeckControl _neck;
  JawControl _jaw;
  FeelingControl _feeling;
  LegUpControl _legs;
  std::vector<StateSpeed> _animationPlaySpeed;  ///< In order of registration; a speed of 0 awaits removal.
  std::vector<engine::Routine> _pending;  ///< Requests and waits, kept so that they outlast a spell of inactivity.
  std::string_view _reservedTrigger;
};

}  // namespace game
