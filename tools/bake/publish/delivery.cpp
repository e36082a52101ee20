/*
 * Decides for every packed bundle whether it ships with the program or is downloaded, and on which
 * occasion. One pass over the bundles collects what packaging, the later rules and the first start
 * ask for, dependencies included. A second pass gives each bundle its place, where packaging wins
 * over the first start, and that over the later rules. A bundle that nothing names comes at the
 * first start.
 */
#include "bake/publish/delivery.h"

#include <fnmatch.h>

#include <algorithm>

#include "bake/pipeline/refusal.h"
#include "engine/core/enum_names.h"

namespace bake {
namespace {

using Category = game::AssetBundleDownloadTermCategory;
using Term = game::AssetBundleDownloadTermParam;
using Timing = game::AssetBundleDownloadTiming;

bool Matches(const std::vector<std::string>& patterns, const std::string& bundle) {
  // Without flags, fnmatch lets a star cross a slash, so "cat*" matches "cat/cat_toy_feather" too.
  // An empty list matches nothing.
  return std::ranges::any_of(
      patterns, [&](const std::string& pattern) { return fnmatch(pattern.c_str(), bundle.c_str(), 0) == 0; });
}

/// The bundles of one occasion share a key, so a bundle that is added later reaches those who have had the occasion.
Term TermOf(const DeliveryRules::Later& rule, const std::string& bundle) {
  if (rule.kind.empty()) return {Category::Always, "All", 0, rule.timing, bundle};
  return {Category::ParameterMatch, rule.kind, rule.id, rule.timing, bundle};
}

std::set<std::string> WithDependencies(const std::string& name, const PackedBundle& bundle) {
  // The dependencies are taken as the bundle lists them and are not followed further.
  std::set<std::string> all = bundle.dependencies;
  all.insert(name);
  return all;
}

}  // namespace

void DeliveryRules::Later::Declare(engine::Fields& fields) {
  fields.Required("timing", timing);
  fields("kind", kind);
  fields("id", id);
  fields("bundles", bundles);
  fields("dependenciesOf", dependenciesOf);
}

void DeliveryRules::Declare(engine::Fields& fields) {
  fields.Required("buildName", buildName);
  fields.Required("contentVersion", contentVersion);
  fields("remoteParameters", remoteParameters);
  fields("packaged", packaged);
  fields("later", later);
}

Term BootTerm(const std::string& bundle) { return TermOf({.timing = Timing::Boot}, bundle); }

Delivery PlanDelivery(const DeliveryRules& rules, const PackedBundles& bundles) {
  // The bundles that each rule names through the needs of others.
  std::map<const DeliveryRules::Later*, std::set<std::string>> needed;
  for (const DeliveryRules::Later& rule : rules.later) {
    if (rule.bundles.empty() && rule.dependenciesOf.empty())
      Refuse("assets/delivery.json: a rule of the timing {0} names no bundle", engine::EnumName(rule.timing));
    for (const auto& [name, bundle] : bundles) {
      if (Matches(rule.dependenciesOf, name))
        needed[&rule].insert(bundle.dependencies.begin(), bundle.dependencies.end());
    }
  }
  const auto names = [&](const DeliveryRules::Later& rule, const std::string& bundle) {
    return Matches(rule.bundles, bundle) || (needed.contains(&rule) && needed.at(&rule).contains(bundle));
  };

  Delivery delivery;
  std::set<std::string> atBoot;
  std::map<std::string, std::set<const DeliveryRules::Later*>> rulesByBundle;
  for (const auto& [name, bundle] : bundles) {
    bool isPlaced = Matches(rules.packaged, name);
    if (isPlaced) delivery.packaged.merge(WithDependencies(name, bundle));
    for (const DeliveryRules::Later& rule : rules.later) {
      if (!names(rule, name)) continue;
      isPlaced = true;
      // The bundle counts as placed, which keeps it out of the first start, but this rule gives it
      // no term.
      if (rule.timing == Timing::Never) continue;
      // Here `needed` is the name of one bundle and hides the map above. Dependencies take on the
      // rule too, so they come on the same occasion.
      for (const std::string& needed : WithDependencies(name, bundle)) rulesByBundle[needed].insert(&rule);
    }
    if (!isPlaced) atBoot.merge(WithDependencies(name, bundle));
  }

  for (const auto& [name, bundle] : bundles) {
    if (delivery.packaged.contains(name)) continue;
    // A bundle that the first start and two later rules all want gets the one boot term, not
    // three.
    if (atBoot.contains(name)) {
      delivery.terms.push_back(BootTerm(name));
      continue;
    }
    if (!rulesByBundle.contains(name)) Refuse("assets/delivery.json: nothing ever brings the bundle {0}", name);
    // Each rule gives a term of its own. The rules lie in one vector, so the set of pointers keeps
    // their order.
    for (const DeliveryRules::Later* rule : rulesByBundle[name]) delivery.terms.push_back(TermOf(*rule, name));
  }
  return delivery;
}

}  // namespace bake
