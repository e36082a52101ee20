#pragma once

namespace game {

/// What the walk's buttons ask of the steering. The steering clears each one-shot flag when it acts on it.
struct WalkControllerCommand {
  float Conduct = 0;  ///< -1..1 once read.
  bool ConductHold = false;
  bool Action = false;  ///< One-shot: the call.
  bool DashHold = false;
  bool DashReset = false;  ///< One-shot: the dash button was let go; also clears `DashHold`.
  bool Rest = false;       ///< One-shot.
  bool Quit = false;       ///< One-shot: the back button or key.
};

}  // namespace game
