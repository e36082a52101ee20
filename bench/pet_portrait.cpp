/*
 * Loads the dog from its bundles, frames it by its posed vertices and hands MeasureDrawing a
 * function that turns it a little and draws the cameras. The benchmark runs once for each of the
 * quality levels 6, 7 and 8.
 */
#include "built/built.h"
#include "drawing.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/model.h"
#include "engine/render/quality_settings.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"

namespace bench {
namespace {

using namespace engine;

/// A turning puppy that fills the screen's width, at the quality level of the argument: skinning, lighting and fur.
void PetPortrait(benchmark::State& state) {
  const auto shaders = built::OpenBundle("pet_shaders"), coat = built::OpenBundle("dog/shiba_dif0000"),
             body = built::OpenBundle("dog/dog_shiba");
  Node& pet = Node::Create("Pet");
  (*body->Load<Model>("Shiba_Model"))->GraftOnto(pet);
  auto& camera = Node::Create("Camera").Add<Camera>();
  camera.fieldOfView = 30;
  camera.GetNode().SetRotation(Euler(15, 200, 0));
  camera.Frame(pet.GetInChildren<SkinnedMeshRenderer>()->PosedPositions(), camera.Aspect(), 0.85f);

  // The level outlives this run, so it is kept here and put back after measuring; otherwise the
  // next benchmark would draw at this one's level.
  const int usualLevel = QualitySettings::Level();
  QualitySettings::SetLevel(state.range());
  MeasureDrawing(state, [&](RenderTexture& screen) {
    pet.SetRotation(pet.Rotation() * Euler(0, 0.01f, 0));
    DrawCameras(screen);
  });
  QualitySettings::SetLevel(usualLevel);
  DestroyImmediate(pet);
  DestroyImmediate(camera.GetNode());
}
BENCHMARK(PetPortrait)->DenseRange(6, 8)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
