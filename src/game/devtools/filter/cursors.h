#pragma once

namespace game::devtools {

/// A cursor moved by `step` and brought back into 0 .. count - 1 as often as it takes. An empty list keeps it at 0.
constexpr int WrapCursor(int cursor, int step, int count) {
  if (count <= 0) return 0;
  const int moved = (cursor + step) % count;
  return moved < 0 ? moved + count : moved;
}

/// The clothing step of the filter workbench: 1 to 99.
constexpr int ClampStep(int step) { return step <= 0 ? 1 : step >= 100 ? 99 : step; }

}  // namespace game::devtools
