#include "engine/platform/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Error Failure(std::string_view verb, const std::string& path, std::error_code code = {errno, std::generic_category()}) {
  return {Format("Cannot {0} {1}: {2}", verb, path, code.message())};
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool IsFolder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

Result<Bytes> Read(const std::string& path) {
  std::error_code code;
  const auto size = fs::file_size(path, code);
  if (code) return Failure("read", path, code);
  const File file(std::fopen(path.c_str(), "rb"), std::fclose);
  Bytes bytes(file ? size : 0);
  if (!file || (size > 0 && std::fread(bytes.data(), size, 1, file.get()) != 1)) return Failure("read", path);
  return bytes;
}

Result<std::string> ReadText(const std::string& path) {
  const Result<Bytes> bytes = Read(path);
  if (!bytes) return bytes.Failure();
  return std::string(AsText(*bytes));
}

Result<> Write(const std::string& path, ByteView bytes) {
  if (auto created = CreateFolder(std::string(FolderOf(path))); !created) return created;
  const std::string temporary = Format("{0}.{1}.tmp", path, gettid());
  File file(std::fopen(temporary.c_str(), "wb"), std::fclose);
  const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                       std::fclose(file.release()) == 0;
  if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return {};
  const Error error = Failure("write", path);
  std::remove(temporary.c_str());
  return error;
}

Result<> CreateFolder(const std::string& path) {
  std::error_code code;
  if (!path.empty()) fs::create_directories(path, code);
  if (code) return Failure("create", path, code);
  return {};
}

Result<> Remove(const std::string& path) {
  std::error_code code;
  fs::remove_all(path, code);
  if (code) return Failure("remove", path, code);
  return {};
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code code;
  for (fs::recursive_directory_iterator entry(folder, code), end; entry != end; entry.increment(code)) {
    if (entry->is_regular_file(code)) paths.push_back(entry->path().lexically_relative(folder).string());
  }
  std::ranges::sort(paths);
  return paths;
}

std::string_view NameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string_view FolderOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == path.npos ? std::string_view() : path.substr(0, slash);
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

}  // namespace engine::files
