#include <cstdio>
#include <cstdlib>

#include "bake/pipeline/runner.h"
#include "engine/platform/files.h"

int main(int, char** argv) try {
  const bake::Sources sources(argv[2]);
  bake::Plan plan(sources);
  for (const bake::Recipe recipe : bake::Recipes()) recipe(plan);
  const char* cache = std::getenv("TRELLOWIN_BAKE_CACHE");
  const bake::Product product = bake::Runner(plan, cache ? cache : std::string(argv[4]) + "/bake_cache").Run(3);
  for (const auto& [bundle, files] : product.Bundles()) {
    for (const auto& [name, file] : files)
      *engine::files::Write(std::string(argv[4]) + "/loose/" + bundle + "/" + name, *file);
  }
} catch (const bake::Refusal& refusal) {
  std::fprintf(stderr, "%s\n", refusal.what());
  return 1;
}
