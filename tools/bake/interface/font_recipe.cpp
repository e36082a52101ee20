#include "bake/pipeline/plan.h"
#include "engine/platform/files.h"
#include "engine/ui/text/font.h"

namespace bake {
namespace {

/// The source names the system's font files; the bundle gets copies, so that the game needs none installed.
void BakeFont(JobContext& job, const std::string& path) {
  engine::Json font = job.Source().ReadJson(path);
  for (engine::Json& face : font.Edit("faces").EditItems()) {
    const std::string file = face["file"].AsString();
    const std::string name(engine::files::NameOf(file));
    job.Write(BundleOf(path), name, job.Source().Read(file));
    face.Set("file", name);
  }
  job.WriteJson(BundleOf(path), std::string(engine::files::NameOf(path)), font);
}

}  // namespace

BAKE_RECIPE(Fonts) {
  for (const std::string& path : plan.Source().List("assets", engine::Font::kSuffix)) {
    Job& job = plan.Add(path, [path](JobContext& context) { BakeFont(context, path); });
    job.Reads({path, "tools/bake/interface"});
    const engine::Json font = plan.Source().ReadJson(path);
    for (const engine::Json& face : font["faces"].Items()) job.Reads({face["file"].AsString()});
  }
}

}  // namespace bake
