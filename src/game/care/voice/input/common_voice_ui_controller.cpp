/*
 * Static calls reach the wave through the instance that OnCreate registers, so callers need no
 * pointer to the screen; WaveAnimating also needs the animator that OnCreate took from the wave
 * node.
 */
#include "game/care/voice/input/common_voice_ui_controller.h"

namespace game {

ENGINE_COMPONENT(CCommonVoiceUIController);

void CCommonVoiceUIController::Declare(engine::Fields& fields) { fields.Required("m_WaveObject", m_WaveObject); }

void CCommonVoiceUIController::OnCreate() {
  if (m_WaveObject) m_WaveAnimator = m_WaveObject->Get<engine::Animator>();
  _instance = *this;
}

void CCommonVoiceUIController::WaveActivate(bool isActive) {
  if (_instance && _instance->m_WaveObject) _instance->m_WaveObject->SetActive(isActive);
}

void CCommonVoiceUIController::WaveAnimating(bool isAnimating) {
  if (_instance && _instance->m_WaveAnimator) _instance->m_WaveAnimator->SetBool("Active", isAnimating);
}

}  // namespace game
