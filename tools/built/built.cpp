/*
 * Finds the build's output by going one folder up from the running program, and reads files and
 * bundles there. OpenBundle takes its bytes from Read, so a missing bundle stops the program
 * before any attempt to open it.
 */
#include "built/built.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace built {

std::string Folder() { return engine::files::ProgramFolder() + "/.."; }

std::string BundlesFolder() { return Folder() + "/bundles"; }

engine::Bytes Read(std::string_view path) {
  engine::Result<engine::Bytes> bytes = engine::files::Read(Folder() + "/" + std::string(path));
  if (!bytes) engine::Fatal("{0}: build the target \"content\" first", bytes.Message());
  return *std::move(bytes);
}

std::shared_ptr<engine::AssetBundle> OpenBundle(std::string_view name) {
  auto opened = engine::AssetBundle::Open(Read("bundles/" + std::string(name)));
  if (!opened) engine::Fatal("{0}: {1}", name, opened.Message());
  return *std::move(opened);
}

}  // namespace built
