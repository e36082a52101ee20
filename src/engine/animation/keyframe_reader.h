#pragma once

#include "engine/animation/clip.h"

namespace engine {

class FieldReader;
class Json;

/// Reads a hand-written clip of key frames, as docs/animation.md describes it.
Clip ReadKeyFrameClip(std::string name, const Json& json, FieldReader& reader);

}  // namespace engine
