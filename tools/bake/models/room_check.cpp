/*
 * Refuses a room whose scenery reaches into the space kept free for pets. For each theme it loads
 * the baked model, moves the mesh vertices into the room's space and tests them against a box.
 */
#include "bake/pipeline/checks.h"
#include "engine/assets/model_data.h"
#include "engine/core/bounds.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

/// Pets walk through scenery, so none may stand where they go. Rugs lie below these boxes and lamps hang above.
const engine::Bounds kFreeInHome{{-2.4f, 0.03f, -3.5f}, {3.5f, 1.7f, 4.4f}};
// The box starts a little above the floor: a vertex at height 0.02 passes, one at 0.05 inside the
// walls of the box is refused.
const engine::Bounds kFreeInKennel{{-2.2f, 0.03f, -2.2f}, {2.2f, 1.7f, 2.2f}};

}  // namespace

BAKE_CHECK(RoomsKeepTheirFloorFree) {
  for (const std::string& path : sources.List("assets/rooms/themes", ".shapes")) {
    const std::string name = AssetNameOf(path);
    // The bundle's name is in lower case, while the file in it keeps the case of the asset.
    const auto model = OrRefuse(engine::DecodeGlb(content.Files().Read(engine::ToLower(name), name + ".glb")), path);
    const engine::Bounds& free = name == "kennel" ? kFreeInKennel : kFreeInHome;
    for (int node = 0; node < std::ssize(model.nodes); ++node) {
      // Nodes without a mesh only carry a placement.
      if (model.nodes[node].mesh == engine::kNoIndex) continue;
      // Positions are local to their node, so they must be placed before the test.
      const engine::Mat4 placement = model.RestMatrix(node);
      for (const engine::Vec3& local : model.meshes[model.nodes[node].mesh].positions) {
        const engine::Vec3 point(placement * engine::Vec4(local, 1.0f));
        if (free.Contains(point))
          Refuse("{0}: scenery stands in the pets' way at x {1:f1}, z {2:f1}", path, point.x, point.z);
      }
    }
  }
}

}  // namespace bake
