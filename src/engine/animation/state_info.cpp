#include "engine/animation/state_info.h"

#include <cmath>

#include "engine/animation/graph.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  return index != graph::kNone && name == graph::ShortStateName(layerName, stateName);
}

bool AnimatorStateInfo::Passed(const ClipEvent& event) const {
  if (clip == nullptr || stepTo <= stepFrom) return false;
  // Clips of a blend differ in length, so an event is placed by its share of its own clip.
  const double phase = clip->length > 0 ? event.time / clip->length : 0;
  if (phase == 0 && stepFrom == 0) return true;
  if (!clip->loop) return stepFrom < phase && phase <= stepTo;
  return std::floor(stepTo - phase) > std::floor(stepFrom - phase);
}

}  // namespace engine
