/*
 * Photographs assets from baked bundles and lays the pictures out in one PNG. Names from the
 * options are expanded into subjects, and PlanSittings crosses these with the states, yaws and
 * lights. WriteContactSheet then works through the sittings in that order, pasting from left to
 * right and top to bottom, and prints where each one starts, since the sheet itself carries no
 * labels.
 */
#include "view/contact_sheet.h"

#include <cstdio>

#include "bake/pipeline/refusal.h"
#include "engine/assets/asset_bundle.h"
#include "engine/platform/files.h"
#include "engine/render/graphics_context.h"
#include "view/screen_sitting.h"
#include "view/sitting.h"

namespace view {
namespace {

using namespace engine;
using bake::OrRefuse;
using Bundles = std::vector<std::shared_ptr<AssetBundle>>;

Bundles OpenBundles(const std::string& folder) {
  Bundles bundles;
  for (const std::string& name : files::List(folder)) {
    bundles.push_back(OrRefuse(AssetBundle::Open(OrRefuse(files::Read(folder + "/" + name), name)), name));
  }
  if (bundles.empty()) bake::Refuse("{0} holds no bundles; bake the content first", folder);
  return bundles;
}

/// A name without a colon stands for the scenes and templates of a bundle, or failing those its models. It may end
/// in "*" to take in every bundle that begins so.
std::vector<std::string> SubjectsNamed(const std::string& name, const Bundles& bundles) {
  if (name.find(':') != name.npos) return {name};
  std::vector<std::string> subjects;
  for (const auto& bundle : bundles) {
    // "rock*" takes in the bundles "rock" and "rock_large", while "rock" takes only the first.
    const bool matches =
        name.ends_with('*') ? bundle->Name().starts_with(name.substr(0, name.size() - 1)) : bundle->Name() == name;
    if (!matches) continue;
    // The first suffix that finds anything ends the search: a bundle with two scenes and five
    // models gives the two scenes.
    for (const char* suffix : {".scene.json", ".template.json", ".glb"}) {
      const std::vector<std::string> assets = bundle->AssetNames(suffix);
      for (const std::string& asset : assets) subjects.push_back(bundle->Name() + ":" + asset);
      if (!assets.empty()) break;
    }
  }
  if (subjects.empty()) bake::Refuse("{0} names nothing to look at", name);
  return subjects;
}

std::vector<Sitting> PlanSittings(const Options& options, const Bundles& bundles) {
  std::vector<std::optional<Daylight>> lights(options.lights.begin(), options.lights.end());
  // An empty list gets one blank entry, or its loop below would not run and nothing would be
  // planned. For a light that entry is nullopt, which means none was asked for.
  lights.resize(std::max<size_t>(lights.size(), 1));
  std::vector<std::string> states = options.states;
  states.resize(std::max<size_t>(states.size(), 1));

  std::vector<Sitting> sittings;
  for (const std::string& name : options.subjects) {
    for (const std::string& subject : SubjectsNamed(name, bundles)) {
      for (const std::string& state : states) {
        for (const float yaw : options.yaws) {
          // Light changes fastest, then yaw, so pictures that differ only in light lie side by
          // side.
          for (const auto& light : lights) sittings.push_back({subject, state, yaw, light});
        }
      }
    }
  }
  return sittings;
}

int ColumnsFor(int pictures, const Options& options) {
  if (options.columns > 0) return options.columns;
  if (options.frames > 1) return options.frames;
  constexpr int kWidestSheet = 1800;
  // Cells 500 wide give 3 columns. Cells wider than 1800 would give 0, which is raised to 1, and
  // there are no more columns than pictures.
  return std::clamp(kWidestSheet / options.shot.size.x, 1, pictures);
}

}  // namespace

void WriteContactSheet(const Options& options) {
  OrRefuse(OpenGraphics(), "view");
  const Bundles bundles = OpenBundles(options.bundles);
  if (options.screen) PrepareInterface(bundles, options);
  const std::vector<Sitting> sittings = PlanSittings(options, bundles);
  const int pictures = std::ssize(sittings) * options.frames;
  const int columns = ColumnsFor(pictures, options);
  const Int2 cell = options.shot.size;

  // Rows are rounded up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows, and the two cells left
  // over keep the background.
  Image sheet(columns * cell.x, (pictures + columns - 1) / columns * cell.y, Pixel::From(options.shot.background));
  int place = 0;
  for (const Sitting& sitting : sittings) {
    // Printed once for each sitting, at its first picture, and counted from 1: place 4 in 3
    // columns is row 2, column 2.
    std::printf("row %d, column %d: %s %s\n", place / columns + 1, place % columns + 1, sitting.subject.c_str(),
                sitting.state.c_str());
    for (const Image& picture :
         options.screen ? std::vector{PhotographScreen(sitting.subject, options)} : Photograph(sitting, options)) {
      sheet.Paste(picture, place % columns * cell.x, place / columns * cell.y);
      ++place;
    }
  }
  OrRefuse(files::Write(options.output, EncodePng(sheet)), "the picture");
}

}  // namespace view
