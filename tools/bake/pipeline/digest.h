#pragma once

#include <string>

#include "engine/core/bytes.h"

namespace bake {

/// A short hexadecimal name for these bytes, to tell whether work can be reused.
std::string DigestOf(engine::ByteView bytes);

}  // namespace bake
