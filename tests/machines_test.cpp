#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "support/code_text.h"

// A machine runs `InitX`, `ExecX` and `FinX` for its state X, and `…Common` for all; `FSM_BIND_STATES` finds the
// optional ones by name, so a hook whose name is no state would compile and never run. The sources hold each one to
// its machine's states.
namespace {

const std::string kRoot = engine::files::ProgramFolder() + "/../../../";

/// The methods that a class body declares at its own level, not the calls inside their bodies.
std::vector<std::string> HookNames(std::string_view body) {
  static const std::regex hook(R"(\b(Init|Exec|Fin)[A-Z]\w*(?=\s*\(\s*\)))");
  std::vector<std::string> names;
  int depth = 0;
  size_t counted = 0;
  for (auto found = std::cregex_iterator(body.data(), body.data() + body.size(), hook); found != std::cregex_iterator();
       ++found) {
    for (; counted < static_cast<size_t>(found->position()); ++counted)
      depth += (body[counted] == '{') - (body[counted] == '}');
    if (depth == 0) names.push_back(found->str());
  }
  return names;
}

/// One line for each hook in the sources that names no state of its machine; `sources` maps paths to texts. `checked`
/// counts the hooks.
std::vector<std::string> StrayHooks(const std::map<std::string, std::string>& sources, int* checked = nullptr) {
  static const std::regex enumerator(R"((?:^|,)\s*(\w+))");
  static const std::regex base(R"(\bFSM<\s*(\w+)\s*>|\b(\w+)\b)");
  std::map<std::string, std::set<std::string>> states;  // by enumeration
  std::map<std::string, std::string> machines;          // class to its enumeration
  struct Derived {                                      // a class with bases, which may be a machine
    std::string path, name, bases;
    size_t open;  ///< Where its body begins in the code of its file.
  };
  std::vector<Derived> classes;
  std::map<std::string, std::string> codes;  // by path
  for (const auto& [path, text] : sources) {
    const std::string& code = codes[path] = support::CodeOnly(text);
    for (const support::Definition& definition : support::Definitions(code)) {
      if (definition.kind == "enum") {
        const std::string list(support::Body(code, definition.open));
        std::set<std::string>& names = states[definition.name];
        for (auto name = std::sregex_iterator(list.begin(), list.end(), enumerator); name != std::sregex_iterator();
             ++name) {
          names.insert((*name)[1]);
        }
      } else if (definition.kind != "namespace" && !definition.bases.empty()) {
        classes.push_back({path, definition.name, definition.bases, definition.open});
      }
    }
  }
  // A class takes the states of the machine that it is, or that one of its bases is.
  const auto enumerationOf = [&](const Derived& type) -> std::string {
    for (auto found = std::sregex_iterator(type.bases.begin(), type.bases.end(), base); found != std::sregex_iterator();
         ++found) {
      if ((*found)[1].matched) return (*found)[1];
      if (const auto machine = machines.find((*found)[2]); machine != machines.end()) return machine->second;
    }
    return {};
  };
  for (size_t known = SIZE_MAX; known != machines.size();) {
    known = machines.size();
    for (const Derived& type : classes) {
      if (const std::string enumeration = enumerationOf(type); !enumeration.empty()) machines[type.name] = enumeration;
    }
  }
  std::vector<std::string> problems;
  for (const Derived& type : classes) {
    const auto own = machines.find(type.name);
    if (own == machines.end()) continue;
    const std::set<std::string>& known = states[own->second];
    for (const std::string& hook : HookNames(support::Body(codes[type.path], type.open))) {
      if (checked) ++*checked;
      const std::string state = hook.substr(hook.starts_with("Fin") ? 3 : 4);
      if (state != "Common" && !known.contains(state)) {
        problems.push_back(type.path + ": " + type.name + "::" + hook + " names no state of " + own->second);
      }
    }
  }
  return problems;
}

std::map<std::string, std::string> Sources(const std::string& tree) {
  std::map<std::string, std::string> sources;
  for (const std::string& path : engine::files::List(kRoot + tree)) {
    if (path.ends_with(".cpp") || path.ends_with(".h"))
      sources[tree + path] = *engine::files::ReadText(kRoot + tree + path);
  }
  return sources;
}

TEST(Machines, EveryHookNamesOneOfItsMachinesStates) {
  const std::map<std::string, std::string> sources = Sources("src/");
  ASSERT_GT(sources.size(), 500u);
  int checked = 0;
  for (const std::string& problem : StrayHooks(sources, &checked)) ADD_FAILURE() << problem;
  EXPECT_GT(checked, 100);
}

TEST(Machines, FindAHookThatNamesNoState) {
  const std::string states = "enum class MealStates { Loading, Meal = 1, Finish };\n";
  const std::map<std::string, std::vector<std::string>> cases = {
      {"class MealFSM final : public FSM<MealStates> {\n void InitMael();\n void ExecMeal() {}\n};",
       {"meal.h: MealFSM::InitMael names no state of MealStates"}},
      {"struct MealFSM : FSM<MealStates> { void FinMeal() { InitMeal(); } void ExecFinnish() {} };",
       {"meal.h: MealFSM::ExecFinnish names no state of MealStates"}},
      // A machine's own kind inherits its states, and a hook there runs for none of them either.
      {"class Base : public FSM<MealStates> {};\nclass Kind final : public Base { void InitMeals(); };",
       {"meal.h: Kind::InitMeals names no state of MealStates"}},
      // Comments, calls in bodies, and other classes' methods are not hooks.
      {"class MealFSM : public FSM<MealStates> {\n  // InitMael() was here\n  void ExecLoading() { _x.InitX(); }\n"
       "  void InitCommon();\n  void Finalize();\n};\nclass Other { void InitMael(); };",
       {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(StrayHooks({{"meal.h", states + text}}), expected) << text;
}

}  // namespace
