#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace game {

/// The animated voice wave that a screen shows while the microphone records or a voice plays back. The input
/// manager is resident and outlives any screen, so the wave it reaches may have gone: then nothing happens.
class CCommonVoiceUIController final : public engine::Component {
 public:
  static CCommonVoiceUIController* GetInstance() { return _instance.Get(); }

  void Declare(engine::Fields& fields) override;

  /// Shows or hides the wave.
  static void WaveActivate(bool isActive);
  /// Sets the wave animator's bool "Active".
  static void WaveAnimating(bool isAnimating);

 private:
  void OnCreate() override;

  static inline engine::Ref<CCommonVoiceUIController> _instance;  ///< The last one created.

  engine::Ref<engine::Node> m_WaveObject;
  engine::Ref<engine::Animator> m_WaveAnimator;
};

}  // namespace game
