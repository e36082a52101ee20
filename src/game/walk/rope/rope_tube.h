#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace game {

/// Draws a rope model as a round tube through its chain of bones, built anew every frame from where they are. The
/// node's `MeshRenderer` gives the material.
class RopeTube final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  std::string Root = "Root";
  float Radius = 0.006f;  ///< Metres.
  int Sides = 6;

 private:
  void Start() override;
  void LateUpdate() override;

  std::shared_ptr<engine::Mesh> _mesh;
  std::vector<engine::Vec3> _spine;  ///< Where the bones are, kept from frame to frame for its room.
};

}  // namespace game
