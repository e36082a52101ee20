/*
 * Loads the catalogue tables and answers lookups in them. For each table, `Init` fetches a records
 * asset and a texts asset, `Install` fills the static storage, and `SwitchLanguage` then copies
 * one language's texts into the records. `InitAll` runs this for every table and reports once the
 * whole batch is done. Records are handed out as shared pointers to const, so a change replaces a
 * record and never edits it.
 */
#include "game/content/master/master.h"

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/bundles/required_assets.h"
#include "game/foundation/tables/param_so.h"

namespace game::Master {
namespace {

constexpr char kBundle[] = "master";

// Turns "throw_toy" into "ThrowToy", the stem of the assets "ThrowToyParam" and
// "ThrowToyTextParam". Empty pieces are skipped because `front` needs at least one character.
std::string ToPascalCase(std::string_view snakeCase) {
  std::string name;
  for (const std::string_view piece : engine::Split(snakeCase, '_')) {
    if (!piece.empty()) name.append(1, static_cast<char>(std::toupper(piece.front()))).append(piece.substr(1));
  }
  return name;
}

}  // namespace

template <class TParam>
void Base<TParam>::Init(TextData::Language lang, std::string_view name, engine::Action on_loaded, bool async) {
  struct Arrivals {
    std::shared_ptr<ParamSO<TParam>> records;
    std::shared_ptr<ParamSO<Text>> texts;
  };
  // On the heap, with a share held by the callback, so both slots outlive this call when loading
  // finishes later.
  const auto arrived = std::make_shared<Arrivals>();
  const std::string stem = ToPascalCase(name);

  RequiredAssets batch(async);
  batch.Load(kBundle, stem + "Param", arrived->records);
  batch.Load(kBundle, stem + "TextParam", arrived->texts);
  batch.Start(engine::Unowned([=] {
    if (!Install(arrived->records->Params(), arrived->texts->Params()))
      return ReportDamagedContent(kBundle, stem + "Param");
    // Must follow `Install`, which supplies both the records and the rows searched here, and
    // precede `on_loaded`, so that listeners find the texts in place.
    SwitchLanguage(lang);
    on_loaded();
  }));
}

template <class TParam>
bool Base<TParam>::Install(const std::vector<TParam>& records, const std::vector<Text>& texts) {
  _map.clear();
  _indexById.clear();
  for (const TParam& record : records) {
    // The size before the append is the position that the new record takes below. `emplace`
    // refuses an id already present, and that ends the load.
    if (!_indexById.emplace(record.id, _map.size()).second) {
      engine::LogError("An item with the same key has already been added. Key: {0}", record.id);
      return false;
    }
    _map.emplace_back(record.id, std::make_shared<const TParam>(record));
  }
  _textParamList = texts;
  return true;
}

template <class TParam>
void Base<TParam>::SwitchLanguage(TextData::Language lang) {
  const Text blank;
  for (auto& [id, box] : _map) {
    // Changes a copy and then swaps the pointer, so holders of the old record keep its old texts.
    // The position stays the same, which keeps `_indexById` valid.
    auto record = std::make_shared<TParam>(*box);
    // A linear search by text id for each record; the first matching row wins.
    const auto row = std::ranges::find(_textParamList, record->textId, &Text::id);
    record->SwitchTexts(row == _textParamList.end() ? blank : *row, lang);
    box = std::move(record);
  }
}

template <class TParam>
InclusionData<TParam> Base<TParam>::GetParam(int32_t id) {
  const auto found = _indexById.find(id);
  return found == _indexById.end() ? nullptr : _map[found->second].second;
}

template <class TParam>
std::vector<int32_t> Base<TParam>::GetIds() {
  std::vector<int32_t> ids;
  for (const auto& [id, record] : _map) ids.push_back(id);
  return ids;
}

/// Makes a table's code, and the classes of its two assets.
#define MASTER_TABLE(Name)                              \
  template class Base<Name##Param>;                     \
  using Name##ParamSO = ParamSO<Name##Param>;           \
  using Name##TextParamSO = ParamSO<Name##Param::Text>; \
  ENGINE_DATA_ASSET(Name##ParamSO);                     \
  ENGINE_DATA_ASSET(Name##TextParamSO)

// Each table needs a line here, since the members of `Base` are defined only in this source file.
MASTER_TABLE(Food);
MASTER_TABLE(Disc);
MASTER_TABLE(Feather);
MASTER_TABLE(ThrowToy);
MASTER_TABLE(Interior);
MASTER_TABLE(Dress);
MASTER_TABLE(Skirt);
MASTER_TABLE(HeadAccesory);
MASTER_TABLE(GlassAccesory);
MASTER_TABLE(NeckAccesory);
MASTER_TABLE(BodyAccesory);
MASTER_TABLE(RoomPattern);
MASTER_TABLE(RoomTheme);
MASTER_TABLE(AnimalPersonality);
MASTER_TABLE(Achievement);
MASTER_TABLE(DiscGameDogs);
MASTER_TABLE(LoginBonus);

std::vector<int32_t> LoginBonus::GetLoginCounts() {
  std::vector<int32_t> days;
  for (const auto& [id, reward] : Map()) {
    // Several rewards can share a day: login counts 1, 1, 3 give 1, 3.
    if (std::ranges::count(days, reward->loginCount) == 0) days.push_back(reward->loginCount);
  }
  return days;
}

void InitAll(TextData::Language lang, engine::Action on_loaded, bool async) {
  // The `Init` functions of all tables have one signature, whatever the record type, so a single
  // array can hold them.
  const std::pair<decltype(&Food::Init), const char*> tables[] = {
      {Food::Init, "food"},
      {Disc::Init, "disc"},
      {Feather::Init, "feather"},
      {ThrowToy::Init, "throw_toy"},
      {Interior::Init, "interior"},
      {Dress::Init, "dress"},
      {Skirt::Init, "skirt"},
      {HeadAccesory::Init, "head_accesory"},
      {GlassAccesory::Init, "glass_accesory"},
      {NeckAccesory::Init, "neck_accesory"},
      {BodyAccesory::Init, "body_accesory"},
      {RoomPattern::Init, "room_pattern"},
      {RoomTheme::Init, "room_theme"},
      {AnimalPersonality::Init, "animal_personality"},
      {Achievement::Init, "achievement"},
      {DiscGameDogs::Init, "disc_game_dogs"},
      {LoginBonus::Init, "login_bonus"},
  };
  MultiLoader batch;
  for (const auto& table : tables) {
    // Captures the table entry by value, as the array is gone once this function returns. `done`
    // becomes the table's `on_loaded`, so a table that fails never calls it.
    batch.LoadAnywhere(engine::Unowned([=](engine::Action done) { table.first(lang, table.second, done, async); }));
  }
  batch.OnLoaded(engine::Unowned([=] {
    // Letters keep their chosen message in the text row, which a table's own `SwitchLanguage` does
    // not touch, so it is set here once the rows are loaded.
    LoginBonusTextParam::SwitchLanguage(lang);
    on_loaded();
  }));
  batch.Start();
}

}  // namespace game::Master
