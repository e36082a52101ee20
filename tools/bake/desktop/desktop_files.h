#pragma once

#include <string>

#include "bake/pipeline/product.h"

namespace bake {

/// What the desktop shows of the installed game, kept out of the bundles: the baker writes it as loose files.
inline constexpr char kDesktopBundle[] = "_desktop";

/// "icons/48.png": the icon of 48 x 48 pixels.
std::string IconFileName(int size);

/// Puts every file of the desktop's bundle into `folder`, and nothing else.
void WriteDesktopFiles(const Product& product, const std::string& folder);

}  // namespace bake
