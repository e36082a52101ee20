/*
 * Swaps the materials of the open room's rug, floor and walls. The scene supplies a
 * RoomChangeTarget with renderers and material lists, which the constructor finds by tag;
 * ChangePattern then picks a material by the pattern's colour. For the floor it also keeps the
 * node names in step with the material.
 */
#include "game/home/decor/room_change_util.h"

#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/content/master/master.h"

namespace game {
namespace {

/// The material that the renderers were given, or null when there is none at that index.
const engine::Material* Apply(const RoomChangeTarget::Renderers& renderers,
                              const RoomChangeTarget::Materials& materials, int index) {
  // Keeps the old material when the scene has none for this colour, and the null tells the caller
  // so.
  if (index < 0 || index >= std::ssize(materials)) return nullptr;
  for (const engine::Ref<engine::Renderer>& renderer : renderers) renderer->SetMaterial(materials[index]);
  return materials[index].get();
}

/// Footsteps take their sound from the name of the ground.
void NameFloor(engine::Node& floor, const engine::Material& material) {
  constexpr char kSoftSuffix[] = "_carpet";
  // Under a material named "carpet_red", a node "Floor" becomes "Floor_carpet"; under one without
  // "carpet" in its name it becomes "Floor" again. A name that already has the suffix does not get
  // a second one.
  if (!engine::Contains(material.Name(), "carpet")) {
    floor.SetName(engine::ReplaceAll(floor.Name(), kSoftSuffix, ""));
  } else if (!engine::Contains(floor.Name(), kSoftSuffix)) {
    floor.SetName(floor.Name() + kSoftSuffix);
  }
}

}  // namespace

ENGINE_COMPONENT(RoomChangeTarget);

void RoomChangeTarget::Declare(engine::Fields& fields) {
  fields.Required("floorRenderers", _floorRenderers);
  fields.Required("floorMaterials", _floorMaterials);
  fields.Required("wallRenderers", _wallRenderers);
  fields.Required("wallMaterials", _wallMaterials);
  fields.Required("carpetRenderers", _carpetRenderers);
  fields.Required("carpetMaterials", _carpetMaterials);
}

RoomChangeUtil::RoomChangeUtil() {
  if (const auto node = engine::Scenes::FindWithTag("RoomMaterials")) _changeTarget = node->Get<RoomChangeTarget>();
}

void RoomChangeUtil::ChangePattern(Target target, int id) const {
  const auto pattern = Master::RoomPattern::GetParam(id);
  if (!_changeTarget || !pattern) return;
  const RoomChangeTarget& room = *_changeTarget;
  // Colours count from 1: colour 1 is the first material, and colour 0 gives -1, which Apply turns
  // down.
  const int index = pattern->color - 1;
  switch (target) {
    case Target::Carpet:
      Apply(room._carpetRenderers, room._carpetMaterials, index);
      break;
    case Target::Floor:
      // The names change just when a material was applied, so that the footsteps match what is on
      // the floor.
      if (const engine::Material* material = Apply(room._floorRenderers, room._floorMaterials, index)) {
        for (const engine::Ref<engine::Renderer>& floor : room._floorRenderers) NameFloor(floor->GetNode(), *material);
      }
      break;
    case Target::WallPaper:
      Apply(room._wallRenderers, room._wallMaterials, index);
      break;
  }
}

}  // namespace game
