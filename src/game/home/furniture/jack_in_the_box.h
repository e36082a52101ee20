#pragma once

#include "game/home/furniture/interior_kind.h"

namespace engine {
class AudioSource;
}

namespace game {

class Interior_JackintheBox;

/// Wonders at the box while its tune plays, gets a fright when it opens, and leaves once it has closed again.
class AnimalJackintheBox final : public AnimalInteriorMove<Interior_JackintheBox> {
 public:
  /// For tests: whether the pet jumps back.
  bool SurprisedFix = false;
  bool Surprised = false;

 private:
  void OnSetInterior() override { StartLeave(OnLeaveJackintheBox()); }
  void OnAbandon() override {}

  engine::Routine OnApproachJackintheBox();
  engine::Routine OnStayFrontJackintheBox();
  engine::Routine OnOpenjackintheBox(float time);
  engine::Routine OnLeaveJackintheBox();
  engine::Routine Wonder(float seconds);
  Report Investigate();
  engine::Routine Scold();
  void WatchBox();
};

/// Step 0 is the box. The pet comes by its up point, and watches from that of step 1.
class Interior_JackintheBox final
    : public InteriorKind<AnimalJackintheBox, Interior_Base::InteriotType::JACKINTHEBOX, 2> {
 public:
  void Declare(engine::Fields& fields) override;

  float GetOpenTime() const { return Spread{OpenTime.x, OpenTime.y}.Draw(); }
  /// Plays the tune.
  void StartOpen();
  /// It closes again by itself, whether or not the pet is still there.
  void Open(engine::Action closeNotify);

  engine::Vec2 OpenTime{10, 15};  ///< The shortest and the longest wait before it opens, in seconds.

 private:
  void Start() override;
  void OnEnable() override;

  engine::Routine OnAutoClose(engine::Action closeNotify);

  engine::Ref<engine::Animator> _myAnimator;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Routine _autoCloseRoutine;
};

}  // namespace game
