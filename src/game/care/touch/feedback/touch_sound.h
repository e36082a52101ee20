#pragma once

#include "engine/scene/component.h"

namespace game {

/// The sounds of hand and brush. The two that come at every step keep a least interval.
class TouchCommunicationSound final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  void CallStroke();
  void CallBrush();
  void CallBrushSuccess();
  void CallSucceed();
  void CallPick();
  void CallPicking();

 private:
  float StrokehSoundInterval = 0.2f;
  float BrushSoundInterval = 0.5f;
  double _strokeTime = 0;
  double _brushTime = 0;
};

}  // namespace game
