#pragma once

namespace engine {

/// Assets go as soon as their last holder lets go of them, so what is left to release once a screen has been taken
/// down is the heap's free memory, which the allocator keeps for the process unless told otherwise. Asked for at a
/// moment of calm (an activity over, previews gone, a cache emptied), it is handed back to the system once, after the
/// frame's destruction, when what was let go is really gone.
void ReleaseUnusedMemory();

/// For the frame loop, after destruction.
void RunMemoryRelease();

}  // namespace engine
