#pragma once

#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

/// Covers the screen from `Scene_StartLoading` until `Scene_OnFinishedLoading`.
class Loading final : public WaitingBehaviour {
 public:
  static inline engine::Ref<Loading> Instance;

  void Declare(engine::Fields& fields) override;
  void Init();

  /// Each announces the end of its fade: `UI_OnFadeInLoading` and `UI_OnFadeOutLoading`.
  void StartLoading();
  void FinishLoading();

 private:
  void OnCreate() override { Init(); }

  engine::Ref<engine::Animator> _anim;
};

/// The room's wipe, which closes and at once opens again.
class ShortLoading final : public WaitingBehaviour {
 public:
  /// Runs `onCovered` while the screen is covered.
  static void StartWipe(engine::Action onCovered);

  void Declare(engine::Fields& fields) override;
  void Init();

 private:
  void Wipe();

  engine::Ref<engine::Animator> _anim;
};

/// The animation that shows while the game starts.
class LoadingAnim final : public WaitingBehaviour {
 public:
  void Declare(engine::Fields& fields) override;

  void ReStart();
  void Pause();
  /// Fades it out for good.
  void Hide();

 private:
  engine::Ref<engine::Animator> _animator;
};

}  // namespace game
