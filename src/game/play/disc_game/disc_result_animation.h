#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Text;
struct ClipEvent;
}  // namespace engine

namespace game {

/// The place animation that a reward window plays before it opens: its clip's events `PlayJingle` and
/// `FinishResultAnimation` sound the jingle of its own place and end it.
class DiscResultAnimation final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  /// Shows the animation; `rank` is not read, since the object knows its own place.
  void AnimationStart(int rank, engine::Action finishNotify);
  void PlayJingle();
  void FinishResultAnimation();

 private:
  void OnCreate() override;
  void Start() override;
  void OnClipEvent(const engine::ClipEvent& event);

  engine::Action _finishNotify;
  int rank = 0;  ///< 0 for the winner.
  engine::Ref<engine::Text> _textResult;
  engine::Ref<engine::AudioSource> resultAudio;
};

}  // namespace game
