#pragma once

#include "engine/core/ref.h"

namespace engine {
class Node;
}

namespace game {

class AnimalDataAccessor;
class OffsetRotationCamera;
struct RotationCameraParameter;

/// Has the pet drop what it is doing and stand still at the world's origin, where every room keeps the floor clear.
void HoldForFitting(engine::Node& pet);
/// Gives the pet back to its own mind. One that is gone is no error.
void ReleaseFromFitting(engine::Ref<engine::Node> pet);

/// A rig that has taken the main camera and circles the pet as the player drags on `input`.
OffsetRotationCamera& CreateFittingCamera(engine::Node& pet, const AnimalDataAccessor& record,
                                          engine::Ref<engine::Node> input, const RotationCameraParameter& framing);

}  // namespace game
