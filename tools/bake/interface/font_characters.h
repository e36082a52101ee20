#pragma once

#include <set>

#include "bake/pipeline/sources.h"
#include "engine/core/json.h"

namespace bake {

/// The characters that a font's "keep" asks for: its "ranges", as "0020-007E", and every character above ASCII in the
/// files below its folders "writtenIn". A range that cannot be read is refused.
std::set<char32_t> CharactersToKeep(const Sources& sources, const engine::Json& keep);

}  // namespace bake
