/*
 * Draws a picture of a trick for each row of a table of poses. The job checks the numbers of a
 * row, then stages the model, sets the animator's float if the row has one, jumps to the given
 * moment of the state and renders the result. A bad row is refused with its place in the table.
 */
#include "bake/icons/studio.h"
#include "bake/pipeline/content.h"
#include "bake/pipeline/plan.h"
#include "bake/tables/csv.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"

namespace bake {
namespace {

constexpr char kBundle[] = "trick_icons";
constexpr char kPoses[] = "assets/care/voice_recognition/trick_poses.csv";
constexpr char kModel[] = "dog/dog_shiba:Dog_Shiba";

/// The puppy partway through the trick, whole and as large as its tile allows, seen from the side that shows the
/// trick best.
engine::Image TrickIcon(const std::string& state, float time, const std::string& parameters, float yaw,
                        const std::string& where) {
  engine::Node& pet = StageSubject(kModel);
  const engine::Ref<engine::Animator> animator = pet.GetInChildren<engine::Animator>();
  if (!animator) Refuse("{0}: {1} has no animator", where, kModel);
  // An empty cell leaves the floats alone. "Speed=0.5" splits at the first "=" into the name Speed
  // and the value 0.5, while "Speed" and "Speed=fast" are both refused.
  if (!parameters.empty()) {
    const std::size_t equals = parameters.find('=');
    // The case without "=" needs its own branch: npos + 1 wraps to 0, so a bare "12" would
    // otherwise parse as a value without a name.
    const std::optional<double> value =
        equals == std::string::npos ? std::nullopt : engine::ParseNumber(parameters.substr(equals + 1));
    if (!value) Refuse("{0}: Parameters is a float's name, \"=\" and its value", where);
    animator->Evaluate(0);
    animator->SetFloat(parameters.substr(0, equals), static_cast<float>(*value));
  }
  // `time` is a share of the state, so 0.5 stands for its middle. The step of 0 that follows
  // evaluates the pose without moving past that moment.
  animator->Play(state, 0, time);
  animator->Evaluate(0);
  // A misspelt state is caught here, after the evaluation, since nothing looks at what `Play` did.
  // Without this the icon would show some other pose.
  if (!animator->IsInState(state)) Refuse("{0}: the pet has no state {1}", where, state);
  return RenderIcon(pet, {.size = {256, 256}, .yaw = yaw, .pitch = 10, .cover = 0.9f});
}

void WriteTrickIcons(JobContext& job) {
  const Content content(job.Inputs());  // Where the staged pet finds its model, clips and shaders.
  const CsvTable poses = CsvTable::Read(job.Source(), kPoses);
  for (const CsvTable::Row& row : poses.Rows()) {
    const std::optional<double> time = engine::ParseNumber(poses.Cell(row, "Time"));
    // Both ends are allowed. The empty value must be tested first, because the comparisons read
    // through the optional.
    if (!time || *time < 0 || *time > 1) Refuse("{0}: Time is a share of the state, from 0 to 1", poses.Where(row));
    const std::optional<double> yaw = engine::ParseNumber(poses.Cell(row, "Yaw"));
    if (!yaw || *yaw < -180 || *yaw > 180) Refuse("{0}: Yaw is in degrees, from -180 to 180", poses.Where(row));
    job.WritePicture(kBundle, "trick_" + poses.Cell(row, "Training"),
                     TrickIcon(poses.Cell(row, "State"), static_cast<float>(*time), poses.Cell(row, "Parameters"),
                               static_cast<float>(*yaw), poses.Where(row)));
  }
}

}  // namespace

BAKE_RECIPE(TrickIcons) {
  // One job draws every icon, so a change to one row draws them all again. The jobs named below
  // belong to the breed in `kModel`, and have to change along with it.
  plan.Add("trick icons", WriteTrickIcons)
      .Reads({kPoses, "tools/bake/pet_assets/trick_icon_recipe.cpp", "tools/bake/icons"})
      .After("pet/shiba")
      .After("pet template/shiba")
      .After("clips of shiba")
      .After("assets/pets/motion/pet_motion/Pet.animator.json")
      .After("assets/pets/pet_shaders/*")
      .OnMainThread();
}

}  // namespace bake
