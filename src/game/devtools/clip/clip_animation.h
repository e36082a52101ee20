#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator.h"

namespace game::devtools {

/// Plays one clip of an animator's clip set on that animator by itself, in place of its states, and shows the clip's
/// time in the development overlay. The clip plays once and its pose stays on the last frame; without `_loop` its
/// time stops at the clip's length too, with `_loop` it runs on.
class ClipAnimation final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  void SetAnimator(engine::Ref<engine::Animator> animator) { _animator = animator; }
  /// A clip of the animator's clip set.
  void SetClip(std::string clip) { _animClip = std::move(clip); }
  const std::string& Clip() const { return _animClip; }
  void SetLoop(bool loop) { _loop = loop; }
  bool IsLooping() const { return _loop; }

  /// From the start, once. Another call starts it again; nothing without the animator or the clip.
  void Play();
  bool IsPlaying() const { return _playing; }
  /// Seconds into the clip.
  float Time() const { return _time; }
  /// The time as the overlay shows it.
  std::string TimeText() const;

 private:
  void Update() override;

  engine::Ref<engine::Animator> _animator;
  std::string _animClip;
  bool _loop = false;

  bool _playing = false;
  float _time = 0;
  float _length = 0;
};

}  // namespace game::devtools
