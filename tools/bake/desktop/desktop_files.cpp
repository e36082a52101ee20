/*
 * Copies the desktop bundle out of the product into a plain folder.
 */
#include "bake/desktop/desktop_files.h"

#include "bake/pipeline/mirror.h"
#include "engine/core/format.h"

namespace bake {

std::string IconFileName(int size) { return engine::Format("icons/{0}.png", size); }

void WriteDesktopFiles(const Product& product, const std::string& folder) {
  Mirror mirror(folder);
  if (const auto found = product.Bundles().find(std::string_view(kDesktopBundle)); found != product.Bundles().end()) {
    for (const auto& [name, file] : found->second) mirror.Put(name, *file);
  }
  // Must follow every Put, since it removes whatever was not put; without a desktop bundle that is
  // everything.
  mirror.RemoveTheRest();
}

}  // namespace bake
