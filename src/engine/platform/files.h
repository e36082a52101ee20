#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/result.h"

/// Whole files by path. Safe on any thread; errors name the path.
namespace engine::files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);

Result<Bytes> Read(const std::string& path);
Result<std::string> ReadText(const std::string& path);

/// Creates the folders on the way and replaces the file in one step, so a reader sees the old bytes or the new.
/// It does not wait for the disk: use it for what can be made again.
Result<> Write(const std::string& path, ByteView bytes);

Result<> CreateFolder(const std::string& path);
/// Removes a file or a whole folder. What is absent is no error.
Result<> Remove(const std::string& path);

/// Every file below `folder`, relative to it and sorted.
std::vector<std::string> List(const std::string& folder);

/// The last step of a path, and all before it.
std::string_view NameOf(std::string_view path);
std::string_view FolderOf(std::string_view path);

/// Where the running program lies.
std::string ProgramFolder();

}  // namespace engine::files
