#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/core/bounds.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace game::devtools {

/// Composes colours that carry their transparency.
struct ColorBlending {
  using BlendFunction = std::function<engine::Color(engine::Color, engine::Color)>;

  /// `source` over `destination`; a blend function, when given, mixes where both cover. Nothing is clamped.
  static engine::Color AlphaBlend(engine::Color sourceColor, engine::Color destinationColor,
                                  const BlendFunction& blendingFunc = {});
  static engine::Color Multiply(engine::Color src, engine::Color dst);
};

/// Scales and centres a model so that its largest side is 1, for pictures of models of any size.
class ModelSizeNormalize final : public engine::Component {
 public:
  /// Of every enabled renderer under the node; nothing when it has none.
  static std::optional<engine::Bounds> GetObjectBounds(engine::Node& obj);
  /// False, with an error logged, for a model without renderers.
  bool NormalizeSize();
  void ResetTransform();

  bool IgnorePosition = false;
  bool IgnoreScale = false;
};

/// Renders models one after another to the scene's main camera, each over white and over black, works out colour and
/// transparency from the two pictures, and writes one PNG a model into "Snapshots~" under the data folder.
class AutoRenderIcons final : public engine::Component {
 public:
  /// Alpha from the red channels of the pictures over white and over black, colour from the one over black.
  static engine::Image CalculateOutputTexture(const engine::Image& whiteTex, const engine::Image& blackTex);
  /// The rendering laid over `base`, its transparency scaled by the red of `mask` where one is given. Both are read at
  /// the rendering's pixel, counted from the lower left corner; a smaller picture repeats its edge.
  static engine::Image Compose(const engine::Image& rendering, const engine::Image& base,
                               const engine::Image* mask = nullptr);
  static std::string DicPath();

  /// Templates by "bundle:Name", in the order of the files.
  const std::vector<std::string>& Models() const { return _models; }
  void AddModel(std::string model) { _models.push_back(std::move(model)); }

  bool _ignorePosition = false;
  bool _ignoreScale = false;
  /// A picture under every icon, and one whose red channel cuts the icon's outline.
  std::optional<engine::Image> _baseTexture;
  std::optional<engine::Image> _mask;

  bool IsDone() const { return _finished; }
  int Written() const { return _currentModelIndex; }

 private:
  void Start() override;
  void Update() override;

  engine::Routine RenderRoutine();
  engine::Image RenderWith(engine::Camera& camera, int width, int height);

  std::vector<std::string> _models;
  engine::Ref<engine::Camera> _mainCam;
  engine::Ref<engine::Camera> _whiteCam;
  engine::Ref<engine::Camera> _blackCam;
  int _currentModelIndex = 0;
  bool _isDone = true;
  bool _finished = false;
};

}  // namespace game::devtools
