#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/foundation/dialogs/point_info.h"
#include "game/foundation/flow/event_arg.h"
#include "game/foundation/flow/waiting_behaviour.h"

namespace game {

/// The little sign that shows one gain of points or tickets.
class PopAddMoney final : public engine::Component {
 public:
  void Declare(engine::Fields& fields) override;
  /// `ticketType` is -1 for points.
  void SetPoint(int point, int ticketType);

 private:
  engine::Ref<engine::SpriteImage> _iconImage;
  engine::Ref<engine::Text> _addPoint;
  std::vector<std::shared_ptr<engine::Sprite>> _ticketSprite;
};

/// Shows a sign for each `UI_DispAddPoint`, one below the other while gains follow closely.
class CreateAddMoney final : public WaitingBehaviour {
 public:
  using PointInfo = game::PointInfo;

  void Declare(engine::Fields& fields) override;

 private:
  void Start() override;
  void DispAddPoint(const EventArg& argument);

  std::shared_ptr<engine::Template> _popup;
  double _prevTime = -1;
  int _offsetIndex = 0;
  float _resetTime = 2;     ///< Seconds without a gain after which the next sign starts at the top again.
  float _offsetY = -40;     ///< Units from one sign to the next; no less than a sign's height, or they overlap.
  int _offsetDispMax = 15;  ///< Places before the signs start at the top again; 0 for no end.
};

}  // namespace game
