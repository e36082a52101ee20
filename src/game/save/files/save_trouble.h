#pragma once

#include <set>
#include <string>
#include <system_error>

#include "engine/scene/component.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace game {

/// What is wrong with saving. Every later save point tries again, and a file that failed counts as failing until it
/// has been written.
class SaveTrouble {
 public:
  enum class Kind { None, DiskFull, FolderNotWritable };

  SaveTrouble() = delete;

  /// What a failed write with the system's `cause` means to the player.
  static Kind KindOf(const std::error_code& cause);
  /// The message for a kind, in the player's language.
  static std::string MessageOf(Kind kind);

  static void Failed(const std::string& path, const std::error_code& cause);
  static void Succeeded(const std::string& path);
  /// What is wrong with saving now.
  static Kind Current() { return _failing.empty() ? Kind::None : _kind; }
  /// How many writes have failed in this run.
  static int Failures() { return _failures; }

 private:
  static inline std::set<std::string> _failing;
  static inline Kind _kind = Kind::None;
  static inline int _failures = 0;
};

/// Tells the player that saves fail, why, and that play goes on unsaved, in a balloon of its own that the game's
/// other messages neither replace nor close. It stays until a save succeeds again; one that the player closes comes
/// back at the next failed save. It leaves the back key to the screens.
class SaveTroubleNotice final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void Show(bool shown);

  engine::Ref<engine::Text> _message;
  engine::Ref<engine::Button> _closeButton;
  bool _shown = false;
  SaveTrouble::Kind _kind = SaveTrouble::Kind::None;
  int _toldFailures = 0;
};

}  // namespace game
