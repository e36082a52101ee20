#pragma once

#include <memory>

#include "engine/scene/template.h"
#include "game/progress/adverts/ad_service.h"

namespace engine {
class Animator;
class Button;
class SpriteImage;
class Text;
}  // namespace engine

namespace game {

/// In place of an advertising network: every advert is the game's own card, and nobody is contacted.
class LocalAdService final : public AdService {
 public:
  bool IsSupported() const override { return true; }
  void Initialize(const std::string& gameId, bool testMode, AdListener& listener) override;
  void Load(const std::string& unit, AdListener& listener) override;
  void Show(const std::string& unit, AdListener& listener) override;

 private:
  std::shared_ptr<engine::Template> _card;
};

/// Counts down, unless it is skipped, and then destroys its node.
class AdvertCard final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Callback<void(bool watched)> onClosed;

 private:
  void Start() override { StartRoutine(ShowRoutine()); }
  engine::Routine ShowRoutine();

  engine::Ref<engine::Animator> _fade;
  engine::Ref<engine::Text> _countDown;
  engine::Ref<engine::SpriteImage> _dial;
  engine::Ref<engine::Button> _skip;
  float _seconds = 5;
  bool _skipped = false;
};

}  // namespace game
