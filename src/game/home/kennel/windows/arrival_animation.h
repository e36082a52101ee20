#pragma once

#include "engine/scene/node.h"
#include "game/foundation/widgets/buttons.h"

namespace engine {
struct ClipEvent;
}

namespace game {

/// The curtains that open on puppies of a new colour. Its clips say when the screen is covered, when the puppies are
/// in view, and when the player has moved on.
class UIKennelGachaAnimation final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  void FadeInGachaAnimation();
  void FadeOutGachaAnimation();

  void RegisterLoadingOffEvent(engine::Action action) { _on_loading_off = std::move(action); }
  void RegisterInformationOnEvent(engine::Action action) { _on_information_on = std::move(action); }
  void RegisterInformationOffEvent(engine::Action action) { _on_information_off = std::move(action); }

 private:
  void OnCreate() override;
  void OnClipEvent(const engine::ClipEvent& event) const;

  engine::Ref<LongTapButton> _next_button;
  engine::Action _on_loading_off;
  engine::Action _on_information_on;
  engine::Action _on_information_off;
};

}  // namespace game
