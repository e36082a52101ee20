/*
 * Photographs one sitting as a single picture or a film strip. Photograph stages the subject with
 * its companions, adds floor, light and settings, enters the animator state, and only then chooses
 * a camera and exposes. Between the frames of a strip it steps the engine and shifts the camera
 * along with the subject. The stage is shared, so it is cleared at the end.
 */
#include "view/sitting.h"

#include "bake/pipeline/refusal.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/render/lighting.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scenes.h"

namespace view {
namespace {

using namespace engine;
using bake::Refuse;

Node& Require(Ref<Node> node, std::string_view name) {
  if (!node) Refuse("There is no node {0}", name);
  return *node;
}

/// "bundle:Name@Node" hangs from that node of the subject, and "bundle:Name@x,y,z" stands there. A skinned mesh
/// without either is worn.
void AddCompanion(Node& subject, std::string_view description) {
  const std::vector<std::string_view> parts = Split(description, '@');
  // Looked up before the companion becomes a child, or the companion's own mesh could be found as
  // the body.
  const Ref<SkinnedMeshRenderer> body = subject.GetInChildren<SkinnedMeshRenderer>();
  Node& companion = bake::StageSubject(parts[0]);
  // Brackets turn "1,0,2" into the JSON array [1,0,2], while [Hand] does not parse and so counts
  // as a node name. With no @, back() is the whole description, which does not parse either.
  const Result<Json> position = Json::Parse(Format("[{0}]", parts.back()));
  const bool hangs = parts.size() > 1 && !position;
  companion.SetParent(hangs ? &Require(subject.Search(parts[1]), parts[1]) : &subject, Keep::Local);
  if (position) {
    companion.SetLocalPosition({(*position)[0].AsFloat(), (*position)[1].AsFloat(), (*position)[2].AsFloat()});
    companion.SetLocalRotation(Euler(0, (*position)[3].AsFloat(), 0));
  }
  const Ref<SkinnedMeshRenderer> garment = companion.GetInChildren<SkinnedMeshRenderer>();
  if (parts.size() == 1 && body && garment) garment->RebindTo(*body);
}

Node& Stage(std::string_view description) {
  // The first member is the subject and the rest are its companions: "a:Body+a:Hat@Head" hangs the
  // hat from Head.
  const std::vector<std::string_view> members = Split(description, '+');
  Node& subject = bake::StageSubject(members.front());
  for (const std::string_view companion : std::span(members).subspan(1)) AddCompanion(subject, companion);
  return subject;
}

/// Chequered in decimetres, which shows size and sliding feet.
void LayFloor() {
  constexpr float kHalfSide = 20, kPatternSide = 0.2f;
  constexpr int kTexels = 128;
  Image chequer(kTexels, kTexels);
  for (int y = 0; y < kTexels; ++y) {
    for (int x = 0; x < kTexels; ++x) {
      // Equal halves give the light colour, so the image holds two by two checks.
      chequer.At(x, y) = (x < kTexels / 2) == (y < kTexels / 2) ? Pixel{200, 212, 208, 255} : Pixel{186, 200, 196, 255};
    }
  }
  MeshData floor;
  floor.AddPolygon(std::array{Vec3(-kHalfSide, 0, -kHalfSide), Vec3(-kHalfSide, 0, kHalfSide),
                              Vec3(kHalfSide, 0, kHalfSide), Vec3(kHalfSide, 0, -kHalfSide)});
  // A corner at 20 m gets 20 / 0.2 = 100, so the image repeats every 0.2 m and each check is 0.1 m
  // wide.
  for (const Vec3& corner : floor.positions) floor.uv0.push_back(Vec2(corner.x, corner.z) / kPatternSide);
  auto& renderer = Node::Create("Floor").Add<MeshRenderer>();
  renderer.SetMesh(std::make_shared<Mesh>(std::move(floor)));
  renderer.OwnMaterial()->SetTexture(Material::kMainTexture, std::make_shared<Texture>(std::move(chequer)));
}

// A name may belong to an animator or a material, so both are given it. Companions are children of
// the subject and are reached too; the floor is not.
void ApplySettings(Node& subject, const Options& options) {
  for (const auto& [name, value] : options.settings) {
    for (const Ref<Animator>& animator : subject.GetAllInChildren<Animator>()) animator->SetFloat(name, value);
    for (const Ref<Renderer>& renderer : subject.GetAllInChildren<Renderer>()) {
      for (const auto& material : renderer->OwnMaterials()) material->SetFloat(name, value);
    }
  }
}

/// Gives the length of one play.
float EnterState(Node& subject, const std::string& state) {
  const Ref<Animator> animator = subject.GetInChildren<Animator>();
  if (!animator) Refuse("{0} has no animator", subject.Name());
  const std::vector<std::string_view> parts = Split(state, ':');
  // "Upper:Wave" plays Wave on the layer Upper, and plain "Wave" plays on layer 0.
  const int layer = parts.size() > 1 ? animator->GetLayerIndex(parts.front()) : 0;
  animator->SetLayerWeight(layer, 1);
  animator->Play(parts.back(), layer);
  // Lets the animator take up the state without passing time, so that the check below can tell
  // whether it exists.
  animator->Evaluate(0);
  if (!animator->IsInState(parts.back(), layer)) Refuse("{0} has no state {1}", subject.Name(), state);
  return animator->GetCurrentStateInfo(layer).length;
}

// A camera named by --camera wins even over --eye; the main camera serves only without an eye, and
// otherwise one is set up from the shot.
Camera& ChooseCamera(Node& subject, const bake::Shot& shot, const Options& options) {
  if (!options.camera.empty()) {
    const Ref<Camera> named = Require(subject.Search(options.camera), options.camera).GetInChildren<Camera>();
    if (!named) Refuse("{0} has no camera", options.camera);
    return *named;
  }
  if (const Ref<Camera> main = Camera::Main(); main && !shot.eye) return *main;
  return bake::SetUpCamera(subject, shot);
}

// Divides the time into equal steps no longer than a frame, so they add up to it: with frames of
// 0.02 s, 0.05 s would take three steps. Zero seconds takes none, and the division is never
// reached.
void LetPass(float seconds) {
  const int steps = CeilToInt(seconds / Time::kFrameSeconds);
  for (int step = 0; step < steps; ++step) StepFrame(seconds / steps);
}

}  // namespace

std::vector<Image> Photograph(const Sitting& sitting, const Options& options) {
  Node& subject = Stage(sitting.subject);
  if (options.floor || !sitting.state.empty()) LayFloor();
  if (sitting.light) subject.Add<Lighting>().SetPreset(*sitting.light);
  ApplySettings(subject, options);
  const float stateSeconds = sitting.state.empty() ? 0 : EnterState(subject, sitting.state);
  const float seconds = options.seconds > 0 ? options.seconds : stateSeconds;
  // A strip skips this, since its first picture shows the start of the state.
  if (options.frames == 1) LetPass(options.seconds);

  bake::Shot shot = options.shot;
  shot.yaw = sitting.yaw;
  Camera& camera = ChooseCamera(subject, shot, options);
  std::vector<Image> frames{bake::Expose(camera, shot)};
  while (std::ssize(frames) < options.frames) {
    const Vec3 before = subject.Position();
    // Eight frames over 1.6 s are 0.2 s apart, from 0 to 1.4; the end itself is not shown.
    LetPass(seconds / options.frames);
    camera.GetNode().SetPosition(camera.GetNode().Position() + Flat(subject.Position() - before));
    frames.push_back(bake::Expose(camera, shot));
  }
  // Comes after the last exposure, because subject and camera are references into the stage.
  bake::ClearStage();
  return frames;
}

}  // namespace view
