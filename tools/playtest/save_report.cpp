/*
 * Records each save body that the game's save listener hands over, and drops older bodies once a
 * newer save finishes. `ReportSaves` sets the shared folder before it installs the callbacks;
 * `Begin` names a save by its number, and `Finish` ignores a number that has no name.
 */
#include "playtest/save_report.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "game/save/save_listener.h"

namespace playtest {
namespace {

namespace files = engine::files;

std::string folder;
std::map<int, std::string> begun;  ///< The names of the saves under way, by their number in this run.

void Keep(const std::string& name, engine::ByteView bytes) {
  if (const engine::Result<> written = files::Write(folder + "/" + name, bytes); !written) {
    engine::LogError("{0}", written.Message());
  }
}

void Begin(int number, engine::ByteView body) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::string name = std::to_string(std::chrono::nanoseconds(now).count());
  // Zeros up to 20 digits make text order match number order, on which the comparison in `Finish`
  // rests.
  name.insert(0, 20 - std::min<std::size_t>(name.size(), 20), '0');
  begun[number] = name;
  Keep("begun-" + name, body);
}

void Finish(int number) {
  const auto found = begun.find(number);
  if (found == begun.end()) return;
  const std::string name = found->second;
  const std::string text = name + "\n";
  Keep("finished", engine::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  for (const std::string& file : files::List(folder)) {
    if (file.starts_with("begun-") && file < "begun-" + name) std::ignore = files::Remove(folder + "/" + file);
  }
  // Lower numbers go too, so an older save that finishes late finds no entry and cannot set
  // `finished` back.
  begun.erase(begun.begin(), std::next(found));
}

}  // namespace

void ReportSaves(const std::string& where) {
  folder = where;
  game::SaveListener::onUserSaveBegun = Begin;
  game::SaveListener::onUserSaveFinished = Finish;
  game::SaveListener::onUserDataLoaded = [](engine::ByteView body) { Keep("loaded", body); };
}

}  // namespace playtest
