#pragma once

#include "engine/core/callback.h"

namespace game {

/// What the owner of an item menu hears of it.
struct MenuListeners {
  engine::Callback<void(int prevId, int targetId, bool isNew)> OnChangedTargetId;  ///< The cursor has moved.
  engine::Action OnReturnParents;                                                  ///< Back to the top buttons.
  engine::Callback<void(int index)> OnChangedParent;                               ///< Another top button.
};

}  // namespace game
