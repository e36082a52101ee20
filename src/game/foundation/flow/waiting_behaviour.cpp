/*
 * Runs an action once an animation, a number of frames, a time or a scene load is over. The three
 * animation methods build different waits and hand them to one shared coroutine, which runs as a
 * routine of this component. Scene loading reports through a bound callback instead of a routine.
 */
#include "game/foundation/flow/waiting_behaviour.h"

#include "engine/assets/asset_bundle.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/flow/animator_waits.h"

namespace game {
namespace {

using engine::Action;
using engine::Animator;
using engine::Ref;
using engine::Routine;

// The animator is checked after the wait because it may have been destroyed meanwhile, and then
// the action is skipped. The parameters are taken by value, since the coroutine outlives the call
// that made it.
template <class Wait>
Routine AfterAnimatorWait(Wait wait, Ref<Animator> animator, Action action) {
  co_await wait;
  if (animator) action();
}

Routine AfterFrames(int count, Action action) {
  co_await engine::Frames(count);
  action();
}

}  // namespace

void WaitingBehaviour::WaitForAnim(Ref<Animator> animator, int layer, Action action) {
  StartRoutine(AfterAnimatorWait(WaitForFinishAnim(animator, layer), animator, action));
}

void WaitingBehaviour::WaitForDesignatedAnim(Ref<Animator> animator, int layer, std::string state, Action action) {
  StartRoutine(AfterAnimatorWait(game::WaitForDesignatedAnim(animator, layer, state), animator, action));
}

void WaitingBehaviour::WaitForInFoopAnim(Ref<Animator> animator, int layer, Action action) {
  StartRoutine(AfterAnimatorWait(WaitForInLoopAnim(animator, layer), animator, action));
}

void WaitingBehaviour::WaitForFrame(int count, Action action) { StartRoutine(AfterFrames(count, action)); }

void WaitingBehaviour::LoadAdditiveSceneAsync(std::string scene, Action action) {
  const engine::AssetBundle* bundle = engine::AssetBundle::FindOpen("scene_" + engine::ToLower(scene));
  // Both failures, a closed bundle and a layout that does not load, are logged and return without
  // calling `action`.
  if (!bundle) return engine::LogError("The bundle of the scene {0} is not open", scene);
  const auto layout = bundle->Load<engine::SceneLayout>(scene);
  if (!layout) return engine::LogError("{0}", layout.Message());

  engine::Scenes::Load(scene, *layout, engine::SceneMode::Additive, Bind([scene, action] {
                         DebugLogManager::endLoadSceneLog(scene);
                         action();
                       }));
  DebugLogManager::startLoadSceneLog(scene);
}

Routine WaitingBehaviour::WaitForTimeAction(float seconds, Action action) {
  co_await engine::Seconds(seconds);
  action();
}

void Waiter::Wait(int frames, Action action) {
  engine::Node::Create("wait").Add<Waiter>().WaitForFrame(frames, action);
}

Routine WaitBehaviour::WaitRoutine() {
  // A `WaitSec` of 0 or less skips the wait. The node goes last, after `OnWaited`, since it
  // carries this routine.
  if (WaitSec > 0) co_await engine::Seconds(WaitSec);
  OnWaited();
  engine::Destroy(GetNode());
}

}  // namespace game
