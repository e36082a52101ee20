#pragma once

namespace engine {

/// Gives the calling thread the lowest share of the processor, so that work in the background never holds up a frame.
void LowerThisThread();

}  // namespace engine
