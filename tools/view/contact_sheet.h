#pragma once

#include "view/options.h"

namespace view {

/// Writes every picture that the options ask for into one PNG, and prints which is where. Refuses what it cannot show.
void WriteContactSheet(const Options& options);

}  // namespace view
