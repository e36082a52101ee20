#pragma once

#include <set>
#include <string>
#include <system_error>

namespace game {

/// Tells the player, once, that saves have begun to fail, why, and that play goes on unsaved. Every later save point
/// tries again; once every file that failed has been written, the notice goes without a word, and a failure after
/// that is told anew.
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

 private:
  static inline std::set<std::string> _failing;
  static inline Kind _kind = Kind::None;
  static inline bool _told = false;
};

}  // namespace game
