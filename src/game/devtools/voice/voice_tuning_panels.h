#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/ui/text.h"

namespace game::devtools {

/// A panel of which one at most is open, kept across scenes until it is closed. While it lives it is `_instance`.
template <class Panel>
class KeptPanel : public engine::Component {
 public:
  static Panel* Instance() { return _instance.Get(); }

 protected:
  /// Opens the panel on a node of that name, unless one is open.
  static void Open(const char* name) {
    if (_instance) return;
    engine::Node& node = engine::Node::Create(name);
    node.KeepAcrossScenes();
    node.Add<Panel>();
  }
  static void Close() {
    if (_instance) engine::Destroy(_instance->GetNode());
  }

  void OnCreate() override { _instance = static_cast<Panel*>(this); }
  void OnDestroy() override {
    if (_instance == static_cast<Panel*>(this)) _instance = {};
  }

 private:
  static inline engine::Ref<Panel> _instance;
};

/// The panel for tuning the voice matcher's figures. It outlives the scene that opened it. Its steps are kept for the
/// tuning to come and change nothing yet, which its title says.
class VoiceRecognitionAdjust final : public KeptPanel<VoiceRecognitionAdjust> {
 public:
  static void Create() { Open("VoiceRecognitionAdjust"); }
  static void CloseAdjuster() { Close(); }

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

  engine::Ref<engine::Text> _compRateXText, _compRateYText, _compMaxXText, _compMaxYText, _noiseText, _noiseVertText,
      _noiseContinueText, _previewAmpText, _decideHighestText, _lotteryComparsionText, _actionRateMaxText,
      _actionRateMinText;
};

/// The panel that would show a comparison of two recordings. It outlives the scene that opened it and starts empty.
class VoiceRecognitionCompConfirm final : public KeptPanel<VoiceRecognitionCompConfirm> {
 public:
  static void Create() { Open("VoiceRecognitionCompConfirm"); }
  static void CloseConfirm() { Close(); }

  engine::Routine OnConfirmRoutine();
  engine::Text* ConfirmText() const { return _confirmText.Get(); }

 private:
  void OnCreate() override;
  void Start() override;

  engine::Ref<engine::Text> _confirmText;
  int _viewLine = 50;  ///< Lines that the comparison would show.
  engine::Routine _confirmRoutine;
};

/// Would hold the two panels above for a scene, but takes itself away as soon as it is made, so it opens neither.
class DebugVoiceRecognitionObjects final : public engine::Component {
 private:
  void OnCreate() override;
};

}  // namespace game::devtools
