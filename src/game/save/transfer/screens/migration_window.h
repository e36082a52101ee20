#pragma once

#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "game/save/transfer/screens/migration_ui_param.h"

namespace engine {
class AudioClip;
}

namespace game::SaveDataMigration {

/// A window or dialog of the transfer screens that waits for one choice. While it is open it hears the back key; while
/// it is closed, or fading away, its buttons do nothing.
class ChoiceWindow : public engine::Object {
 public:
  bool IsOpen() const { return _isOpen; }
  void Close();
  virtual void OnBackButton() = 0;

  /// Keeps the back key from it while a dialog lies on top.
  void SetCovered(bool covered);

 protected:
  enum class Motion { Fade, Window };

  ChoiceWindow(engine::Ref<engine::Animator> animator, Motion motion = Motion::Fade);

  void Show();

  /// Closes the window, tells the choice and plays its sound.
  template <class Callback, class... Args>
  void Choose(const std::shared_ptr<engine::AudioClip>& sound, Callback& callback, Args... choice) {
    if (!_isOpen) return;
    const Callback tell = std::exchange(callback, {});
    Close();
    tell(choice...);
    PlaySound(sound);
  }

 private:
  static void PlaySound(const std::shared_ptr<engine::AudioClip>& sound);
  void SetOpen(bool open);

  engine::Ref<engine::Animator> _animator;
  Motion _motion;
  bool _isOpen = false;
};

}  // namespace game::SaveDataMigration
