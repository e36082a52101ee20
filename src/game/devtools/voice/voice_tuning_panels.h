#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/text.h"

namespace game::devtools {

/// The panel for tuning the voice matcher's figures. It outlives the scene that opened it. Its steps are kept for the
/// tuning to come and change nothing yet, which its title says.
class VoiceRecognitionAdjust final : public engine::Component {
 public:
  /// Opens the panel unless one is open.
  static void Create();
  static void CloseAdjuster();
  static VoiceRecognitionAdjust* Instance() { return _instance.Get(); }

  void UpdateCompTexts() {}
  void IncreaseCompRateX() {}
  void DecreaseCompRateX() {}
  void IncreaseCompRateY() {}
  void DecreaseCompRateY() {}
  void IncreaseCompMaxX() {}
  void DecreaseCompMaxX() {}
  void IncreaseCompMaxY() {}
  void DecreaseCompMaxY() {}
  void IncreaseNoise() {}
  void DecreaseNoise() {}
  void IncreaseNoiseVertCount() {}
  void DecreaseNoiseVertCount() {}
  void IncreaseNoiseContinue() {}
  void DecreaseNoiseContinue() {}
  void IncreasePlayVoiceAmp() {}
  void DecreasePlayVoiceAmp() {}
  void IncreaseDecideHighest() {}
  void DecreaseDecideHighest() {}
  void IncreaseLotteryComparsion() {}
  void DecreaseLotteryComparsion() {}
  void IncreaseActionRateMax() {}
  void DecreaseActionRateMax() {}
  void IncreaseActionRateMin() {}
  void DecreaseActionRateMin() {}

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static inline engine::Ref<VoiceRecognitionAdjust> _instance;

  engine::Ref<engine::Text> _compRateXText, _compRateYText, _compMaxXText, _compMaxYText, _noiseText, _noiseVertText,
      _noiseContinueText, _previewAmpText, _decideHighestText, _lotteryComparsionText, _actionRateMaxText,
      _actionRateMinText;
};

/// The panel that would show a comparison of two recordings. It outlives the scene that opened it and starts empty.
class VoiceRecognitionCompConfirm final : public engine::Component {
 public:
  static void Create();
  static void CloseConfirm();
  static VoiceRecognitionCompConfirm* Instance() { return _instance.Get(); }

  engine::Routine OnConfirmRoutine();
  engine::Text* ConfirmText() const { return _confirmText.Get(); }

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  static inline engine::Ref<VoiceRecognitionCompConfirm> _instance;

  engine::Ref<engine::Text> _confirmText;
  int _viewLine = 50;  ///< Lines that the comparison would show.
  engine::Routine _confirmRoutine;
};

/// Would hold the two panels above for a scene, but takes itself away as soon as it is made, so it opens neither.
class DebugVoiceRecognitionObjects final : public engine::Component {
 private:
  void OnCreate() override;

  static inline engine::Ref<DebugVoiceRecognitionObjects> _instance;
  engine::Ref<VoiceRecognitionAdjust> _adjuster;
  engine::Ref<VoiceRecognitionCompConfirm> _confirmer;
};

}  // namespace game::devtools
