/*
 * Builds two floating voice panels, one with a pair of step buttons per tuning figure and one with
 * a three-line text block, and a component that removes its own node. Both panels register through
 * KeptPanel::OnCreate and close through static calls that find them by that registration, so
 * either can be open without the other.
 */
#include "game/devtools/voice/voice_tuning_panels.h"

#include "engine/scene/node.h"
#include "game/devtools/kit/dev_panel.h"

namespace game::devtools {
namespace {

/// Below the voice test's own panel and the pet, where the screen is free.
constexpr engine::Vec2 kAdjusterCorner{16, 1290};
// Shares the tuning panel's left edge and starts 300 units before it (990 against 1290), as both
// may be open together.
constexpr engine::Vec2 kConfirmCorner{16, 990};
constexpr float kEntryWidth = 516;

}  // namespace

ENGINE_COMPONENT(VoiceRecognitionAdjust);
ENGINE_COMPONENT(VoiceRecognitionCompConfirm);
ENGINE_COMPONENT(DebugVoiceRecognitionObjects);

void VoiceRecognitionAdjust::OnCreate() {
  // The base call records this panel as the open one. Without it Open would make a second panel
  // and Close would find nothing to destroy.
  KeptPanel::OnCreate();
  DevPanel& panel = DevPanel::Create(GetNode(), "Voice tuning: its steps change nothing yet", kAdjusterCorner);
  using Step = void (VoiceRecognitionAdjust::*)();
  struct Entry {
    const char* name;
    // Points at the member that the loop below fills with the label it makes.
    engine::Ref<engine::Text>* text;
    // Both steps have the same type, so a swapped pair in the table would still compile: decrease
    // comes first.
    Step decrease, increase;
  };
  const Entry entries[] = {
      {"CompRateX", &_compRateXText, &VoiceRecognitionAdjust::DecreaseCompRateX,
       &VoiceRecognitionAdjust::IncreaseCompRateX},
      {"CompRateY", &_compRateYText, &VoiceRecognitionAdjust::DecreaseCompRateY,
       &VoiceRecognitionAdjust::IncreaseCompRateY},
      {"CompMaxX", &_compMaxXText, &VoiceRecognitionAdjust::DecreaseCompMaxX,
       &VoiceRecognitionAdjust::IncreaseCompMaxX},
      {"CompMaxY", &_compMaxYText, &VoiceRecognitionAdjust::DecreaseCompMaxY,
       &VoiceRecognitionAdjust::IncreaseCompMaxY},
      {"Noise", &_noiseText, &VoiceRecognitionAdjust::DecreaseNoise, &VoiceRecognitionAdjust::IncreaseNoise},
      {"NoiseVertCount", &_noiseVertText, &VoiceRecognitionAdjust::DecreaseNoiseVertCount,
       &VoiceRecognitionAdjust::IncreaseNoiseVertCount},
      {"NoiseContinue", &_noiseContinueText, &VoiceRecognitionAdjust::DecreaseNoiseContinue,
       &VoiceRecognitionAdjust::IncreaseNoiseContinue},
      {"PlayVoiceAmp", &_previewAmpText, &VoiceRecognitionAdjust::DecreasePlayVoiceAmp,
       &VoiceRecognitionAdjust::IncreasePlayVoiceAmp},
      {"DecideHighest", &_decideHighestText, &VoiceRecognitionAdjust::DecreaseDecideHighest,
       &VoiceRecognitionAdjust::IncreaseDecideHighest},
      {"LotteryComparsion", &_lotteryComparsionText, &VoiceRecognitionAdjust::DecreaseLotteryComparsion,
       &VoiceRecognitionAdjust::IncreaseLotteryComparsion},
      {"ActionRateMax", &_actionRateMaxText, &VoiceRecognitionAdjust::DecreaseActionRateMax,
       &VoiceRecognitionAdjust::IncreaseActionRateMax},
      {"ActionRateMin", &_actionRateMinText, &VoiceRecognitionAdjust::DecreaseActionRateMin,
       &VoiceRecognitionAdjust::IncreaseActionRateMin},
  };
  panel.Button("Close the tuning", Bind([] { CloseAdjuster(); }), 380);
  panel.Button("Update the texts", Bind(&VoiceRecognitionAdjust::UpdateCompTexts), 400);
  panel.NextRow();
  // An entry is a label and two 88-wide buttons. The label gets what is left of 516, that is 340
  // less two gaps, so a change of button width has to be made in the label's sum too.
  for (const Entry& entry : entries) {
    *entry.text = &panel.Label(entry.name, kEntryWidth - 2 * (88 + DevPanel::kGap));
    panel.Button("-", Bind(entry.decrease), 88);
    panel.Button("+", Bind(entry.increase), 88);
  }
}

void VoiceRecognitionCompConfirm::OnCreate() {
  KeptPanel::OnCreate();
  DevPanel& panel = DevPanel::Create(GetNode(), "Comparison check", kConfirmCorner);
  panel.Button("Close the check", Bind([] { CloseConfirm(); }), 340);
  panel.NextRow();
  _confirmText = &panel.Block(3);
}

void VoiceRecognitionCompConfirm::Start() { _confirmText->SetText(""); }

// Drops the stored handle and ends without waiting; the co_return is what makes this body a
// coroutine.
engine::Routine VoiceRecognitionCompConfirm::OnConfirmRoutine() {
  _confirmRoutine = {};
  co_return;
}

// The whole node goes, with whatever else it carries, so this component needs a node of its own,
// as the voice test gives it.
void DebugVoiceRecognitionObjects::OnCreate() { engine::Destroy(GetNode()); }

}  // namespace game::devtools
