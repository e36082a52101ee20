/*
 * Turns the command line into one view::Options and hands it to view::WriteContactSheet, which
 * makes the PNG. Defaults are set first, then three helpers bind the options to that same object,
 * so parsing overwrites the defaults in place. Values that depend on other options stay at zero
 * during parsing and are settled afterwards. A bake::Refusal ends the run with its message on
 * stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "bake/pipeline/refusal.h"
#include "built/built.h"
#include "engine/render/quality_settings.h"
#include "view/contact_sheet.h"

namespace {

using Triple = std::array<float, 3>;

engine::Vec3 ToVector(const Triple& numbers) { return {numbers[0], numbers[1], numbers[2]}; }

// The lambdas run during parsing, after this function has returned, and write through to the
// caller's object, which must therefore outlive the parse.
void AddCameraOptions(CLI::App& command, view::Options& options) {
  bake::Shot& shot = options.shot;
  // The delimiter splits 540x960 into 540 and 960, and the range check applies to each. As 0 is
  // out of range, main can read a width of 0 as no size given.
  const auto setSize = [&](std::pair<int, int> size) { shot.size = {size.first, size.second}; };
  command.add_option_function<std::pair<int, int>>("--size", setSize, "Of one picture: 540x960")
      ->delimiter('x')
      ->check(CLI::Range(1, 4096));
  // Given values replace the default of 30 instead of joining it: --yaw 0,90 leaves just 0 and 90.
  command.add_option("--yaw", options.yaws, "A picture for each: 0 from the front, 90 from +x")->delimiter(',');
  command.add_option("--pitch", shot.pitch, "Degrees that the camera looks down");
  command.add_option("--fov", shot.fieldOfView, "Vertical field of view");
  command.add_option("--fill", shot.fill, "The part of the picture that the subject takes");
  command.add_option("--focus", shot.focus, "A node to close in on");
  command.add_option("--radius", shot.focusRadius, "How much around that node shows, in metres");
  command.add_option("--camera", options.camera, "The subject's own camera; its main one is the default");
  // An eye also affects the choice of camera: ChooseCamera then passes over the main camera.
  const auto setEye = [&](const Triple& numbers) { shot.eye = ToVector(numbers); };
  const auto setAt = [&](const Triple& numbers) { shot.at = ToVector(numbers); };
  command.add_option_function<Triple>("--eye", setEye, "Where the camera stands: x,y,z")->delimiter(',');
  command.add_option_function<Triple>("--at", setAt, "What it looks at from there")->delimiter(',');
}

void AddStageOptions(CLI::App& command, view::Options& options) {
  std::map<std::string, engine::Daylight> daylights;
  // Turns the pairs of value and name round, since the transformer looks up by name. The
  // transformer keeps its own copy of the map.
  for (const auto& [value, name] : engine::Enumerators<engine::Daylight>()) {
    daylights.emplace(name, static_cast<engine::Daylight>(value));
  }
  command.add_option("--light", options.lights, "A picture for each time of day")
      ->delimiter(',')
      ->transform(CLI::CheckedTransformer(daylights));
  command.add_flag("--floor", options.floor, "Lays a floor chequered in decimetres");
  command.add_flag_callback(
      "--clear", [&] { options.shot.background = {}; }, "Leaves the background transparent");
  command.add_option("--supersampling", options.shot.supersampling, "1 is what the game draws")
      ->check(CLI::Range(1, 4));
  // Goes straight to the engine during parsing and is not kept in options, so the level is set
  // before any drawing.
  command.add_option_function<int>("--quality", engine::QualitySettings::SetLevel, "6, 7 or 8");
  command.add_option("--state", options.states, "A film strip for each animator State or Layer:State")->delimiter(',');
  command.add_option("--set", options.settings, "An animator parameter or material float: Name=1.5")->delimiter('=');
  // Refusing 0 keeps it free to mean that no count was given.
  command.add_option("--frames", options.frames, "Pictures in a film strip")->check(CLI::PositiveNumber);
  command.add_option("--seconds", options.seconds, "What a strip spans, or what passes before a single picture");
}

void AddScreenOptions(CLI::App& command, view::Options& options) {
  command.add_flag("--screen", options.screen, "The subjects are templates of the interface");
  command.add_option("--lang", options.language, "The language of their texts")->check(CLI::IsMember({"en", "jp"}));
  command.add_option("--show", options.shown, "Nodes to activate, by the end of their path")->delimiter(',');
  command.add_option("--hide", options.hidden, "Nodes to deactivate")->delimiter(',');
}

}  // namespace

int main(int argc, char** argv) {
  constexpr int kStripFrames = 8;
  view::Options options{.bundles = built::BundlesFolder(), .yaws = {30}};
  // The zero size is a marker that is replaced after parsing. No option changes the shadow.
  options.shot = {.size = {0, 0}, .pitch = 15, .fieldOfView = 30, .fill = 0.8f, .supersampling = 1, .shadow = true};
  options.shot.background = {0.82f, 0.87f, 0.86f, 1};

  CLI::App command("Draws baked templates, scenes and models side by side into a PNG.");
  command
      .add_option("subjects", options.subjects,
                  "bundle:Name, a bundle, or the start of bundle names and *. After a +, another that is worn, hangs "
                  "@Node or stands @x,y,z[,yaw]")
      ->required();
  command.add_option("-o,--output", options.output, "The PNG to write");
  command.add_option("--bundles", options.bundles, "The baker's folder of bundles");
  command.add_option("--columns", options.columns, "Pictures in a row");
  AddCameraOptions(command, options);
  AddStageOptions(command, options);
  AddScreenOptions(command, options);
  // On a bad command line or --help this macro prints and returns from main, so nothing below it
  // runs.
  CLI11_PARSE(command, argc, argv);

  // Must come before the sizes, which depend on it: with --state and no --frames this gives 8, and
  // the last size rule then picks 240 instead of 450.
  if (options.frames == 0) options.frames = options.states.empty() ? 1 : kStripFrames;
  if (options.shot.size.x == 0 && options.screen) options.shot.size = {540, 960};
  if (options.shot.size.x == 0) options.shot.size = engine::Int2(options.frames > 1 ? 240 : 450);
  try {
    view::WriteContactSheet(options);
  } catch (const bake::Refusal& refusal) {
    std::fprintf(stderr, "%s\n", refusal.what());
    return 1;
  }
}
