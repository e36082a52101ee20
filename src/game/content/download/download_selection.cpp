/*
 * Decides which files a download has to handle. Terms tie a bundle to a timing and a condition;
 * those met now contribute their bundle if it is not in the cache yet. A boot download first adds
 * the catalog's changes to files that were wanted before. DownloadTargetData gathers the result,
 * keeps each path once, and gives the sizes that the dialogs and the storage check use.
 */
#include "game/content/download/download_selection.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "game/content/content_player.h"

namespace game {
namespace {

using Category = AssetBundleDownloadTermCategory;
using Parameters = std::span<const AssetBundleDownloadTermParameter>;
using Term = AssetBundleDownloadTermParam;

// Passes for dogs only. The term may give the breed by its enumerator name or by its number; a
// coat whose number has no enumerator matches neither way.
bool CheckOpenAnimal(const Term& term, const ContentPlayer::Coat& coat) {
  const std::string_view breed = engine::EnumName(static_cast<DogType>(coat.typeInAnimal));
  if (coat.animal != Animal::Dog || breed.empty()) return false;
  return term.termName == breed || engine::ParseInt(term.termName) == coat.typeInAnimal;
}

bool CheckOpenAnimalColor(const Term& term, const ContentPlayer::Coat& coat) {
  return CheckOpenAnimal(term, coat) && term.termId == coat.colorIndex;
}

bool HasCoat(const Term& term, bool (*check)(const Term&, const ContentPlayer::Coat&)) {
  const auto passes = [&](const ContentPlayer::Coat& coat) { return check(term, coat); };
  if (std::ranges::any_of(ContentPlayer::Get().FirstLotteryCoats(), passes)) return true;
  // The save is not read until after the boot download.
  return term.timing != AssetBundleDownloadTiming::Boot &&
         std::ranges::any_of(ContentPlayer::Get().OwnedCoats(), passes);
}

// Only the first parameter with a kind counts. Given ("", 1), ("a", 2), ("b", 3), a term for a/2
// matches and one for b/3 does not. Without such a parameter nothing matches.
bool MatchesParameter(const Term& term, Parameters parameters) {
  const auto first = std::ranges::find_if(parameters, [](const auto& parameter) { return !parameter._kind.empty(); });
  return first != parameters.end() && first->_kind == term.termName && first->_id == term.termId;
}

bool IsMet(const Term& term, Parameters parameters) {
  switch (term.termCategory) {
    case Category::Always:
      return true;
    case Category::ContentRelease:
      return ContentPlayer::Get().Lists(term.termName, term.termId);
    case Category::ParameterMatch:
      return MatchesParameter(term, parameters);
    case Category::OpenAnimal:
      return HasCoat(term, CheckOpenAnimal);
    case Category::OpenAnimalColor:
      return HasCoat(term, CheckOpenAnimalColor);
    default:
      // A category not handled here counts as unmet, so its bundle is not fetched on that term's
      // account.
      return false;
  }
}

// True for a file in the cache, and for one with a term recorded as met earlier. Other changed
// files are left out of a boot download unless a term asks for them now.
bool WasEverWanted(const std::string& path, const LocalContent& local) {
  const auto wasMet = [&](const Term& term) { return local.downloaded.ContainsTerm(term); };
  return local.downloaded.ContainsAsset(path) || std::ranges::any_of(local.terms.GetAssetTermsList(path), wasMet);
}

}  // namespace

void DownloadTargetData::RegisterFile(const DiffRecord& file, const DownloadRestartData& restart) {
  // The path is noted even when the restart data already holds the file, so a later registration
  // cannot bring it back. The first operation registered for a path wins.
  const bool isFirst = _paths.insert(file._record._path).second;
  if (isFirst && !restart.Holds(file._record)) _target_files.push_back(file);
}

bool DownloadTargetData::HasDownloadFile() const { return std::ranges::any_of(_target_files, &DiffRecord::IsFetch); }

std::uint64_t DownloadTargetData::CalcTotalDownloadSizeByte() const {
  std::uint64_t total = 0;
  for (const DiffRecord& file : _target_files) total += file.IsFetch() ? file._record._size : 0;
  return total;
}

float DownloadTargetData::CalcTotalDownloadSizeMB() const {
  constexpr float kSmallestShown = 0.1f;
  const std::uint64_t bytes = CalcTotalDownloadSizeByte();
  // 20,480 bytes are about 0.02 MB and are shown as 0.1, so a small download does not read as
  // nothing. Zero stays 0.
  return bytes == 0 ? 0 : std::max(ToMegabytes(bytes), kSmallestShown);
}

float ToMegabytes(std::uint64_t bytes) { return static_cast<float>(bytes) / 1024 / 1024; }

DownloadTargetData CreateDownloadableDiff(AssetBundleDownloadTiming timing, Parameters parameters,
                                          const LocalContent& local, const DownloadAssetBundleCatalog* latest) {
  DownloadTargetData target;
  // The changes are registered before the terms, so a file found both ways keeps the operation
  // from the diff.
  if (latest && timing == AssetBundleDownloadTiming::Boot) {
    for (const DiffRecord& change : DownloadAssetBundleCatalog::CreateDiff(&local.catalog, *latest)) {
      if (WasEverWanted(change._record._path, local)) target.RegisterFile(change, local.restart);
    }
  }

  // A boot download looks bundles up in the catalog it has just fetched, so new terms can name
  // bundles the local one lacks.
  const DownloadAssetBundleCatalog& catalog = latest ? *latest : local.catalog;
  for (const Term& term : local.terms.GetTimingTermsList(timing)) {
    if (!IsMet(term, parameters)) continue;
    if (local.downloaded.ContainsAsset(term.assetBundleName)) {
      // The bundle is here already, perhaps through another term, so only the term is recorded.
      // WasEverWanted relies on these records at later boots.
      if (!local.downloaded.ContainsTerm(term)) target.RegisterTerm(term);
    } else if (const CatalogRecord* record = catalog.GetRecord(term.assetBundleName)) {
      // A bundle missing from the catalog gets neither file nor term, so the term is tried again
      // next time.
      target.RegisterFile({DownloadAssetBundleCatalog::DiffOperation::New, *record}, local.restart);
      target.RegisterTerm(term);
    }
  }
  return target;
}

}  // namespace game
