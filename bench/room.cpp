/*
 * Builds a room with its noon daylight, points a camera at it and leaves the timing to
 * MeasureDrawing. It runs at yaws of 0, 90, 180 and 270 degrees, building and destroying the scene
 * each time.
 */
#include "built/built.h"
#include "drawing.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"

namespace bench {
namespace {

using namespace engine;

/// The most crowded room without a pet, as the orbit camera sees it at the yaw of the argument.
void Room(benchmark::State& state) {
  const std::shared_ptr<AssetBundle> bundles[] = {built::OpenBundle("finishes"), built::OpenBundle("paintings"),
                                                  built::OpenBundle("daylight"), built::OpenBundle("western_surfaces")};
  const auto scenery = built::OpenBundle("room01a"), hour = built::OpenBundle("scene_room01a_noon");
  Node& room = Node::Create("Room");
  (*scenery->Load<Model>("room01A"))->GraftOnto(room);
  Node& daylight = Node::Create("Daylight");
  // As a child of the room, the daylight goes with it in the one DestroyImmediate below.
  daylight.SetParent(&room);
  (*hour->Load<Model>("Daylight"))->GraftOnto(daylight);

  auto& camera = Node::Create("Camera").Add<Camera>();
  camera.fieldOfView = 45;
  camera.GetNode().SetRotation(Euler(20, static_cast<float>(state.range()), 0));
  // Turning the offset with the camera moves it around the origin, about 1.63 away at each yaw.
  camera.GetNode().SetPosition(camera.GetNode().Rotation() * Vec3(0, 0.3f, -1.6f));

  MeasureDrawing(state, DrawCameras);
  DestroyImmediate(room);
  DestroyImmediate(camera.GetNode());
}
BENCHMARK(Room)->DenseRange(0, 270, 90)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
