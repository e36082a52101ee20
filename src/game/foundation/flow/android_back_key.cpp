/*
 * Keeps one list of back-key handlers for all screens and, on a press, calls them in the order
 * they were added.
 */
#include "game/foundation/flow/android_back_key.h"

#include "engine/platform/input.h"
#include "engine/scene/node.h"

namespace game {
namespace {

std::vector<engine::Action> handlers;

}  // namespace

void AndroidBackKey::Init() {
  engine::Node& node = engine::Node::Create("AndroidBackKey");
  node.KeepAcrossScenes();
  node.Add<AndroidBackKey>();
}

void AndroidBackKey::Add(const engine::Action& handler) {
  Remove(handler);
  handlers.push_back(handler);
}

void AndroidBackKey::Remove(const engine::Action& handler) {
  // Also drops the handlers whose owners are gone.
  std::erase_if(handlers, [&](const engine::Action& listed) { return !listed || listed == handler; });
}

void AndroidBackKey::Update() {
  if (!engine::Input::BackPressed()) return;
  // Runs over a copy, since handlers add and remove entries as they run.
  for (const engine::Action& handler : std::vector(handlers)) handler();
}

}  // namespace game
