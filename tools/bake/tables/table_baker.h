#pragma once

#include <span>
#include <string>
#include <vector>

#include "bake/tables/csv.h"

namespace bake {

/// A data asset made from a table.
struct TableAsset {
  std::string name;
  engine::Json json;
};

/// The asset of the file's name and, for a table of the bundle "master" that carries its own texts, their text table.
/// Refuses a repeated id and a text that lacks English or Japanese.
std::vector<TableAsset> BakeTable(const CsvTable& table);

/// The one text table of several files, whose ids must not meet.
TableAsset MergeTexts(std::span<const CsvTable> files);

}  // namespace bake
