#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace game::devtools {

/// Loads each scene that is not yet loaded into the open one, one after the other, and then switches off every camera
/// but the main one, whatever cameras the scenes brought. Each bundle stays open until `UnloadAdditionScenes`.
engine::Routine LoadAdditionScene(std::vector<std::string> names);
void UnloadAdditionScenes();

}  // namespace game::devtools
