/*
 * Turns queued models into PNG icons with transparency. Start makes two disabled copies of the
 * main camera, one over white and one over black, and Update then starts RenderRoutine once for
 * each model. That routine loads the model, strips it to its renderers, has ModelSizeNormalize fit
 * it to unit size, draws it with both cameras and derives the transparency from the two pictures.
 * An optional base picture and mask are composed in through ColorBlending before the file is
 * written. The flag _isDone hands control back to Update, so one model is finished before the next
 * begins.
 */
#include "game/devtools/authoring/icon_tools.h"

#include <algorithm>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/screen.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "game/content/bundles/asset_bundle_loader.h"

namespace game::devtools {

using engine::Color;

ENGINE_COMPONENT(ModelSizeNormalize);
ENGINE_COMPONENT(AutoRenderIcons);

// Colours are multiplied by their alpha before mixing. The blend function also receives squared
// alphas, but only its colour is used. The resulting alpha is the usual coverage of two layers:
// 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
Color ColorBlending::AlphaBlend(Color source, Color destination, const BlendFunction& blend) {
  const float as = source.a;
  const float ad = destination.a;
  const engine::Vec3 sp = engine::Vec3(source) * as;
  const engine::Vec3 dp = engine::Vec3(destination) * ad;
  const engine::Vec3 mixed = blend ? engine::Vec3(blend(Color(sp, as * as), Color(dp, ad * ad))) : sp;
  return {mixed * (as * ad) + dp * (1 - as) + sp * (1 - ad), ad + as * (1 - ad)};
}

Color ColorBlending::Multiply(Color src, Color dst) {
  return AlphaBlend(src, dst, [](Color a, Color b) { return a * b; });
}

std::optional<engine::Bounds> ModelSizeNormalize::GetObjectBounds(engine::Node& obj) {
  std::optional<engine::Bounds> box;
  for (const auto& renderer : obj.GetAllInChildren<engine::Renderer>()) {
    if (!renderer->IsEnabled()) continue;
    const engine::Bounds bounds = renderer->WorldBounds();
    // The first renderer seeds the box; starting from an empty box at the origin would pull the
    // origin into the bounds.
    if (!box) {
      box = bounds;
    } else {
      box->Encapsulate(bounds);
    }
  }
  return box;
}

bool ModelSizeNormalize::NormalizeSize() {
  const auto box = GetObjectBounds(GetNode());
  if (!box) {
    engine::LogError("レンダラーが見つかりませんでした。");
    return false;
  }
  // The box is measured before the node is changed. A model of largest side 4 centred at (0, 2, 0)
  // gets scale 0.25 and position (0, -0.5, 0), which brings its centre to the origin.
  const engine::Vec3 size = box->Size();
  const float largest = std::max({size.x, size.y, size.z});
  if (!IgnoreScale) GetNode().SetLocalScale(engine::Vec3(1 / largest));
  if (!IgnorePosition) GetNode().SetLocalPosition(-box->Center() / largest);
  return true;
}

void ModelSizeNormalize::ResetTransform() { GetNode().SetLocalPose(engine::Vec3(0), engine::Quat(), engine::Vec3(1)); }

// Over black a pixel shows colour * alpha, over white the same plus 1 - alpha, so black - white +
// 1 is alpha. Red 0.8 at alpha 0.5 gives 0.4 and 0.9, hence alpha 0.5 and red 0.4 / 0.5 = 0.8.
// Both pictures must have the same size, as one index reads them both.
engine::Image AutoRenderIcons::CalculateOutputTexture(const engine::Image& whiteTex, const engine::Image& blackTex) {
  engine::Image output(whiteTex.width, whiteTex.height);
  for (std::size_t i = 0; i < output.pixels.size(); ++i) {
    const Color white = whiteTex.pixels[i].ToColor();
    const Color black = blackTex.pixels[i].ToColor();
    const float alpha = black.r - white.r + 1;
    // Fully transparent pixels have no colour to recover, and the test avoids dividing by zero.
    const engine::Vec3 color = alpha != 0 ? engine::Vec3(black) / alpha : engine::Vec3(0);
    output.pixels[i] = engine::Pixel::From(Color(color, alpha));
  }
  return output;
}

engine::Image AutoRenderIcons::Compose(const engine::Image& rendering, const engine::Image& base,
                                       const engine::Image* mask) {
  // Pictures lie top row first; the icons are laid out from the lower left corner.
  const auto sample = [&rendering](const engine::Image& picture, int x, int y) {
    if (picture.pixels.empty()) return Color(0);
    // With a rendering 100 high and a picture 50 high, y = 99 is 0 from the bottom and reads row
    // 49, while y = 0 is 99 from the bottom, is clamped to 49 and reads row 0.
    const int fromBottom = rendering.height - 1 - y;
    return picture
        .At(std::clamp(x, 0, picture.width - 1), picture.height - 1 - std::clamp(fromBottom, 0, picture.height - 1))
        .ToColor();
  };
  engine::Image output(rendering.width, rendering.height);
  for (int y = 0; y < rendering.height; ++y) {
    for (int x = 0; x < rendering.width; ++x) {
      const Color mixed = ColorBlending::AlphaBlend(rendering.At(x, y).ToColor(), sample(base, x, y));
      const float alpha = mask ? mixed.a * sample(*mask, x, y).r : mixed.a;
      output.At(x, y) = engine::Pixel::From(Color(engine::Vec3(mixed), alpha));
    }
  }
  return output;
}

std::string AutoRenderIcons::DicPath() { return engine::Folders::Data + "/Snapshots~"; }

void AutoRenderIcons::Start() {
  _mainCam = engine::Camera::Main();
  // Without a main camera no copies exist, and the same test in Update keeps RenderRoutine from
  // using them.
  if (!_mainCam) return;
  const auto copy = [this](const char* name, Color background) {
    engine::Node& node = engine::Node::Create(name, &GetNode());
    // The pose and lens are copied once, so later changes to the main camera do not reach the
    // icons.
    node.SetPosition(_mainCam->GetNode().Position());
    node.SetRotation(_mainCam->GetNode().Rotation());
    auto& camera = node.Add<engine::Camera>();
    camera.fieldOfView = _mainCam->fieldOfView;
    camera.nearClip = _mainCam->nearClip;
    camera.farClip = _mainCam->farClip;
    camera.layers = _mainCam->layers;
    camera.studioLight = _mainCam->studioLight;
    camera.background = background;
    // Disabled, because RenderWith draws these cameras on demand into its own texture.
    camera.SetEnabled(false);
    return engine::Ref<engine::Camera>(&camera);
  };
  _whiteCam = copy("White Background Camera", {1, 1, 1, 1});
  _blackCam = copy("Black Background Camera", {0, 0, 0, 1});
  std::ignore = engine::files::CreateFolder(DicPath());
}

// Here _isDone means that no model is in progress. Models have to be queued before the first
// routine starts: an empty list finishes the run at once, and _finished is not reset for models
// added later.
void AutoRenderIcons::Update() {
  if (engine::Time::Frame() > 2 && _isDone && _mainCam && !_finished) {
    _isDone = false;
    StartRoutine(RenderRoutine());
  }
}

engine::Image AutoRenderIcons::RenderWith(engine::Camera& camera, int width, int height) {
  engine::RenderTexture picture(width, height);
  camera.Draw(picture);
  return picture.ReadPixels();
}

engine::Routine AutoRenderIcons::RenderRoutine() {
  if (_currentModelIndex >= std::ssize(_models)) {
    engine::LogInfo("Auto Render Icons Finish.");
    _finished = true;
    co_return;
  }
  const std::string& reference = _models[_currentModelIndex];
  // "ball:Ball" gives the bundle "ball" and the name "Ball". Without a colon, npos + 1 wraps to 0
  // and both parts are the whole string.
  const std::size_t colon = reference.find(':');
  const std::string name = reference.substr(colon + 1);
  const auto model = AssetBundleLoader::LoadAsset<engine::Template>(reference.substr(0, colon), name);
  if (!model) {
    engine::LogError("There is no model {0} to render", reference);
    // Leaving here keeps _isDone false, so the run stops at this model and IsDone stays false.
    co_return;
  }
  // Under an inactive node the model's own components never start: only its looks are wanted.
  engine::Node& curtain = engine::Node::Create("Curtain", &GetNode());
  curtain.SetActive(false);
  engine::Node& copy = engine::Instantiate(*model, &curtain);
  // Inactive components are included because the curtain is switched off. They are destroyed
  // immediately so that they are gone when it is switched on below, and the normalizer is added
  // only after this loop, which would otherwise remove it too.
  for (const auto& component : copy.GetAllInChildren<engine::Component>(engine::Inactive::Include)) {
    if (!component.As<engine::Renderer>()) engine::DestroyImmediate(component);
  }
  curtain.SetActive(true);
  auto& normalize = copy.Add<ModelSizeNormalize>();
  normalize.IgnorePosition = _ignorePosition;
  normalize.IgnoreScale = _ignoreScale;
  if (!normalize.NormalizeSize()) co_return;  // The copy stays, as the model that stopped the run.
  co_await engine::NextFrame();

  const int width = engine::Screen::PixelWidth();
  const int height = engine::Screen::PixelHeight();
  // Both pictures are taken without waiting a frame between them, since the alpha is worked out
  // from the difference of matching pixels.
  const engine::Image black = RenderWith(*_blackCam, width, height);
  const engine::Image white = RenderWith(*_whiteCam, width, height);
  const engine::Image rendered = CalculateOutputTexture(white, black);
  co_await engine::NextFrame();
  const engine::Image* mask = _mask ? &*_mask : nullptr;
  const engine::Image output = _baseTexture ? Compose(rendered, *_baseTexture, mask) : rendered;

  const std::string path = DicPath() + "/" + name + ".png";
  // A failed write is only logged; the run goes on and Written counts this model as well.
  if (const auto written = engine::files::Write(path, engine::EncodePng(output)); !written) {
    engine::LogError("{0}", written.Message());
  }
  co_await engine::NextFrame();
  // Removing the curtain takes the copy with it. Only then is the next model released, so that
  // Update does not start it beside this one.
  engine::Destroy(curtain);
  _isDone = true;
  ++_currentModelIndex;
}

}  // namespace game::devtools
