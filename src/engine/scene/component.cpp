/*
 * Turns changes in a component's enabled flag, its node's activity and its dying into hook calls.
 * They all go through Refresh, which compares the state that should hold with the recorded one and
 * calls just the hooks that are due.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A static inside a function is built on first use, which registration needs because it runs from
// static initialisers in other source files. The keys are views, so a registered name must outlive
// the map, as a literal does.
std::map<std::string_view, ComponentFactory>& Registry() {
  static std::map<std::string_view, ComponentFactory> factories;
  return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::StartRoutine(Routine routine) {
  if (_dying || !_node->IsActiveInHierarchy()) return;
  _hasRoutines = true;
  World::Get().Routines().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
  if (std::exchange(_hasRoutines, false)) World::Get().Routines().StopAll(*this);
}

// Each hook may deactivate, disable or destroy the component, so every step asks again.
void Component::Refresh() {
  const auto isLive = [this] { return !_dying && _node->IsActiveInHierarchy(); };
  if (!isLive()) StopAllRoutines();
  // The flag is set before the hook runs, so a Refresh from inside OnCreate does not call it a
  // second time.
  if (isLive() && !std::exchange(_created, true)) OnCreate();

  const bool awake = _enabled && isLive();
  // Recorded before OnEnable or OnDisable runs, so a nested Refresh compares with the new state.
  if (awake == std::exchange(_awake, awake)) return;
  if (!awake) return OnDisable();
  if (!_started) World::Get().QueueStart(*this);
  OnEnable();
}

void Component::Retire() {
  if (std::exchange(_dying, true)) return;
  // With _dying set, this stops the routines and calls OnDisable if the component was awake, so
  // that OnDestroy comes last.
  Refresh();
  if (_created) OnDestroy();
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
  if (!Registry().emplace(name, factory).second) Fatal("Two components are registered as {0}", name);
  return true;
}

ComponentFactory FindComponentFactory(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

}  // namespace engine
