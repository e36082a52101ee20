/*
 * Reads a CSV text into comments, columns and rows, and turns a row into JSON on request. The
 * constructor walks the text once with a Scanner and keeps copies of what it finds. A malformed
 * table is refused during that walk, so every stored row has one cell for each column, and the
 * lookups rely on this when they index cells by the column's position.
 */
#include "bake/tables/csv.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace bake {
namespace {

using engine::Json;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kListSuffix = "[]";
constexpr char kListSeparator = ';';

/// Walks the text one record at a time. A quoted cell may hold commas, line breaks and doubled quotes.
class Scanner {
 public:
  Scanner(std::string_view path, std::string_view text) : _path(path), _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }

  // At the end of the text this returns false, so callers may ask without testing AtEnd first.
  bool Take(char expected) {
    if (!_rest.starts_with(expected)) return false;
    Next();
    return true;
  }

  // The stop character itself stays unread, so that the caller can tell which one it was, or that
  // the text ended.
  std::string TakeUntil(std::string_view stops) {
    std::string text;
    while (!AtEnd() && stops.find(_rest.front()) == stops.npos) text += Next();
    return text;
  }

  CsvTable::Row TakeRow() {
    // The line is noted before any cell is read, because a quoted cell with line breaks moves
    // `_line` on.
    CsvTable::Row row{.line = _line};
    do {
      row.cells.push_back(Take('"') ? TakeQuoted(row.line) : TakeUntil(",\n"));
    } while (Take(','));
    // An unquoted cell runs up to a comma, a line break or the end, so only a quoted one can leave
    // anything else here, as in "a"b.
    if (!AtEnd() && !Take('\n')) Refuse("{0}:{1}: text follows a closing quote", _path, _line);
    return row;
  }

 private:
  char Next() {
    const char next = _rest.front();
    _rest.remove_prefix(1);
    _line += next == '\n';
    return next;
  }

  std::string TakeQuoted(int rowLine) {
    std::string text;
    while (true) {
      text += TakeUntil("\"");
      if (!Take('"')) Refuse("{0}:{1}: a quote is never closed", _path, rowLine);
      // A quote right after a quote stands for one in the text: "a""b" yields a"b.
      if (!Take('"')) return text;
      text += '"';
    }
  }

  std::string_view _path;
  std::string_view _rest;
  int _line = 1;
};

Json ValueOf(std::string_view cell) {
  const engine::Result<Json> parsed = Json::Parse(cell);
  // Only numbers and booleans change type; the cell null stays the text "null".
  return parsed && (parsed->IsNumber() || parsed->IsBool()) ? *parsed : Json(cell);
}

Json ListOf(std::string_view cell) {
  Json::Array items;
  for (const std::string_view item : engine::Split(cell, kListSeparator)) items.push_back(ValueOf(engine::Trim(item)));
  return items;
}

}  // namespace

CsvTable::CsvTable(std::string path, std::string_view text) : _path(std::move(path)) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::string plain = engine::ReplaceAll(text, "\r\n", "\n");
  for (Scanner scanner(_path, plain); !scanner.AtEnd();) {
    if (scanner.Take('\n')) continue;
    // A "#" starts a comment only at the beginning of a record, so a first cell that begins with
    // one must be quoted.
    if (scanner.Take('#')) {
      _comments.emplace_back(engine::Trim(scanner.TakeUntil("\n")));
    } else if (_columns.empty()) {
      _columns = scanner.TakeRow().cells;
    } else {
      const Row& row = _rows.emplace_back(scanner.TakeRow());
      if (row.cells.size() == _columns.size()) continue;
      Refuse("{0}: {1} cells for {2} columns; quote a text that holds a comma", Where(row), row.cells.size(),
             _columns.size());
    }
  }
  for (const std::string& column : _columns) {
    if (std::ranges::count(_columns, column) > 1) Refuse("{0}: two columns are named {1}", _path, column);
  }
}

bool CsvTable::HasColumn(std::string_view column) const { return std::ranges::count(_columns, column) > 0; }

const std::string& CsvTable::Cell(const Row& row, std::string_view column) const {
  if (!HasColumn(column)) Refuse("{0}: the column {1} is missing", _path, column);
  return row.cells[std::ranges::find(_columns, column) - _columns.begin()];
}

std::string CsvTable::Setting(std::string_view name) const {
  const std::string start = std::string(name) + ":";
  for (const std::string_view comment : _comments) {
    if (comment.starts_with(start)) return std::string(engine::Trim(comment.substr(start.size())));
  }
  return {};
}

std::string CsvTable::Where(const Row& row) const { return engine::Format("{0}:{1}", _path, row.line); }

Json CsvTable::ToJson(const Row& row) const {
  Json record = Json::Members{};
  for (size_t i = 0; i < _columns.size(); ++i) {
    const std::string& cell = row.cells[i];
    if (cell.empty()) continue;
    std::string_view column = _columns[i];
    const bool isList = column.ends_with(kListSuffix);
    if (isList) column.remove_suffix(kListSuffix.size());

    Json* field = &record;
    // The column a.b[] with the cell "1; x" becomes {"a": {"b": [1, "x"]}}. A language column
    // skips ValueOf, so that a text such as "12" stays a text.
    for (const std::string_view step : engine::Split(column, '.')) field = &field->Edit(step);
    *field = isList ? ListOf(cell) : IsLanguageColumn(column) ? Json(cell) : ValueOf(cell);
  }
  return record;
}

bool IsLanguageColumn(std::string_view column) {
  constexpr std::string_view kCodes[] = {"jp", "en", "han", "kan", "fr", "it", "de", "es", "ko", "pt", "tr"};
  return std::ranges::count(kCodes, engine::Split(column, '_').back()) > 0;
}

}  // namespace bake
