/*
 * Plans one job for each authored JSON file under assets. Templates and scenes are flattened while
 * the plan is made, and the other kinds are read and written when their job runs. The path gives
 * both the bundle and the name of the output.
 */
#include "bake/pipeline/plan.h"
#include "bake/templates/flatten.h"
#include "engine/platform/files.h"

namespace bake {
namespace {

std::string FileNameOf(const std::string& path) { return std::string(engine::files::NameOf(path)); }

}  // namespace

BAKE_RECIPE(Templates) {
  for (const char* suffix : {".template.json", ".scene.json"}) {
    for (const std::string& path : plan.Source().List("assets", suffix)) {
      // Flattening is quick, and only its result tells which other files matter.
      engine::Json flat;
      try {
        flat = FlattenTemplate(plan.Source().ReadJson(path), BundleOf(path), plan.Source());
      } catch (const Refusal& refusal) {
        Refuse("{0}: {1}", path, refusal.what());
      }
      // The flat text is the key, so a change in a template that this one uses changes the key
      // although the file at `path` stays as it was.
      plan.Add(path, [=](JobContext& job) { job.WriteJson(BundleOf(path), FileNameOf(path), flat); }).Key(flat.Dump());
    }
  }
}

BAKE_RECIPE(PlainFiles) {
  for (const char* suffix : {".data.json", ".animator.json", ".material.json"}) {
    for (const std::string& path : plan.Source().List("assets", suffix)) {
      const auto copy = [path](JobContext& job) {
        job.WriteJson(BundleOf(path), FileNameOf(path), job.Source().ReadJson(path));
      };
      plan.Add(path, copy).Reads({path});
    }
  }
}

}  // namespace bake
