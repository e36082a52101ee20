#pragma once

#include <memory>

namespace engine {
class Font;
}

namespace game::devtools {

/// The developer's font: evenly spaced, with the kana and kanji that the tools' own words use. Loaded once; null,
/// and the game's font is used, when its bundle cannot be read.
std::shared_ptr<engine::Font> DebugFont();

}  // namespace game::devtools
