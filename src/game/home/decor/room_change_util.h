#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

/// The surfaces of a room scene that take patterns, each with its choice of materials. Its node is tagged
/// "RoomMaterials".
class RoomChangeTarget final : public engine::Component {
 public:
  using Renderers = std::vector<engine::Ref<engine::Renderer>>;
  using Materials = std::vector<std::shared_ptr<engine::Material>>;

  void Declare(engine::Fields& fields) override;

  Renderers _floorRenderers, _wallRenderers, _carpetRenderers;
  Materials _floorMaterials, _wallMaterials, _carpetMaterials;
};

/// Puts patterns on the rug, the floor and the walls of the open room.
class RoomChangeUtil {
 public:
  /// Also the index into a room's pattern ids.
  enum class Target { Carpet, Floor, WallPaper };

  RoomChangeUtil();
  /// Whether the scene has surfaces to change.
  bool Enable() const { return static_cast<bool>(_changeTarget); }
  /// `id` is one of `Master::RoomPattern`. A pattern that is unknown, or that the scene lacks, changes nothing.
  void ChangePattern(Target target, int id) const;

 private:
  engine::Ref<RoomChangeTarget> _changeTarget;
};

}  // namespace game
