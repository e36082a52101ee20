/*
 * Draws what a camera sees into a picture, straight onto the screen or, ahead of need, into a tiny
 * picture that readies the driver. Each way gathers the scene into the one shared `DrawList` and
 * draws it before anything else may gather. Fingerprints of the scene and the backdrop tell which
 * parts of a kept picture still hold, with 0 for none that can be relied on. The drawables found
 * ahead are shared by all cameras too, so they are looked up before a gathering with
 * `Sight::Everything`.
 */
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <span>

#include "engine/core/fingerprint.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/full_screen_pass.h"
#include "engine/render/hand_over.h"
#include "engine/render/lighting.h"
#include "engine/render/material_binding.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_caster.h"
#include "engine/render/size_cache.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

/// Readies the materials of `renderers` and `systems` for the driver while `pixels` last; answers whether any of them
/// are left, as they are once all are ready.
bool PrepareDrawables(std::span<const Ref<Renderer>> renderers, std::span<const Ref<ParticleSystem>> systems,
                      std::int64_t& pixels) {
  for (const Ref<Renderer>& renderer : renderers) {
    const BindingOptions options{.skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer.Get()) != nullptr};
    for (const std::shared_ptr<Material>& material : renderer->Materials()) {
      if (pixels > 0 && material) PrepareAhead(*material, options, pixels);
    }
  }
  for (const Ref<ParticleSystem>& system : systems) {
    if (pixels > 0) PrepareAhead(*system->ParticleMaterial(), {}, pixels);
  }
  // Also false where the last material used up the budget exactly, as that looks the same as
  // stopping short.
  return pixels > 0;
}

/// One list serves every camera, as each is drawn as soon as it is gathered.
DrawList& SceneList() {
  static DrawList list;
  return list;
}

}  // namespace

void Camera::Draw(RenderTexture& picture, float scale) {
  if (&picture == target.get()) {  // Before the backdrop, which might show this.
    // Marking the target first also ends a circle: of two cameras that each have the other's
    // target as backdrop, the second finds the first drawn already and does not call it again.
    _targetDrawnInFrame = Time::Frame();
    _targetDrawnAfter = _framesDrawn;
  }
  // This may draw other cameras through the shared list, so it has to be over before this one
  // gathers its own scene.
  DrawBackdropFirst();
  // Drawing into another picture, or at another scale, forgets the key, so `HoldsPicture` answers
  // false until the target is drawn in full again.
  if (stillScene) _keptScene = &picture == target.get() && scale == 1.0f ? SceneKey() : 0;
  // Drawing a scene clears the picture first, which would wipe out what earlier cameras left on
  // the screen. Such a scene goes through a scratch picture and is blended on at the end.
  const bool showsThrough = !backdrop && !target && background.a < 1.0f;
  if (scale == 1.0f && effects.empty() && !showsThrough) {
    // A still backdrop behind a scene that covers part of the picture is not laid down again around it.
    const bool intoTarget = &picture == target.get() && backdrop;
    const std::uint64_t backdropKey = intoTarget ? BackdropKey() : 0;
    std::optional<Rect> only;
    // Outside the scene's last reach the target still holds the bare backdrop, so only that part,
    // joined with the new reach in `DrawScene`, is drawn again.
    if (backdropKey != 0 && backdropKey == _keptBackdrop) only = _sceneReach;
    // A still scene keeps its whole picture already, and one over a backdrop lays that down only where it must.
    const Rect covered = DrawScene(picture, only, stillScene || backdrop ? nullptr : &_still);
    // What a picture in the interface shows outside this is clear, and need not be blended.
    if (background.a <= 0.0f && !backdrop) picture.SetShownArea(covered);
    if (intoTarget) {
      _keptBackdrop = backdropKey;
      // The reach of this drawing alone, not the joined area: what the scene has left was just
      // covered with backdrop again.
      _sceneReach = covered;
    }
  } else {
    // Effects or scaling leave something other than the plain backdrop around the scene, so the
    // next direct drawing must lay down the whole picture.
    if (&picture == target.get()) _keptBackdrop = 0;
    static SizeCache<RenderTexture> scratch[2];
    // At least one pixel: 4 pixels at a scale of 0.1 would round to none.
    const int width = std::max(RoundToInt(picture.Width() * scale), 1);
    const int height = std::max(RoundToInt(picture.Height() * scale), 1);
    int turn = 0;
    DrawScene(scratch[turn].OfSize(width, height));
    for (const std::shared_ptr<Material>& effect : effects) {
      if (!effect) continue;
      DrawFullScreen(*effect, &scratch[turn].OfSize(width, height), scratch[1 - turn].OfSize(width, height));
      // Each pass reads one scratch picture and writes the other. Three effects go 0 to 1, 1 to 0
      // and 0 to 1, so the result is in 1; an empty effect is skipped without a turn.
      turn = 1 - turn;
    }
    Blit(scratch[turn].OfSize(width, height), picture, showsThrough ? Blend::Premultiplied : Blend::Off);
  }
  onDrawn.Emit(picture);
}

void Camera::DrawBackdropFirst() {
  if (!backdrop) return;
  All().ForEach([&](Camera& other) {
    // `Draw` sees to the other camera's own backdrop first, so a chain of backdrops is drawn from
    // the rearmost on.
    if (&other != this && other.target == backdrop && !other.HasDrawnTargetThisFrame() && !other.HoldsPicture())
      other.Draw(*other.target);
  });
}

std::uint64_t Camera::BackdropKey() const {
  const auto* drawn = dynamic_cast<const RenderTexture*>(backdrop.get());
  // A backdrop that is no `RenderTexture` answers 0, and is laid down whole at each drawing.
  if (!drawn || !target) return 0;
  Fingerprint key;
  const auto mix = [&key](const auto& value) { key << value; };
  // By edition rather than by place: a picture made after one that was let go often takes its memory.
  mix(drawn->Edition());
  mix(drawn->Drawings());
  mix(drawn->Size());
  mix(target->Edition());
  mix(target->Size());
  mix(QualitySettings::Current().smoothing);
  for (const float number : {background.r, background.g, background.b, background.a}) mix(number);
  return key.Key();
}

// The key is worked out anew from every renderer at each call. The test against 0 matters, as a
// scene that moves by itself answers 0 too and would match a forgotten key.
bool Camera::HoldsPicture() const { return stillScene && target && _keptScene != 0 && _keptScene == SceneKey(); }

// Light and effects are not mixed in, so a change in them leaves the key as it was; `Redraw`,
// which zeroes the kept key, is what tells of it.
std::uint64_t Camera::SceneKey() const {
  Fingerprint key;
  const auto mix = [&key](const auto& value) { key << value; };
  mix(GetNode().LocalToWorld());
  for (const float number :
       {fieldOfView, shift, nearClip, farClip, background.r, background.g, background.b, background.a}) {
    mix(number);
  }
  mix(layers.bits);
  // Pictures by edition, as above.
  mix(target ? target->Edition() : 0);
  mix(backdrop ? backdrop->Edition() : 0);
  if (target) mix(target->Size());
  // A body poses itself, and particles fly, without their nodes moving.
  bool movesByItself = false;
  Renderer::All().ForEach([&](Renderer& renderer) {
    if (!layers.Contains(renderer.GetNode().GetLayer())) return;
    movesByItself = movesByItself || dynamic_cast<const SkinnedMeshRenderer*>(&renderer) != nullptr;
    // Address, place and order all count, so a renderer that comes, goes or moves changes the key.
    // Materials go by address, so new values inside one do not.
    mix(&renderer);
    mix(renderer.GetNode().LocalToWorld());
    for (const std::shared_ptr<Material>& material : renderer.Materials()) mix(material.get());
  });
  ParticleSystem::All().ForEach(
      [&](ParticleSystem& system) { movesByItself = movesByItself || layers.Contains(system.GetNode().GetLayer()); });
  return movesByItself ? 0 : key.Key();
}

bool Camera::HasDrawnTargetThisFrame() const {
  // Both counts must agree: a target drawn in game frame 7 after 7 drawn frames no longer counts
  // once `EndFrameDrawing` makes that 8, even if the game frame is still 7.
  return target && _targetDrawnInFrame == Time::Frame() && _targetDrawnAfter == _framesDrawn;
}

bool Camera::PrepareAhead(std::int64_t& pixels) const {
  FindDrawablesAhead();
  const std::span<const Ref<Renderer>> renderers(_ahead.renderers);
  const std::span<const Ref<ParticleSystem>> systems(_ahead.systems);
  const bool scenesReady =
      PrepareDrawables(renderers.first(_ahead.scenesRenderers), systems.first(_ahead.scenesSystems), pixels);
  // The templates get what the scenes left of the budget. Their own answer is dropped, as the
  // caller asks only about the open scenes.
  PrepareDrawables(renderers.subspan(_ahead.scenesRenderers), systems.subspan(_ahead.scenesSystems), pixels);
  return scenesReady;
}

bool Camera::DrawAhead(const RenderTexture& screen, bool withTemplates) {
  FindDrawablesAhead();
  // `Gather` submits this many from the front of each list, which works because the scenes'
  // drawables come before the templates'.
  _ahead.drawnRenderers = withTemplates ? _ahead.renderers.size() : _ahead.scenesRenderers;
  _ahead.drawnSystems = withTemplates ? _ahead.systems.size() : _ahead.scenesSystems;
  static std::vector<const Material*> seen;
  seen.clear();
  for (const Ref<Renderer>& renderer : std::span(_ahead.renderers).first(_ahead.drawnRenderers)) {
    for (const std::shared_ptr<Material>& material : renderer->Materials()) seen.push_back(material.get());
  }
  for (const Ref<ParticleSystem>& system : std::span(_ahead.systems).first(_ahead.drawnSystems)) {
    seen.push_back(system->ParticleMaterial().get());
  }
  std::ranges::sort(seen);
  // `includes` needs both lists in order and counts repeats: a material seen twice now but kept
  // once would look new and be drawn ahead again each time.
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  if (std::ranges::includes(_drawnAhead, seen)) return false;
  _drawnAhead = seen;
  // The driver's programs depend on what is drawn and how, not on where or how much.
  static RenderTexture small(4, 4);
  DrawList& list = SceneList();
  // Gathered at the screen's size although drawn in a few pixels, so that the aspect, the number
  // of fur shells and the choice of distant triangles come out as they will on the screen.
  Gather(list, screen.Size() * QualitySettings::ResolutionScale(), Sight::Everything);
  list.Draw(small, background, QualitySettings::Current().smoothing, backdrop.get());
  HandOverDrawing();
  return true;
}

Camera::Drawables Camera::_ahead;

void Camera::FindDrawablesAhead() const {
  // A renderer destroyed is gone at once, but counted only once its memory is freed.
  const auto alive = [](const auto& drawable) { return static_cast<bool>(drawable); };
  // One result is kept for all cameras, so two with different layers that take turns search anew
  // each time.
  if (_ahead.turnover == Renderer::Turnover() && _ahead.layers.bits == layers.bits &&
      std::ranges::all_of(_ahead.renderers, alive) && std::ranges::all_of(_ahead.systems, alive)) {
    return;
  }
  _ahead.turnover = Renderer::Turnover();
  _ahead.layers = layers;
  _ahead.renderers = Scenes::FindComponents<Renderer>(Inactive::Include);
  _ahead.systems = Scenes::FindComponents<ParticleSystem>(Inactive::Include);
  const auto unseen = [&](const auto& drawable) { return !layers.Contains(drawable->GetNode().GetLayer()); };
  std::erase_if(_ahead.renderers, unseen);
  std::erase_if(_ahead.systems, unseen);
  // Counted after the unseen ones are erased and before the templates' are added, as these counts
  // mark where the scenes' part ends.
  _ahead.scenesRenderers = _ahead.renderers.size();
  _ahead.scenesSystems = _ahead.systems.size();
  for (const Template* loaded : Template::Loaded()) {
    const Node& root = loaded->Root();
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>(Inactive::Include)) {
      if (!unseen(renderer)) _ahead.renderers.push_back(renderer);
    }
    for (const Ref<ParticleSystem>& system : root.GetAllInChildren<ParticleSystem>(Inactive::Include)) {
      if (!unseen(system)) _ahead.systems.push_back(system);
    }
  }
}

View Camera::ViewFor(float aspect) const {
  constexpr double kTimeWrapSeconds = 3600;  // Keeps a float exact enough to animate with.
  const Quat rotation = GetNode().Rotation();
  return {.cameraToWorld = Compose(GetNode().Position(), rotation, Vec3(1.0f)),
          .projection = glm::translate(Mat4(1.0f), {0.0f, 2.0f * shift, 0.0f}) *
                        glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip),
          .light = studioLight ? Lighting::Studio(rotation)
                   : lighting  ? lighting->Rig()
                               : Lighting::Current(rotation),
          .furShells = QualitySettings::Current().furShells,
          .time = static_cast<float>(std::fmod(Time::Now(), kTimeWrapSeconds))};
}

Camera* Camera::DrawingWhereShown(const Texture* picture) {
  Camera* found = nullptr;
  All().ForEach([&](Camera& camera) {
    // The first match in the list wins. Asking for a target keeps a null `picture` from matching a
    // camera that draws to the screen.
    if (!found && camera.drawsWhereShown && camera.target && camera.target.get() == picture) found = &camera;
  });
  return found;
}

bool Camera::DrawWhereShown(RenderTexture& screen, glm::ivec4 box) {
  const Vec2 size(box.z - box.x, box.w - box.y);
  // Each of these would need scaling, a pass, or a fill behind the scene that drawing in place
  // does not give. The tests come before gathering, so a refusal leaves the screen and the shared
  // list untouched.
  if (!target || size != target->Size() || !effects.empty() || backdrop || background.a > 0.0f ||
      QualitySettings::Current().smoothing != Smoothing::None) {
    return false;
  }
  DrawList& list = SceneList();
  Gather(list, size);
  list.DrawOver(screen, box, list.AreaCovered());
  HandOverDrawing();
  return true;
}

void Camera::Gather(DrawList& list, Vec2 size, Sight sight) const {
  View view = ViewFor(size.x / size.y);
  const float screenHeight = static_cast<float>(Screen::PixelHeight()) * QualitySettings::ResolutionScale();
  // A picture 270 pixels high on a screen of 1080, at full resolution, gets 0.25, so a body that
  // fills it is drawn with the detail of one a quarter of the screen high.
  view.shareOfScreen = size.y / std::max(screenHeight, 1.0f);
  list.Begin(view, sight);
  ShadowCaster::All().ForEach([&](ShadowCaster& caster) { caster.Submit(list, layers); });
  if (sight == Sight::Everything) {  // What drawing ahead draws.
    for (const Ref<Renderer>& renderer : std::span(_ahead.renderers).first(_ahead.drawnRenderers)) {
      renderer->Submit(list);
    }
    for (const Ref<ParticleSystem>& system : std::span(_ahead.systems).first(_ahead.drawnSystems)) {
      system->Submit(list);
    }
    // The lists found ahead include enabled components as well, so going on would submit those
    // twice.
    return;
  }
  const auto submitIfSeen = [&](auto& component) {
    if (layers.Contains(component.GetNode().GetLayer())) component.Submit(list);
  };
  Renderer::All().ForEach(submitIfSeen);
  ParticleSystem::All().ForEach(submitIfSeen);
}

Rect Camera::DrawScene(const RenderTexture& picture, std::optional<Rect> only, StillPicture* still) const {
  DrawList& list = SceneList();
  Gather(list, picture.Size());
  // An empty scene answers an inside-out area, from (1, 1) to (0, 0), which leaves `only`
  // unchanged when joined below.
  const Rect reach = list.AreaCovered();
  // Covers where the scene was and where it is: from 0.2 to 0.4 before and 0.3 to 0.5 now, it
  // draws 0.2 to 0.5. Without the old part, the scene's last picture would stay behind.
  if (only) only = Rect{glm::min(only->min, reach.min), glm::max(only->max, reach.max)};
  list.Draw(picture, background, QualitySettings::Current().smoothing, backdrop.get(), only, still);
  HandOverDrawing();  // The threads fill the scene in while the interface is laid out.
  return reach;
}

}  // namespace engine
