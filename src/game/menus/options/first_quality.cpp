#include "game/menus/options/first_quality.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_context.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/foundation/flow/report.h"
#include "game/foundation/flow/until_or_seconds.h"
#include "game/menus/options/screen_settings.h"
#include "game/save/system/system_data.h"

namespace game {
namespace {

using engine::Node;
using engine::Ref;

/// Far below anything that a scene shows, so that no other camera sees the pet.
constexpr engine::Vec3 kOutOfSight{0, -1000, 0};
/// Frames drawn at each step, after one that compiles and uploads what the step needs.
constexpr int kTimedFrames = 5;
/// A first run does not wait longer for the pet's content, which the start-up has fetched already.
constexpr float kPatienceSeconds = 5;
/// Frames for the new pet to take its pose and its coat before it is drawn.
constexpr int kSettlingFrames = 2;

/// The second fastest, which a hitch of other work on the machine does not move, nor a single lucky frame.
double SecondFastest(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + 1);
  return values[1];
}

double SecondsToDraw(engine::Camera& camera, engine::RenderTexture& picture) {
  const auto start = std::chrono::steady_clock::now();
  camera.Draw(picture, engine::QualitySettings::ResolutionScale());
  engine::FinishDrawing();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Draws `pet` filling a picture of the screen's size, as the stroking close-up does, at each step from the lowest up,
/// for as long as a dearer step could still hold the frame. The frames in between are not the game's: it waits.
FirstQuality::Figures DrawAtEachStep(Node& pet) {
  const Ref<engine::SkinnedMeshRenderer> body = pet.GetInChildren<engine::SkinnedMeshRenderer>();
  engine::RenderTexture picture(engine::Screen::PixelWidth(), engine::Screen::PixelHeight());
  engine::Camera& camera = Node::Create("QualityProbeCamera").Add<engine::Camera>();
  camera.SetEnabled(false);  // Drawn here alone.
  camera.fieldOfView = 30;
  camera.GetNode().SetRotation(engine::Euler(15, 200, 0));
  if (body) camera.Frame(body->PosedPositions(), camera.Aspect(), 0.85f);

  FirstQuality::Figures figures{};
  const int usualLevel = engine::QualitySettings::Level();
  for (int step = 0; step < FirstQuality::kSteps; ++step) {
    engine::QualitySettings::SetLevel(ScreenSettings::StandardQuality() + step);
    SecondsToDraw(camera, picture);
    std::vector<double> frames;
    frames.reserve(kTimedFrames);
    for (int frame = 0; frame < kTimedFrames; ++frame) frames.push_back(SecondsToDraw(camera, picture));
    figures[step] = SecondFastest(frames);
    // High draws every edge four times over, which no machine that drops frames at Mid can afford.
    if (figures[step] > (step == 0 ? FirstQuality::kLaptopFrame : FirstQuality::kFrame)) break;
  }
  engine::QualitySettings::SetLevel(usualLevel);
  engine::DestroyImmediate(camera.GetNode());
  return figures;
}

/// Makes the pet out of sight, measures, and goes with it.
class QualityProbe final : public engine::Component {
 public:
  void Measure(const AnimalUtils::Loader::Param& pet, engine::Callback<void(FirstQuality::Figures)> onMeasured) {
    StartRoutine(MeasureRoutine(pet, std::move(onMeasured)));
  }

 private:
  engine::Routine MeasureRoutine(AnimalUtils::Loader::Param param,
                                 engine::Callback<void(FirstQuality::Figures)> onMeasured) {
    _loader->InstantiateAsync(param, Bind(&QualityProbe::OnMade));
    co_await UntilOrSeconds(kPatienceSeconds, [this] { return _made.HasCome(); });
    Ref<Node> pet = _pet;
    FirstQuality::Figures figures{};
    if (pet) {
      pet->SetPosition(kOutOfSight);
      co_await engine::Frames(kSettlingFrames);
      const auto start = std::chrono::steady_clock::now();
      if (pet) figures = DrawAtEachStep(*pet);
      engine::LogInfo("The quality probe held the game for {0:f2} s",
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      if (pet) engine::Destroy(pet);
    }
    onMeasured(figures);
    engine::Destroy(GetNode());
  }

  /// A load that comes after the probe has given up and gone is dropped with it.
  void OnMade(Ref<Node> node) {
    _pet = node;
    _made.Send();
  }

  std::shared_ptr<AnimalUtils::Loader> _loader = std::make_shared<AnimalUtils::Loader>();
  Ref<Node> _pet;
  Report _made;
};

ENGINE_COMPONENT(QualityProbe);

void TakeStep(int step, const FirstQuality::Figures& figures, double seconds) {
  SystemSaveDataAccessor& settings = SystemData::GetSystemSaveData();
  settings.data._qualityValue = ScreenSettings::StandardQuality() + step;
  settings.SetScreenSettings();
  SystemData::SaveAsync();
  engine::LogInfo(
      "The first quality step is {0}: a close-up took {1:f1}, {2:f1} and {3:f1} ms a frame at the "
      "three steps (0: not drawn); chosen in {4:f2} s",
      step, figures[0] * 1000, figures[1] * 1000, figures[2] * 1000, seconds);
}

}  // namespace

int FirstQuality::Choose(const Figures& figures) {
  if (figures[0] <= 0) return -1;
  for (const double frame : {kFrame, kLaptopFrame}) {
    for (int step = kSteps - 1; step >= 0; --step) {
      if (figures[step] > 0 && figures[step] <= frame) return step;
    }
  }
  return 0;
}

void FirstQuality::ChooseAsync(const AnimalUtils::Loader::Param& pet, engine::Action onChosen) {
  if (!measures || engine::files::Exists(SaveData::GetSystemDataFilePath())) return onChosen();

  const auto start = std::chrono::steady_clock::now();
  const auto take = [onChosen, start](Figures figures) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (const int step = Choose(figures); step >= 0) TakeStep(step, figures, seconds);
    onChosen();
  };
  if (measureInstead) return take(measureInstead());
  Node::Create("QualityProbe").Add<QualityProbe>().Measure(pet, engine::Unowned(take));
}

}  // namespace game
