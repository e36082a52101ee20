#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/component_list.h"
#include "engine/scene/layer.h"

namespace engine {

class DrawList;
class Lighting;
class Material;
class ParticleSystem;
class Renderer;
struct View;

/// Looks along its node's forward direction and draws to the screen or into a texture. Screen points are in screen
/// units from the lower left (a target's pixels where there is one); their z is the distance ahead of the camera.
class Camera final : public Component {
 public:
  static ComponentList<Camera>& All();

  /// The oldest enabled camera whose node is tagged "MainCamera".
  static Ref<Camera> Main();

  /// Width over height.
  float Aspect() const { return PictureSize().x / PictureSize().y; }

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// It starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  /// The same with the picture running from 0 to 1.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;

  /// Moves the node, without turning it, until `points` just fill `fill` of a picture of that aspect.
  void Frame(std::span<const Vec3> points, float aspect, float fill);

  /// Draws now, whether the camera is enabled or not. `scale` lowers the resolution at which it does so. A picture
  /// drawn so into `target` stands for the frame: the frame's drawing does not draw it again. A `backdrop` that another
  /// enabled camera draws into is brought up to the frame first.
  void Draw(RenderTexture& picture, float scale = 1.0f);
  /// `target` holds this frame's picture already, drawn since the frame was last drawn.
  bool HasDrawnTargetThisFrame() const;
  /// A camera with `stillScene` whose `target` holds the picture that it would draw now: its view, its target and
  /// the places of what it draws are as they were at its last drawing.
  bool HoldsPicture() const;
  /// After the frame's drawing: a frame drawn again, in the same game time, draws every target again.
  static void EndFrameDrawing() { ++_framesDrawn; }
  /// Frames whose cameras have been drawn so far.
  static std::int64_t FramesDrawn() { return _framesDrawn; }
  /// While something hides its picture: readies for the driver what it would draw, without drawing, as far as
  /// `pixels` of textures last, those of the open scenes first and then those of the templates that are loaded. They
  /// are lowered by what was uploaded. Answers whether some were left after the open scenes'.
  bool PrepareAhead(std::int64_t& pixels) const;
  /// While something hides its picture: draws what it would draw, and what the open scenes and, if asked, the loaded
  /// templates hold for it to draw later, into a picture of a few pixels, so that the driver builds the programs that
  /// its first frames on the screen will meet then rather than in those frames. Only where that holds a material
  /// that it did not draw when it last did: answers whether it drew.
  bool DrawAhead(const RenderTexture& screen, bool withTemplates = true);

  void Declare(Fields& fields) override;

  float fieldOfView = 60.0f;  ///< Vertical.
  float shift = 0.0f;         ///< Slides the picture up by this share of its height, without changing the perspective.
  float nearClip = 0.05f;
  float farClip = 100.0f;
  int order = 0;  ///< Higher ones draw later.
  LayerMask layers = LayerMask::All().Without(Layer::Named("UI"));
  Color background{0.0f, 0.0f, 0.0f, 1.0f};  ///< On the screen, earlier cameras show through its alpha.
  bool studioLight = false;                  ///< Ignores the scene's light, as a shop's preview does.
  std::shared_ptr<RenderTexture> target;     ///< The screen if empty.
  /// Fills the picture behind the scene, cut to its shape rather than stretched, in place of `background`.
  std::shared_ptr<Texture> backdrop;
  /// Lights its picture in place of the scene's light, whether that component is enabled or not.
  Ref<Lighting> lighting;
  std::vector<std::shared_ptr<Material>> effects;  ///< Full-screen passes over the picture, in order.

  /// What it draws into `target` never changes but by moving, as a room behind the pet: the frame's drawing keeps
  /// the last picture while its view, its target and everything that it draws stand where they stood, and nothing
  /// that it draws is a posed body or a particle. Whatever changes it otherwise, such as a pass over the picture,
  /// calls `Redraw`.
  bool stillScene = false;
  void Redraw() { _keptScene = _keptBackdrop = _still.drawn = 0; }

  /// For drawing over the finished picture, or reading it.
  Signal<RenderTexture&> onDrawn;

  /// The interface draws the scene of a camera with a clear `background` straight onto the screen where it shows
  /// `target` whole, opaque and at the target's own size, rather than blending a picture of it there: what the scene
  /// covers is drawn once, over what lies beneath it. Elsewhere, and while smoothing or `effects` need a picture of
  /// their own, it draws into `target` as it comes to be shown. The frame's drawing of cameras leaves it out.
  bool drawsWhereShown = false;
  /// The enabled camera that `drawsWhereShown` into `picture`; null for none.
  static Camera* DrawingWhereShown(const Texture* picture);
  /// Draws the scene over `screen` within `box` (left, bottom, right, top, in pixels from its lower left), where a
  /// picture in `target` would be shown. False where that would not be the same picture, having drawn nothing.
  bool DrawWhereShown(RenderTexture& screen, glm::ivec4 box);

 private:
  void OnEnable() override { All().Add(*this); }
  void OnDisable() override { All().Remove(*this); }

  Vec2 PictureSize() const;
  /// Half the picture's size one metre ahead.
  Vec2 Spread(float aspect) const;
  View ViewFor(float aspect) const;
  /// Draws only within `only` where it is given, and answers the part of the picture that the scene covers. What
  /// stands still is laid down from `still`, where it is given, as `DrawList::Draw` does.
  Rect DrawScene(const RenderTexture& picture, std::optional<Rect> only = std::nullopt,
                 StillPicture* still = nullptr) const;
  /// Fills `list` with what the camera sees in a picture of `size` pixels.
  void Gather(DrawList& list, Vec2 size, Sight sight = Sight::InView) const;
  /// Every renderer and particle system on its layers, enabled or not, on an active node or not, in the open scenes
  /// and then in the templates that are loaded: what it draws ahead, each as it will be drawn once it shows.
  struct Drawables {
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<ParticleSystem>> systems;
    std::size_t scenesRenderers = 0, scenesSystems = 0;  ///< Those of the open scenes, which come first.
    std::size_t drawnRenderers = 0, drawnSystems = 0;    ///< Those that drawing ahead draws, which come first.
    std::uint64_t turnover = ~std::uint64_t{0};          ///< `Renderer::Turnover` when they were found.
    LayerMask layers;                                    ///< That they were found for.
  };
  /// Gathers them into `_ahead`, unless it holds them already for these layers, with none gone and none come since:
  /// looking through every node for them would cost the frames that something hides, such as the title's over the
  /// kennel, a millisecond each. One that has only moved onto the layers since waits for the next change to be drawn
  /// ahead.
  void FindDrawablesAhead() const;
  /// Of the backdrop as the picture in `target` holds it; 0 where that cannot be told.
  std::uint64_t BackdropKey() const;
  void DrawBackdropFirst();
  /// Of all that decides the picture in `target` but for what materials hold; 0 where something in it moves by itself.
  std::uint64_t SceneKey() const;

  static inline std::int64_t _framesDrawn = 0;
  std::int64_t _targetDrawnInFrame = -1, _targetDrawnAfter = -1;
  std::uint64_t _keptScene = 0;  ///< The `SceneKey` of the picture in `target`, while `stillScene`.
  /// Where `target` holds the backdrop behind a scene, as `BackdropKey` was when it was drawn, and the part of the
  /// picture that the scene covered then: outside that, the next drawing keeps the picture as it stands.
  std::uint64_t _keptBackdrop = 0;
  Rect _sceneReach;
  /// What stands still in the picture that it draws straight, over a background of its own.
  StillPicture _still;
  std::vector<const Material*> _drawnAhead;  ///< What it saw when it last drew ahead, in order.
  static Drawables _ahead;                   ///< Of the camera that last looked for them.
};

}  // namespace engine
