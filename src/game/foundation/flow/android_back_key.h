#pragma once

#include "engine/scene/component.h"

namespace game {

/// Turns the back key into calls of the handlers of the open screens. One press runs every handler that was registered
/// when it began, oldest first, so a screen removes its handler while another covers it.
class AndroidBackKey final : public engine::Component {
 public:
  /// Creates the persistent object that watches the key.
  static void Init();

  /// A handler that is already registered moves to the end. It goes when its owner does.
  static void Add(const engine::Action& handler);
  static void Remove(const engine::Action& handler);

 private:
  void Update() override;
};

}  // namespace game
