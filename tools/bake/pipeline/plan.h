#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "bake/pipeline/job.h"
#include "bake/pipeline/sources.h"

namespace bake {

/// All the jobs of one bake. Recipes add to it; it runs on every bake, so a recipe only lists work, and does it in
/// jobs.
class Plan {
 public:
  explicit Plan(const Sources& sources) : _sources(sources) {}

  const Sources& Source() const { return _sources; }

  /// `name` is unique, and is shown as progress and in refusals.
  Job& Add(std::string name, std::function<void(JobContext&)> run);

  const std::deque<Job>& Jobs() const { return _jobs; }

 private:
  const Sources& _sources;
  std::deque<Job> _jobs;
};

using Recipe = void (*)(Plan&);

/// Every recipe of the program, in the order of their names.
std::vector<Recipe> Recipes();
bool RegisterRecipe(const char* name, Recipe recipe);

}  // namespace bake

/// Defines a recipe, whose body adds jobs to `plan`.
#define BAKE_RECIPE(Name)                                                          \
  static void Name##Recipe(::bake::Plan& plan);                                    \
  static const bool k##Name##Recipe = ::bake::RegisterRecipe(#Name, Name##Recipe); \
  static void Name##Recipe(::bake::Plan& plan)
