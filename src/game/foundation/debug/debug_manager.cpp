/*
 * Turns changes of the media volume into developer commands. A routine polls the volume once a
 * frame and passes a change on as an up or down press; four presses make a group, which is
 * compared with patterns parsed at compile time, and a match runs the actions registered for its
 * kind. Built-in actions wait in a static list until `Start` copies them into the instance's own
 * list, where other code adds its actions as well.
 */
#include "game/foundation/debug/debug_manager.h"

#include <optional>
#include <string_view>

#include "build_settings.h"
#include "engine/platform/media_volume.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

// Counts the kinds from the last enumerator, so `toMaterialColorUI` has to stay last.
constexpr int kKinds = static_cast<int>(debugType::toMaterialColorUI) + 1;
using Patterns = std::array<DebugManager::debugCommand, kKinds>;

/// Groups of four presses, U for up and D for down, one group for each kind in order, all different.
constexpr std::optional<Patterns> ParsePatterns(std::string_view text) {
  Patterns patterns{};
  for (int kind = 0; kind < kKinds; ++kind) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    if (text.size() < 4) return std::nullopt;
    patterns[kind].type = static_cast<debugType>(kind);
    for (int press = 0; press < 4; ++press) {
      if (text[press] != 'U' && text[press] != 'D') return std::nullopt;
      // The group UDDU becomes true, false, false, true.
      patterns[kind].command[press] = text[press] == 'U';
    }
    text.remove_prefix(4);
    for (int earlier = 0; earlier < kind; ++earlier) {
      // Two kinds with one pattern would leave the later one out of reach, as matching stops at
      // the first hit.
      if (patterns[earlier].command == patterns[kind].command) return std::nullopt;
    }
  }
  while (text.starts_with(' ')) text.remove_prefix(1);
  return text.empty() ? std::optional(patterns) : std::nullopt;
}

constexpr std::optional<Patterns> kPatterns = ParsePatterns(build_settings::kDeveloperPatterns);
static_assert(kPatterns, "TRELLOWIN_DEVELOPER_PATTERNS needs six different groups of four U or D");

}  // namespace

ENGINE_COMPONENT(DebugManager);

engine::Ref<DebugManager> DebugManager::Instance() {
  if (!instance) instance = engine::Scenes::FindComponent<DebugManager>();
  return instance;
}

void DebugManager::Init() {
  engine::Node& node = engine::Node::Create("DebugManager");
  node.KeepAcrossScenes();
  node.Add<DebugManager>();
}

void DebugManager::OnCreate() {
  instance = this;
  _debugCommandList.assign(kPatterns->begin(), kPatterns->end());
}

void DebugManager::Start() {
  const auto addBuiltIn = [this](debugType type) {
    for (const struct debugAction& action : builtInActions) {
      // Copies rather than moves, since the static list also serves controllers that start later.
      if (action._type == type) addDebugEvent(action);
    }
  };
  addBuiltIn(debugType::toDebugScene);
  addBuiltIn(debugType::toFilterDebug);
  addDebugEvent({[] {
                   for (const auto& canvas : engine::Scenes::FindComponents<engine::Canvas>()) {
                     // A canvas already hidden by a parent is skipped and keeps its own active
                     // flag.
                     if (canvas && canvas->GetNode().IsActiveInHierarchy()) canvas->GetNode().SetActive(false);
                   }
                 },
                 debugType::toDeleteUI});
  addBuiltIn(debugType::toMaterialColorUI);
  OnEnable();
}

void DebugManager::AddBuiltInAction(debugType type, engine::Action action) {
  builtInActions.push_back({std::move(action), type});
}

void DebugManager::OnEnable() {
  // `Start` calls this too, so a running routine is kept; a second one would advance the same
  // counters.
  if (_updateAction.IsRunning()) return;
  _updateAction = updateAction();
  StartRoutine(_updateAction);
}

void DebugManager::OnDisable() {
  _updateAction.Stop();
  _updateAction = {};
}

void DebugManager::addDebugEvent(struct debugAction action) { debugActions.push_back(std::move(action)); }

void DebugManager::subDebugEvent(debugType type) {
  std::erase_if(debugActions, [type](const struct debugAction& action) { return action._type == type; });
}

void DebugManager::addModeChange(bool up) {
  if (modeChangeCommand.empty()) modeChangeCommand.resize(modeChangeCounte);
  modeChangeCommand[modeChangeCounter++] = up;
  if (modeChangeCounter < modeChangeCounte) return;
  // Reset before the actions run, so the next press opens a new group whether or not this one
  // matched.
  modeChangeCounter = 0;

  for (const debugCommand& pattern : _debugCommandList) {
    if (!std::ranges::equal(pattern.command, modeChangeCommand)) continue;
    std::erase_if(debugActions, [](const struct debugAction& action) { return !action._action; });
    // An action may change the list, or end this controller with its scene.
    for (const struct debugAction& action : std::vector(debugActions)) {
      if (action._type == pattern.type) action._action();
    }
    return;
  }
}

float DebugManager::GetVolume() { return static_cast<float>(engine::MediaVolume::Step()); }

engine::Routine DebugManager::updateAction() {
  const float resetTime = modeResetTime;
  float timer = 0;
  for (;; co_await engine::NextFrame()) {
    timer += engine::Time::Delta();
    // Checked before the volume, so a press found in the frame of the timeout opens a new group.
    if (timer > resetTime) {
      timer = 0;
      modeChangeCounter = 0;
    }
    // Compares this frame's reading with the last one; a press that leaves the step unchanged, as
    // at the end of the range, does not count.
    oldVolume = std::exchange(nowVolume, GetVolume());
    if (nowVolume != oldVolume) {
      // The limit runs from press to press, not over the whole group.
      timer = 0;
      addModeChange(oldVolume < nowVolume);
    }
  }
}

}  // namespace game
