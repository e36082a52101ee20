#include "engine/platform/preferences.h"

#include "engine/core/json.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace engine {
namespace {

std::string Path() { return Folders::Data + "/preferences.json"; }

/// A missing or damaged file is an empty one.
Json ReadAll() {
  // A few numbers; a file of more is damaged.
  constexpr std::uint64_t kLimit = 1 << 20;
  const auto text = files::ReadText(Path(), kLimit);
  const auto json = Json::Parse(text ? *text : "");
  return json ? *json : Json();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return ReadAll()[key].AsInt(fallback); }

void Preferences::SetInt(std::string_view key, int value) {
  Json all = ReadAll();
  all.Set(key, value);
  if (const auto written = files::Write(Path(), AsBytes(all.Dump())); !written) LogWarning("{0}", written.Message());
}

void Preferences::DeleteAll() {
  if (const auto removed = files::Remove(Path()); !removed) LogWarning("{0}", removed.Message());
}

}  // namespace engine
