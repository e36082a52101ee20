#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

/// Owns every node and runs the components' share of a frame. For the engine itself: the game uses scenes.h.
class World {
 public:
  static World& Get();

  // The phases of a frame.
  void RunStarts();
  void RunUpdates();
  void RunRoutines() { _routines.ResumeAll(); }
  void RunLateUpdates();
  void RunFinalUpdates();
  void RunDestruction();

  /// Destroys the roots of the open scenes.
  void CloseScenes();
  /// Destroys the persistent nodes too, at the end of the program.
  void DestroyEverything();

  /// In every open scene, oldest first. Creating or destroying a root invalidates the span.
  std::span<Node* const> Roots() const { return _roots; }
  Node& NewDormantNode(std::string name);

 private:
  friend class Component;
  friend class Node;
  friend void Destroy(Ref<Object>, float);
  friend void DestroyImmediate(Ref<Object>);

  struct Doom {
    Ref<Object> object;
    double time;
  };

  RoutineScheduler& Routines() { return _routines; }
  std::vector<Node*>& RootsOf(Node::Realm realm) { return realm == Node::Realm::Template ? _dormantRoots : _roots; }
  Node& NewNode(std::string name, Node* parent);
  void QueueStart(Component& component) { _unstarted.emplace_back(component); }
  void QueueDestruction(Ref<Object> object, float delaySeconds);

  void DestroyNow(Ref<Object> object);
  void DestroyComponent(Component& component);
  void DestroyTree(Node& root);
  void Retire(Node& node, std::vector<Node*>& dying);
  void DestroyRoots(bool persistentToo);
  void FreeTheDead();

  std::vector<Node*> _roots;
  std::vector<Node*> _dormantRoots;

  std::vector<Ref<Component>> _unstarted;
  /// The started components whose class has the phase's hook, in the order in which they started.
  std::vector<Ref<Component>> _updated, _lateUpdated, _finalUpdated;
  RoutineScheduler _routines;

  std::vector<Doom> _doomed;
  std::vector<std::unique_ptr<Object>> _dead;
};

}  // namespace engine
