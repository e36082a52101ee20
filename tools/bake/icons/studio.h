#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/image.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace bake {

/// How a subject is pictured.
struct Shot {
  void Declare(engine::Fields& fields);

  engine::Int2 size{256, 256};
  float yaw = 30;  ///< Where the camera stands: 0 faces the subject's front (+z), 90 its right side (+x).
  float pitch = 20;
  float fieldOfView = 22;
  float fill = 0.88f;  ///< The part of the picture that the subject takes.
  /// When above 0, the subject is framed again so that the longer side of what it covers takes this share of the
  /// picture: for a pose, whose reach differs from its shape's.
  float cover = 0;
  std::string focus;  ///< A node to close in on, with all that lies within `focusRadius` metres of it.
  float focusRadius = 0.13f;
  int supersampling = 2;
  bool shadow = false;  ///< Whether the subject's own shadow spheres darken the ground.
  engine::Color background{0, 0, 0, 0};
  /// Where the camera stands instead, for a picture from inside a room, and what it looks at from there.
  std::optional<engine::Vec3> eye;
  engine::Vec3 at{0.0f};
};

/// Puts the template, scene or model "bundle:Name" of an open bundle into the world, less every component that has no
/// part in how it looks. Refuses what is missing or does not load.
engine::Node& StageSubject(std::string_view reference);

/// A new camera that shows `subject` as `shot` asks.
engine::Camera& SetUpCamera(engine::Node& subject, const Shot& shot);

engine::Image Expose(engine::Camera& camera, const Shot& shot);

/// A picture of the staged `subject`, framed to fit, at the best quality. It clears the stage.
engine::Image RenderIcon(engine::Node& subject, const Shot& shot = {});

/// Destroys everything in the world.
void ClearStage();

}  // namespace bake
