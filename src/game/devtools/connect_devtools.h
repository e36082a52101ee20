#pragma once

#include <span>

namespace game::devtools {

/// A scene that only the developers open, from the debug command screen or with `trellowin --scene NAME`.
struct DevelopmentScene {
  const char* name;     ///< Of the scene, and of its bundle in lower case after "scene_".
  const char* caption;  ///< On its button.
};

/// In the order of the debug command screen.
std::span<const DevelopmentScene> DevelopmentScenes();

/// Gives the developer mode the actions that open the debug command and filter scenes and the colour panel.
void ConnectDevtools();

}  // namespace game::devtools
