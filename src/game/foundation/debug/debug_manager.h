#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace game {

/// What a pattern of the developer mode does.
enum class debugType { toDebugScene, toFilterDebug, openLog, openFPS, toDeleteUI, toMaterialColorUI };

/// One action of the developer mode. It goes with its owner.
struct debugAction {
  debugAction(engine::Action action, debugType type) : _type(type), _action(std::move(action)) {}

  debugType _type;
  engine::Action _action;
};

/// A way into the development tools without anything on the screen: four presses of the volume keys in one of the
/// build's patterns run the actions of that pattern's kind. The log window and the frame-rate meter add their own.
class DebugManager final : public engine::Component {
 public:
  struct debugCommand {
    std::array<bool, 4> command;  ///< True for up.
    debugType type;
  };

  /// Nothing when no scene holds one.
  static engine::Ref<DebugManager> Instance();
  /// Creates the persistent one.
  static void Init();

  /// Several of one kind all run.
  void addDebugEvent(debugAction action);
  void subDebugEvent(debugType type);
  /// One press; every fourth is compared with the patterns.
  void addModeChange(bool up);
  /// The step of the media volume.
  static float GetVolume();
  /// What the development tools, which lie above every floor of the game, do for the kinds that open their scenes and
  /// panels. Every controller registers these when it starts.
  static void AddBuiltInAction(debugType type, engine::Action action);

  const std::vector<debugCommand>& debugCommandList() const { return _debugCommandList; }

 private:
  void OnCreate() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Routine updateAction();

  static inline engine::Ref<DebugManager> instance;
  static inline std::vector<debugAction> builtInActions;

  engine::Routine _updateAction;
  std::vector<debugCommand> _debugCommandList;
  std::vector<debugAction> debugActions;
  float modeResetTime = 1;  ///< Seconds without a press that discard a partial group.
  int modeChangeCounter = 0;
  int modeChangeCounte = 4;
  std::vector<bool> modeChangeCommand;
  float nowVolume = 0;
  float oldVolume = 0;
};

}  // namespace game
