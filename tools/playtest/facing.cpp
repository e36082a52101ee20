#include "playtest/facing.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Vec3;

/// Turned towards it, to within this many degrees: the way from the body's middle to the node that it carries.
constexpr float kFacingDegrees = 60;
constexpr float kNearMetres = 2.5f;

/// The whole animal that a bone belongs to, or the node itself.
const Node& BodyOf(const Node& node) {
  const Node* body = &node;
  for (const Node* above = &node; above; above = above->Parent()) {
    if (above->Get<engine::Animator>()) body = above;
  }
  return *body;
}

std::vector<Vec3> PlacesOf(std::string_view what) {
  std::vector<Vec3> places;
  if (what == "player") {
    if (const auto camera = engine::Camera::Main()) places.push_back(camera->GetNode().Position());
    return places;
  }
  // What a pet turns to may lie beside it, out of the picture.
  for (const Node* node : NodesByPath(what)) places.push_back(node->Position());
  return places;
}

}  // namespace

std::optional<Sighting> SightFacing(const Target& target) {
  const auto camera = engine::Camera::Main();
  // Of several bodies that carry the node, the one nearest the eye is the one that the player looks at.
  Node* nearest = nullptr;
  float nearestDistance = 0;
  for (Node* node : SceneNodesInView({Target::Kind::Path, target.Who()})) {
    const float distance = camera ? glm::length(BodyOf(*node).Position() - camera->GetNode().Position()) : 0;
    if (!nearest || distance < nearestDistance) {
      nearest = node;
      nearestDistance = distance;
    }
  }
  if (!nearest) return std::nullopt;
  const Node& body = BodyOf(*nearest);
  for (const Vec3& place : PlacesOf(target.What())) {
    const Vec3 toward = engine::Flat(place - body.Position());
    const Vec3 heading = engine::Flat(nearest->Position() - body.Position());
    const Vec3 facing = glm::length(heading) > 1e-4f ? heading : engine::Flat(body.Forward());
    if (glm::length(toward) <= kNearMetres && engine::Angle(facing, toward) <= kFacingDegrees) {
      return Sighting{.path = nearest->Path(),
                      .point = camera ? camera->WorldToScreenPoint(nearest->Position()) : Vec3(0)};
    }
  }
  return std::nullopt;
}

}  // namespace playtest
