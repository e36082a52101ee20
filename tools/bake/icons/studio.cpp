/*
 * Puts a subject into the world, aims a camera at it and reads back the picture. StageSubject
 * comes first, then SetUpCamera, then Expose, and ClearStage ends the session. They share the
 * global world, screen size and quality level rather than a studio object, so one picture must be
 * finished before the next is staged.
 */
#include "bake/icons/studio.h"

#include "bake/pipeline/refusal.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_bundle.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics_context.h"
#include "engine/render/lighting.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/shadow_caster.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/pet/body/pet_eyes.h"

namespace bake {
namespace {

using namespace engine;

template <class... Kinds>
bool IsOneOf(const Component& component) {
  // The cast also accepts classes derived from the listed kinds.
  return (dynamic_cast<const Kinds*>(&component) || ...);
}

/// Null when the bundle has no such file.
template <class T>
std::shared_ptr<T> LoadIfPresent(const AssetBundle& bundle, std::string_view name) {
  // Looking for the file first keeps absence, which lets the caller try another kind, apart from a
  // file that is there but fails to load, which is refused.
  if (!bundle.File(std::string(name).append(T::kSuffix))) return nullptr;
  return OrRefuse(bundle.Load<T>(name), "the subject");
}

// Where one name fits several kinds, a template wins over a scene, and a scene over a model.
// Without a colon, find gives npos and npos + 1 wraps to 0, so the whole text serves as both
// bundle and name.
Node& CreateUnder(Node& parent, std::string_view reference) {
  const size_t colon = reference.find(':');
  const std::string_view name = reference.substr(colon + 1);
  const AssetBundle* bundle = AssetBundle::FindOpen(reference.substr(0, colon));
  if (!bundle) Refuse("{0}: there is no such bundle", reference);
  if (const auto original = LoadIfPresent<Template>(*bundle, name)) return Instantiate(*original, &parent);
  if (const auto scene = LoadIfPresent<SceneLayout>(*bundle, name)) return Instantiate(*scene, &parent);
  const auto model = LoadIfPresent<Model>(*bundle, name);
  if (!model) Refuse("{0}: there is no template, scene or model of that name", reference);
  Node& root = Node::Create(std::string(name), &parent);
  model->GraftOnto(root);
  return root;
}

std::vector<Vec3> VerticesOf(const Node& subject) {
  std::vector<Vec3> points;
  for (const Ref<Renderer>& renderer : subject.GetAllInChildren<Renderer>()) {
    if (!renderer->IsEnabled() || !renderer->GetMesh()) continue;
    // Posed positions are used as they come, while the plain mesh positions below still need their
    // node's transform.
    if (const auto skinned = renderer.As<SkinnedMeshRenderer>()) {
      std::ranges::copy(skinned->PosedPositions(), std::back_inserter(points));
      continue;
    }
    for (const Vec3& local : renderer->GetMesh()->Data().positions) {
      points.push_back(renderer->GetNode().TransformPoint(local));
    }
  }
  return points;
}

// The points that the camera must fit in. A focus that names no node is refused, but a focus with
// no vertices nearby is allowed.
std::vector<Vec3> PointsToShow(Node& subject, const Shot& shot) {
  const Ref<Node> focus = shot.focus.empty() ? Ref<Node>(subject) : subject.Search(shot.focus);
  if (!focus) Refuse("{0} has no node {1} to focus on", subject.Name(), shot.focus);
  std::vector<Vec3> points = VerticesOf(subject);
  if (!shot.focus.empty()) {
    std::erase_if(points, [&](Vec3 point) { return glm::distance(point, focus->Position()) > shot.focusRadius; });
  }
  if (!points.empty()) return points;
  // Two opposite corners of a cube around the focus stand in when there are no vertices. The
  // default radius of 0.13 makes it 0.26 wide.
  return {focus->Position() - shot.focusRadius, focus->Position() + shot.focusRadius};
}

/// The share of the picture's width or height, whichever is more, that its opaque pixels span.
float CoveredShare(const Image& picture) {
  // The bounds start inside out, so the first opaque pixel sets all four, and a right of -1
  // afterwards means that there was none.
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Pixels less than about half opaque do not count, which keeps faint edges from widening the
      // span.
      if (picture.At(x, y).a < 128) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return 0;
  // Both ends are included, hence the + 1: columns 28 to 227 of 256 are 200 pixels, or 0.78.
  return std::max(static_cast<float>(right + 1 - left) / static_cast<float>(picture.width),
                  static_cast<float>(bottom + 1 - top) / static_cast<float>(picture.height));
}

}  // namespace

void Shot::Declare(Fields& fields) {
  fields("size", size);
  fields("yaw", yaw);
  fields("pitch", pitch);
  fields("fieldOfView", fieldOfView);
  fields("fill", fill);
  fields("cover", cover);
  fields("focus", focus);
  fields("focusRadius", focusRadius);
  fields("supersampling", supersampling);
  fields("shadow", shadow);
  fields("background", background);
  fields("eye", eye);
  fields("at", at);
}

Node& StageSubject(std::string_view reference) {
  // Behind an inactive node no hook runs, so the game's own components are gone before they could ask for the game.
  Node& curtain = Node::Create("Curtain");
  // This must come before the subject is created, or its hooks would run with the unwanted
  // components still there.
  curtain.SetActive(false);
  Node& subject = CreateUnder(curtain, reference);
  // The curtain makes everything below it inactive, so the search has to include inactive nodes.
  for (const Ref<Component>& component : subject.GetAllInChildren<Component>(Inactive::Include)) {
    if (!IsOneOf<Renderer, ShadowCaster, ParticleSystem, Animator, Lighting, Camera, game::PetEyes>(*component)) {
      DestroyImmediate(component);
    }
  }
  // The subject leaves the curtain before it wakes, and before the curtain is destroyed.
  subject.SetParent(nullptr);
  subject.SetActive(true);
  DestroyImmediate(curtain);
  return subject;
}

Camera& SetUpCamera(Node& subject, const Shot& shot) {
  Camera& camera = Node::Create("StudioCamera").Add<Camera>();
  camera.fieldOfView = shot.fieldOfView;
  camera.layers = LayerMask::All();
  camera.background = shot.background;
  // The half turn makes a yaw of 0 look back at the subject's front from +z.
  camera.GetNode().SetRotation(Euler(shot.pitch, 180 + shot.yaw, 0));
  camera.Frame(PointsToShow(subject, shot), static_cast<float>(shot.size.x) / shot.size.y, shot.fill);
  // A given eye replaces the position and rotation that framing chose; the field of view stays.
  if (shot.eye) {
    constexpr float kNearClipInARoom = 0.05f;
    camera.nearClip = kNearClipInARoom;
    camera.GetNode().SetPosition(*shot.eye);
    camera.GetNode().SetRotation(LookRotation(shot.at - *shot.eye));
  }
  return camera;
}

Image Expose(Camera& camera, const Shot& shot) {
  if (!shot.shadow) ShadowCaster::All().ForEach([](ShadowCaster& caster) { caster.SetStrength(0); });
  // A size of 256 with a supersampling of 2 is drawn at 512 and averaged down to 256 at the end.
  const Int2 pixels = shot.size * shot.supersampling;
  Screen::SetPixelSize(pixels.x,
                       pixels.y);  // A picture of its own, whose pets get the fur that their size in it asks for.
  camera.target = std::make_shared<RenderTexture>(pixels.x, pixels.y);
  camera.Draw(*camera.target);
  return camera.target->ReadPixels().Reduced(shot.supersampling);
}

Image RenderIcon(Node& subject, const Shot& shot) {
  OrRefuse(OpenGraphics(), "icons");
  QualitySettings::SetLevel(std::ssize(QualitySettings::Levels()) - 1);
  Camera& camera = SetUpCamera(subject, shot);
  Image icon = Expose(camera, shot);
  if (shot.cover > 0) {
    const float covered = CoveredShare(icon);
    if (covered > 0) {
      // Scales the fill by how far the first picture missed. With a fill of 0.88, a cover of 0.9
      // and a measured 0.6, the second framing uses 1.32, so the value may pass 1.
      camera.Frame(PointsToShow(subject, shot), static_cast<float>(shot.size.x) / shot.size.y,
                   shot.fill * shot.cover / covered);
      icon = Expose(camera, shot);
    }
  }
  ClearStage();
  return icon;
}

// References to the subject and its camera are dead after this call.
void ClearStage() {
  World::Get().CloseScenes();
  World::Get().RunDestruction();
}

}  // namespace bake
