#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/pipeline/sources.h"
#include "engine/core/json.h"

namespace bake {

/// A CSV file: comment lines that begin with "#", a header, and rows. docs/tables.md describes the columns.
class CsvTable {
 public:
  struct Row {
    int line = 0;  ///< Where it starts in the file, from 1.
    std::vector<std::string> cells;
  };

  /// Refuses an open quote, a repeated column and a row of the wrong length.
  CsvTable(std::string path, std::string_view text);
  static CsvTable Read(const Sources& sources, const std::string& path) { return {path, sources.ReadText(path)}; }

  const std::string& Path() const { return _path; }
  const std::vector<std::string>& Columns() const { return _columns; }
  const std::vector<Row>& Rows() const { return _rows; }

  bool HasColumn(std::string_view column) const;
  /// Refuses a column that the table lacks.
  const std::string& Cell(const Row& row, std::string_view column) const;
  /// The value of a comment line "# name: value"; empty without one.
  std::string Setting(std::string_view name) const;
  /// The file and line, for a refusal.
  std::string Where(const Row& row) const;

  /// The row as a JSON object. Empty cells are left out.
  engine::Json ToJson(const Row& row) const;

 private:
  std::string _path;
  std::vector<std::string> _comments;
  std::vector<std::string> _columns;
  std::vector<Row> _rows;
};

/// True for "en", "name_jp" and the like.
bool IsLanguageColumn(std::string_view column);

}  // namespace bake
