/*
 * Queues scene loads until the frame loop runs them, then records under the scene's name which
 * roots they brought, so that unloading can find them again. A load copies the layout's tree,
 * turns its children into roots, and only then emits the loaded signal and calls the request's
 * callback. Searches go through the world's roots rather than this record, so they also reach
 * roots that no scene brought.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/assets/asset_reader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct PendingLoad {
  std::string name;
  std::shared_ptr<const SceneLayout> layout;
  SceneMode mode;
  Action done;
};

std::vector<PendingLoad> pendingLoads;
std::string activeName;
/// The roots that each open scene brought, by its name.
std::map<std::string, std::vector<Ref<Node>>, std::less<>> sceneRoots;

template <class Test>
void CollectActive(std::span<Node* const> nodes, Test matches, std::vector<Ref<Node>>& found) {
  for (Node* node : nodes) {
    // An inactive node hides its whole subtree. A match is added before the matches below it, so
    // the front of the list is the first in tree order.
    if (!node->IsActive()) continue;
    if (matches(*node)) found.emplace_back(node);
    CollectActive(node->Children(), matches, found);
  }
}

/// The roots are copied as one tree, so that they can refer to each other.
std::vector<Ref<Node>> OpenLayout(const SceneLayout& layout) {
  Node& holder = Instantiate(layout);
  std::vector<Ref<Node>> roots;
  // Child 0 is always the next one, since unparenting takes it out of the holder; the roots keep
  // the file's order.
  while (holder.ChildCount() > 0) {
    roots.emplace_back(&holder.Child(0));
    holder.Child(0).SetParent(nullptr);
  }
  // A holder with components of its own is more than a wrapper, so it stays as one more root.
  if (holder.Components().empty()) {
    DestroyImmediate(holder);
  } else {
    roots.emplace_back(&holder);
  }
  return roots;
}

}  // namespace

ENGINE_ASSET(SceneLayout);

Result<std::shared_ptr<SceneLayout>> SceneLayout::Load(AssetReader& reader) {
  auto layout = std::make_shared<SceneLayout>(std::string(reader.Name()));
  if (const Result<> read = layout->Read(reader); !read) return read.Failure();
  return layout;
}

void Scenes::Load(std::string name, std::shared_ptr<const SceneLayout> layout, SceneMode mode, Action done) {
  pendingLoads.push_back({std::move(name), std::move(layout), mode, std::move(done)});
}

void Scenes::RunLoads() {
  // The queue is emptied before the loop, so a load requested by a hook or callback waits for the
  // next call instead of growing the list being walked.
  for (const PendingLoad& load : std::exchange(pendingLoads, {})) {
    if (load.mode == SceneMode::Single) {
      World::Get().CloseScenes();
      sceneRoots.clear();
      activeName = load.name;
    }
    // A second additive load under the same name adds to the same entry, and one Unload then takes
    // both.
    std::vector<Ref<Node>>& roots = sceneRoots[load.name];
    if (load.layout) std::ranges::move(OpenLayout(*load.layout), std::back_inserter(roots));
    OnLoaded().Emit(load.name);
    load.done();
  }
}

void Scenes::Unload(std::string_view name) {
  const auto open = sceneRoots.find(name);
  if (open == sceneRoots.end()) return;
  for (const Ref<Node>& root : open->second) {
    if (root && !root->Parent() && !root->IsKeptAcrossScenes()) Destroy(root);
  }
  sceneRoots.erase(open);
}

Signal<const std::string&>& Scenes::OnLoaded() {
  static Signal<const std::string&> loaded;
  return loaded;
}

const std::string& Scenes::ActiveName() { return activeName; }

std::span<Node* const> Scenes::Roots() { return World::Get().Roots(); }

Ref<Node> Scenes::Find(std::string_view path) {
  const size_t slash = path.find('/');
  std::vector<Ref<Node>> named;
  CollectActive(
      Roots(), [&](const Node& node) { return node.Name() == path.substr(0, slash); }, named);
  for (const Ref<Node>& start : named) {
    // "A/B/C" looks for nodes named "A", then for "B/C" below each in turn until one is active.
    const Ref<Node> node = slash == path.npos ? start : start->FindChild(path.substr(slash + 1));
    if (node && node->IsActiveInHierarchy()) return node;
  }
  return {};
}

Ref<Node> Scenes::FindWithTag(std::string_view tag) {
  const std::vector<Ref<Node>> tagged = FindAllWithTag(tag);
  return tagged.empty() ? Ref<Node>() : tagged.front();
}

std::vector<Ref<Node>> Scenes::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<Node>> tagged;
  CollectActive(
      Roots(), [&](const Node& node) { return node.Tag() == tag; }, tagged);
  return tagged;
}

}  // namespace engine
