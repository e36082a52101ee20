/*
 * Serves files from one folder: the requested path is resolved to a real file first, and read only
 * if that lies below the folder.
 */
#include "server/content_routes.h"

#include <httplib.h>

#include <filesystem>
#include <optional>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr int kNotFound = 404;

std::optional<std::string> FileInside(const std::string& folder, const std::string& requested) {
  // The system reads a path up to its first NUL, so the file opened would not be the one spelled
  // out.
  if (requested.find('\0') != std::string::npos) return std::nullopt;
  std::error_code error;
  // The slash at the end keeps a neighbour such as "content-old" from matching the prefix
  // "content".
  const std::string root = fs::canonical(folder, error).string() + "/";
  if (error) return std::nullopt;
  // Resolves "..", "." and links, and fails if nothing is there, so the prefix is compared with
  // the real location.
  const std::string file = fs::canonical(root + requested, error).string();
  if (error || !file.starts_with(root) || !fs::is_regular_file(file, error)) return std::nullopt;
  return file;
}

}  // namespace

void AddContentRoutes(httplib::Server& http, std::string folder) {
  http.Get(".*", [folder = std::move(folder)](const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> file = FileInside(folder, request.path);
    // A path that is refused and a file that cannot be read end in the same 404.
    const auto content = file ? engine::files::ReadText(*file) : engine::Error{};
    if (content) {
      response.set_content(*content, "application/octet-stream");
    } else {
      response.status = kNotFound;
    }
  });
}

std::string DefaultContentFolder() { return engine::ShippedFolder("content"); }

}  // namespace server
