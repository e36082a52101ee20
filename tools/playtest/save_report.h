#pragma once

#include <string>

namespace playtest {

/// Keeps a record in `folder` of the saves of the player's file, as the game tells of them, for a check of what a hard
/// stop costs: `begun-NAME` holds the body of each save as it begins, `finished` the NAME of the newest one that has
/// reached its file and its mirror, and `loaded` the body that the launch read. NAMEs sort in the order of the saves,
/// also across runs of the game, and a body goes once a newer save has finished.
void ReportSaves(const std::string& folder);

}  // namespace playtest
