#pragma once

#include <string>

namespace bench {

/// Plays the real game on the baked content and prints each budget with its figure: drawing, speed, allocations,
/// the first day's frames, the launch, memory and the size of the content. `program` is this program, which it starts
/// again to time a launch. The home that the scenes are played in is made in `home`, or taken from there when it has
/// been made before; without one it is made anew. Only the budgets whose scenes' names contain `only` are played.
void RunBudgets(const std::string& program, const std::string& home, const std::string& only);

/// In a process of its own, started at `since` (steady-clock ticks): prints the time from then until the first logo
/// is drawn.
int ProbeLaunch(const char* since, const std::string& dataFolder, const std::string& what);

}  // namespace bench
