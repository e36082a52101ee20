#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/target.h"

namespace engine {
class Node;
}

namespace playtest {

/// Something that a player can see.
struct Sighting {
  std::string path;
  std::string text;  ///< What it says; for a control, what its labels say; for a node named by its path, what the texts
                     ///< in it say.
  engine::Vec2 point;       ///< Where a finger would go.
  bool isReachable = true;  ///< A tap at `point` gets to it.
  bool isDisabled = false;
  bool isFading = false;
};

/// Whatever matches and is in view, best first: the reachable, then the enabled, then the topmost.
/// A path may also name a node of the 3D scene, which is sighted through the main camera.
std::vector<Sighting> Find(const Target& target);

/// The active nodes whose paths end so, in view or not.
std::vector<engine::Node*> NodesByPath(std::string_view ending);
/// The nodes of the 3D scene that end in the target's path and are in view through the main camera.
std::vector<engine::Node*> SceneNodesInView(const Target& target);

/// In reading order.
std::vector<Sighting> VisibleTexts();
/// Everything that a tap or a drag can reach, in reading order.
std::vector<Sighting> ReachableControls();

/// Both lists, as the `screen` command prints them.
std::string DescribeScreen();

}  // namespace playtest
