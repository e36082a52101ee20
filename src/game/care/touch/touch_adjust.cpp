/*
 * Declares four tilt-tuning values as engine fields, each under the name of its own member.
 */
#include "game/care/touch/touch_adjust.h"

namespace game {

ENGINE_COMPONENT(TouchCommunicationAdjust);

void TouchCommunicationAdjust::Declare(engine::Fields& fields) {
  fields("AdjustRayOffset", AdjustRayOffset);
  fields("GyroScale", GyroScale);
  fields("VecticalLimit", VecticalLimit);
  fields("HorizontalLimit", HorizontalLimit);
}

}  // namespace game
