/*
 * Runs the whole bake, from the sources to the published output. Recipes fill a plan, a runner
 * carries it out, checks go over the product, and the bundles are packed and written. A stamp of
 * everything that went in lets a run with nothing new stop early, and refusals stop it before the
 * output is touched unless `keepGoing` is set.
 */
#include "bake/pipeline/bake.h"

#include <cstdio>
#include <filesystem>

#include "bake/desktop/desktop_files.h"
#include "bake/pipeline/checks.h"
#include "bake/pipeline/mirror.h"
#include "bake/pipeline/packing.h"
#include "bake/pipeline/runner.h"
#include "bake/publish/publish.h"
#include "engine/platform/files.h"

namespace bake {
namespace {

namespace files = engine::files;

/// A new program may hold new components and checks, which the same content must pass again.
std::string ProgramStamp() {
  // On Linux this path leads to the running program, so building it again changes the stamp even
  // when no asset has changed.
  return std::to_string(std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count());
}

/// Every bundle side by side, for tools that look at content without starting the game.
void WriteBundles(const PackedBundles& bundles, const std::string& folder) {
  Mirror mirror(folder);
  for (const auto& [name, bundle] : bundles) mirror.Put(name, bundle.archive);
  // This must come after the last `Put`, or it would delete bundles that were still to be put.
  mirror.RemoveTheRest();
}

}  // namespace

void Bake(const Options& options) {
  const Sources sources(options.source);
  Plan plan(sources);
  for (const Recipe recipe : Recipes()) recipe(plan);

  const std::string cache = options.cache.empty() ? options.output + "/bake_cache" : options.cache;
  Runner runner(plan, cache);
  const std::string stampPath = options.output + "/bake.stamp";
  const std::string stamp = runner.Digest() + sources.Digest("assets") + ProgramStamp();
  if (const auto last = files::ReadText(stampPath); last && *last == stamp) return;

  const Product product = runner.Run(options.threads);
  std::string refusals = runner.Refusals();
  // After a failed job the product has gaps, and checks would mostly report those, so they run
  // only if nothing failed or `keepGoing` asks for it.
  if (refusals.empty() || options.keepGoing) refusals += RunChecks(product, sources);
  if (!refusals.empty() && !options.keepGoing) throw Refusal(refusals);
  const PackedBundles bundles = Pack(product, cache);

  // The old stamp goes before the first write and the new one comes after the last. A run that
  // breaks off in between leaves no stamp, so the next does not take a half-written output for a
  // finished one.
  OrRefuse(files::Remove(stampPath), "the stamp");
  WriteBundles(bundles, options.output + "/bundles");
  WriteDesktopFiles(product, options.output + "/desktop");
  Publish(sources.ReadRecord<DeliveryRules>("assets/delivery.json"), bundles, options.output);
  // With `keepGoing` the output is written by now, but throwing before the stamp is written makes
  // the next run try again.
  if (!refusals.empty()) throw Refusal(refusals);
  OrRefuse(files::Write(stampPath, engine::AsBytes(stamp)), "the stamp");
  std::printf("Baked %zu bundles\n", bundles.size());
}

}  // namespace bake
