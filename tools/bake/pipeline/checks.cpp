/*
 * Collects what is wrong with a product instead of stopping at the first fault. Checks enter a
 * registry while the program starts. `RunChecks` then loads the authored assets and runs each
 * check, and turns every refusal into a line of text.
 */
#include "bake/pipeline/checks.h"

#include <set>

namespace bake {
namespace {

// A static inside a function is built at its first use, so checks can register from other files in
// whatever order their initialisers run.
std::map<std::string, Check>& Registry() {
  static std::map<std::string, Check> checks;
  return checks;
}

class Findings {
 public:
  template <class Work>
  void Try(Work work) {
    try {
      work();
    } catch (const Refusal& refusal) {
      // The set sorts the messages and drops repeats, so a fault met by both a load and a check
      // gives one line. Exceptions of other types pass through and end the run.
      _refusals.insert(refusal.what());
    }
  }

  std::string Lines() const {
    std::string all;
    for (const std::string& refusal : _refusals) all += refusal + "\n";
    return all;
  }

 private:
  std::set<std::string> _refusals;
};

/// Pictures, models and sounds come from our own encoders, and load when something refers to them.
bool IsAuthored(const engine::AssetKind& kind) { return kind.suffix.ends_with(".json") || kind.suffix == ".shader"; }

}  // namespace

std::string RunChecks(const Product& product, const Sources& sources) {
  const Content content(product);
  Findings findings;
  for (const auto& bundle : content.Bundles()) {
    for (const engine::AssetKind* kind : engine::AssetKinds()) {
      if (!IsAuthored(*kind) || bundle->Name().starts_with('_')) continue;
      for (const std::string& name : bundle->AssetNames(kind->suffix)) {
        findings.Try([&] { content.Load(bundle->Name(), name, *kind); });
      }
    }
  }
  for (const auto& named : Registry()) findings.Try([&] { named.second(content, sources); });
  return findings.Lines();
}

bool RegisterCheck(const char* name, Check check) { return Registry().emplace(name, check).second; }

}  // namespace bake
