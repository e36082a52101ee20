#pragma once

#include "engine/core/signal.h"
#include "engine/scene/template.h"

namespace engine {

/// A scene's file is a template whose root's children become the roots of the scene.
class SceneLayout final : public Template {
 public:
  static constexpr std::string_view kSuffix = ".scene.json";
  static Result<std::shared_ptr<SceneLayout>> Load(AssetReader& reader);

  using Template::Template;
};

enum class SceneMode { Single, Additive };

/// What is open: loading scenes, and searches through all of them.
class Scenes {
 public:
  /// Opens the scene at the beginning of the next frame; without a layout it is empty. `OnLoaded` and then `done`
  /// follow its creation hooks and precede its starts.
  static void Load(std::string name, std::shared_ptr<const SceneLayout> layout, SceneMode mode = SceneMode::Single,
                   Action done = {});
  /// Destroys, at the end of the frame, the roots that the scene of that name brought and that are still roots; a
  /// scene opened additively goes this way, leaving the others as they are. An unknown name does nothing.
  static void Unload(std::string_view name);
  /// Gives the scene's name.
  static Signal<const std::string&>& OnLoaded();
  /// The scene last loaded singly.
  static const std::string& ActiveName();

  /// The first active node of that name, or at "Name/Child".
  static Ref<Node> Find(std::string_view path);
  static Ref<Node> FindWithTag(std::string_view tag);
  static std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);
  /// Creating or destroying a root invalidates the span.
  static std::span<Node* const> Roots();

  template <class T>
  static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    for (const Node* root : Roots()) {
      if (!root->IsActive() && inactive == Inactive::Skip) continue;
      if (const Ref<T> found = root->GetInChildren<T>(inactive)) return found;
    }
    return {};
  }

  template <class T>
  static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Node* root : Roots()) {
      if (!root->IsActive() && inactive == Inactive::Skip) continue;
      for (const Ref<T>& component : root->GetAllInChildren<T>(inactive)) found.push_back(component);
    }
    return found;
  }

  /// For the frame loop.
  static void RunLoads();
};

}  // namespace engine
