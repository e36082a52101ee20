/*
 * Gathers recipes while the program starts, and lets each add its named jobs to a plan.
 */
#include "bake/pipeline/plan.h"

#include <map>

#include "bake/pipeline/refusal.h"

namespace bake {
namespace {

std::map<std::string, Recipe>& Registry() {
  static std::map<std::string, Recipe> recipes;
  return recipes;
}

}  // namespace

Job& Plan::Add(std::string name, std::function<void(JobContext&)> run) {
  // Jobs refer to each other by name in `After`, so a name must stand for one job.
  if (std::ranges::count(_jobs, name, &Job::name) > 0) Refuse("Two jobs are named {0}", name);
  return _jobs.emplace_back(Job{.name = std::move(name), .run = std::move(run)});
}

std::vector<Recipe> Recipes() {
  std::vector<Recipe> recipes;
  // The map is sorted by name, so the recipes come in the same order however they were registered.
  for (const auto& [name, recipe] : Registry()) recipes.push_back(recipe);
  return recipes;
}

bool RegisterRecipe(const char* name, Recipe recipe) { return Registry().emplace(name, recipe).second; }

}  // namespace bake
