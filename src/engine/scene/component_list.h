#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The enabled components of one class, oldest first, for the system that steps or draws them. A component adds
/// itself in `OnEnable` and removes itself in `OnDisable`, also during a walk.
template <class T>
class ComponentList {
 public:
  void Add(T& component) { _components.push_back(&component); }

  void Remove(T& component) {
    std::ranges::replace(_components, &component, nullptr);
    if (_walks == 0) std::erase(_components, nullptr);
  }

  /// Visits those added meanwhile as well.
  template <class Visit>
  void ForEach(Visit visit) {
    ++_walks;
    for (size_t i = 0; i < _components.size(); ++i) {
      if (_components[i]) visit(*_components[i]);
    }
    if (--_walks == 0) std::erase(_components, nullptr);
  }

 private:
  std::vector<T*> _components;
  int _walks = 0;
};

}  // namespace engine
