#pragma once

#include <algorithm>

namespace game {

/// What `UI_DispAddPoint` carries: a gain of points, or of tickets of one kind.
struct PointInfo {
  /// `ticketType` is -1 for points.
  PointInfo(int point, bool useTicket, int ticketType)
      : _point(point), _useTicket(useTicket), _ticketType(std::max(ticketType, 0)) {}

  int _point;
  bool _useTicket;
  int _ticketType;
};

}  // namespace game
