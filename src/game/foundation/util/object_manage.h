#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace game {

/// The nodes and components that one screen has made, so that they end with it.
class ObjectManage {
 public:
  void Add(engine::Ref<engine::Object> object) { _objList.push_back(object); }

  engine::Node& CreateSceneObject(std::string name) {
    engine::Node& node = engine::Node::Create(std::move(name));
    Add(node);
    return node;
  }

  /// Of a template, a node or a component.
  template <class Original>
  auto& Instantiate(const Original& original, engine::Node* parent = nullptr) {
    auto& copy = engine::Instantiate(original, parent);
    Add(copy);
    return copy;
  }

  /// Destroys those that still exist, at the end of the frame.
  void Terminate() const {
    for (const engine::Ref<engine::Object>& object : _objList) engine::Destroy(object);
  }

 private:
  std::vector<engine::Ref<engine::Object>> _objList;
};

}  // namespace game
