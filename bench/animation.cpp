/*
 * Times one animator step together with the world transform of a bone, once on a made-up skeleton
 * and once on a baked pet. Both benchmarks build their scene before the timed loop, so only
 * Evaluate and LocalToWorld are measured, and call ShutDown after it.
 */
#include <benchmark/benchmark.h>

#include "built/built.h"
#include "drawing.h"
#include "engine/animation/animation_assets.h"
#include "engine/animation/animator.h"
#include "engine/animation/graph_reader.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace bench {
namespace {

using namespace engine;

/// As many as a pet has.
constexpr int kBones = 50;

/// A clip that moves and turns every bone, which is more than any real one does.
Clip Sway(std::string name, float degrees) {
  constexpr int kSamples = 31;
  Clip clip{.name = std::move(name), .length = 1, .loop = true, .root = {{}, {kForward, degrees}}};
  for (int bone = 0; bone < kBones; ++bone) {
    // The bones are named "0" to "49", like the nodes that BlendTwoClipsAndPose creates; the two
    // must stay in step.
    BoneTrack& track = clip.bones.emplace_back(BoneTrack{.bone = std::to_string(bone)});
    for (int sample = 0; sample < kSamples; ++sample) {
      // Each bone runs one sample ahead of the one before: bone 3 at sample 2 and bone 2 at sample
      // 3 both get sin(5), about -0.96.
      const float swing = std::sin(static_cast<float>(sample + bone));
      track.positions.push_back(kUp * swing);
      track.rotations.push_back(Euler(degrees * swing, 0, 0));
    }
  }
  return clip;
}

/// Budget: 10 microseconds.
void BlendTwoClipsAndPose(benchmark::State& state) {
  Node& body = Node::Create("Body");
  Node* parent = &body;
  // Each node becomes the next one's parent, so this ends as a chain 50 deep with `parent` at its
  // tip.
  for (int bone = 0; bone < kBones; ++bone) parent = &Node::Create(std::to_string(bone), parent);
  // X at 0.4 lies between the points 0 and 1, so neither clip is played alone.
  const Json graph = *Json::Parse(
      R"({"floats": {"X": 0.4}, "states": {"Move": {"blend": {"by": "X", "points": [[0, "Walk"], [1, "Run"]]}}}})");
  Animator& animator = body.Add<Animator>();
  animator.SetGraph(std::make_shared<AnimatorGraph>(*graph::ReadGraph(graph)),
                    std::make_shared<ClipSet>(std::vector{Sway("Walk", 10), Sway("Run", 30)}));
  for ([[maybe_unused]] auto _ : state) {
    animator.Evaluate(Time::kFrameSeconds);
    benchmark::DoNotOptimize(parent->LocalToWorld());
  }
  ShutDown();
}
BENCHMARK(BlendTwoClipsAndPose)->Unit(benchmark::kMicrosecond);

/// The baked Shiba trotting: its two gaits blended on the base layer, and every other layer that it always plays.
void PetTrotsAndPoses(benchmark::State& state) {
  const auto shaders = built::OpenBundle("pet_shaders"), motion = built::OpenBundle("pet_motion"),
             coat = built::OpenBundle("dog/shiba_dif0000"), body = built::OpenBundle("dog/dog_shiba");
  const auto model = body->Load<Template>("Dog_Shiba");
  if (!model) return state.SkipWithError(model.Message().c_str());
  Node& pet = Instantiate(**model);
  Animator& animator = *pet.Get<Animator>();
  animator.SetFloat("Speed", 0.55f);
  // Sixty steps of a frame let the new speed take effect before anything is timed.
  for (int frame = 0; frame < 60; ++frame) animator.Evaluate(Time::kFrameSeconds);
  // Without this check, a pet in another state would be timed as if it trotted.
  if (!animator.IsInState("WalkRun")) return state.SkipWithError("The pet does not trot");
  // Looked up once here, to keep the search out of the timing.
  const Ref<Node> paw = pet.Search("LeftFootMiddle1");
  for ([[maybe_unused]] auto _ : state) {
    animator.Evaluate(Time::kFrameSeconds);
    benchmark::DoNotOptimize(paw->LocalToWorld());
  }
  ShutDown();
}
BENCHMARK(PetTrotsAndPoses)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
