#pragma once

#include <string>

#include "engine/assets/image.h"
#include "playtest/player.h"

namespace playtest {

/// The screen as it is now, that many pixels high.
engine::Image TakePicture(int height);

/// Small pictures taken at even steps while `seconds` pass, in rows.
engine::Image TakeFilm(Player& player, double seconds, int pictures);

/// As PNG. Throws a `Failure` when it cannot.
void SavePicture(const engine::Image& image, const std::string& path);

}  // namespace playtest
