/*
 * Turns the text of a shape list into nested statements in a single pass, by recursive descent.
 * ParseBlock and ParseStatement split the text into words, arguments and braces, and each argument
 * goes through ParseList down the operator levels to a single value. Operators, lists, functions
 * and texts with braces all become Call expressions, which are left for the interpreter to
 * evaluate. The position, line and bracket depth are shared by all the parsing methods, and the
 * first mistake ends the parse with an exception.
 */
#include "bake/models/language/syntax.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace bake::shapes {
namespace {

/// Binary operators, loosest first. Within a level, longer spellings come before their prefixes.
const std::vector<std::vector<std::string_view>> kOperatorLevels = {
    {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// The cast matters because isalnum is undefined for negative characters, which bytes beyond ASCII
// can be.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

Expression Constant(Value value) { return {Expression::Kind::Constant, std::move(value), {}, {}}; }

Expression CallOf(std::string_view name, std::vector<Expression> operands) {
  return {Expression::Kind::Call, {}, std::string(name), std::move(operands)};
}

/// Spaces separate arguments, so an expression holds spaces only inside brackets.
class Parser {
 public:
  Parser(std::string_view source, std::string_view fileName) : _source(source), _fileName(fileName) {}

  Block ParseFile() {
    Block block = ParseBlock();
    // ParseBlock stops only at the end or at a closing brace, so anything left here is a brace
    // without a partner.
    if (!AtEnd()) Fail("this brace closes nothing");
    return block;
  }

 private:
  bool AtEnd() const { return _position >= _source.size(); }
  char Peek() const { return AtEnd() ? '\0' : _source[_position]; }
  bool Sees(std::string_view text) const { return _source.substr(_position).starts_with(text); }
  std::string Location() const { return fmt::format("{}:{}", _fileName, _line); }

  [[noreturn]] void Fail(std::string_view message) const {
    throw ShapeError(fmt::format("{}: {}", Location(), message), true);
  }

  bool Take(std::string_view text) {
    if (!Sees(text)) return false;
    _position += text.size();
    // Newlines must be consumed through Take, or the line numbers in messages drift.
    if (text.ends_with('\n')) ++_line;
    return true;
  }

  void Expect(std::string_view text) {
    if (!Take(text)) Fail(fmt::format("expected \"{}\"", text));
  }

  void SkipSpaces() {
    while (Take(" ") || Take("\t") || Take("\r") || Take("\\\n")) continue;
    // A comment stops short of its newline, which still has to end the statement.
    if (!Sees("//")) return;
    while (!AtEnd() && Peek() != '\n') ++_position;
  }

  void SkipSpacesInBrackets() {
    // Outside brackets a space ends the argument: `a -b` is two arguments, while `(a - b)` is one
    // subtraction.
    if (_bracketDepth == 0) return;
    do {
      SkipSpaces();
    } while (Take("\n"));
  }

  std::string TakeName(bool allowHyphens) {
    const std::size_t start = _position;
    while (IsNameCharacter(Peek()) || (allowHyphens && Peek() == '-')) ++_position;
    return std::string(_source.substr(start, _position - start));
  }

  Block ParseBlock() {
    Block block;
    for (SkipSpaces(); !AtEnd() && Peek() != '}'; SkipSpaces()) {
      if (!Take("\n") && !Take(";")) block.push_back(ParseStatement());
    }
    return block;
  }

  Statement ParseStatement() {
    Statement statement;
    statement.location = Location();
    statement.word = TakeName(false);
    if (statement.word.empty()) Fail(fmt::format("a statement starts with a word, not \"{}\"", Peek()));
    for (SkipSpaces(); !AtEnd() && Peek() != '\n' && Peek() != ';' && Peek() != '}'; SkipSpaces()) {
      if (Take("{")) {
        statement.block = ParseBlock();
        if (!Take("}")) Fail(fmt::format("the brace opened at {} is never closed", statement.location));
        // What follows the closing brace starts a new statement, so `else` may stand on the same
        // line as the brace.
        break;
      }
      std::string key = TakeKey();
      statement.arguments.push_back({std::move(key), ParseList()});
    }
    return statement;
  }

  std::string TakeKey() {
    const std::size_t start = _position;
    std::string key = TakeName(true);
    // Without a single `=` after the name, the position goes back and the text is read as a value.
    // So `a==b` stays a comparison, and `size-1`, first read as one hyphenated name, becomes a
    // subtraction.
    if (!key.empty() && !Sees("==") && Take("=")) return key;
    _position = start;
    return {};
  }

  std::vector<Expression> ParseCommaSeparated() {
    std::vector<Expression> items;
    do {
      items.push_back(ParseBinary(0));
    } while (Take(","));
    return items;
  }

  Expression ParseList() {
    std::vector<Expression> items = ParseCommaSeparated();
    return items.size() == 1 ? std::move(items.front()) : CallOf("list", std::move(items));
  }

  Expression ParseBinary(std::size_t level) {
    if (level == kOperatorLevels.size()) return ParseUnary();
    Expression left = ParseBinary(level + 1);
    for (std::string_view symbol = TakeOperator(level); !symbol.empty(); symbol = TakeOperator(level)) {
      // Folding into `left` groups from the left: `8-3-2` is (8-3)-2, or 3. The right side comes
      // from the next tighter level, so `1+2*3` multiplies first.
      left = CallOf(symbol, {std::move(left), ParseBinary(level + 1)});
    }
    return left;
  }

  std::string_view TakeOperator(std::size_t level) {
    for (const std::string_view symbol : kOperatorLevels[level]) {
      if (Take(symbol)) return symbol;
    }
    return {};
  }

  Expression ParseUnary() {
    SkipSpacesInBrackets();
    // A minus sign becomes a subtraction from zero and binds tighter than the binary operators:
    // `-2*3` is (0-2)*3.
    if (Take("-")) return CallOf("-", {Constant(0.0f), ParseUnary()});
    if (Take("!")) return CallOf("!", {ParseUnary()});
    Expression value = ParsePrimary();
    // The dot stays in the name, which keeps `.x` apart from a function called `x`.
    if (Take(".")) value = CallOf("." + TakeName(false), {std::move(value)});
    SkipSpacesInBrackets();
    return value;
  }

  Expression ParsePrimary() {
    if (Take("#")) return ParseColor();
    if (Take("\"")) return ParseText();
    if (Take("(")) return ParseBracketed(")");
    if (std::isdigit(static_cast<unsigned char>(Peek()))) return ParseNumber();

    std::string name = TakeName(false);
    if (name.empty()) Fail("expected a value; outside brackets, write an expression without spaces");
    if (!Take("(")) return {Expression::Kind::Variable, {}, std::move(name), {}};
    if (Take(")")) return CallOf(name, {});
    ++_bracketDepth;
    // Each comma starts a new operand here, so `max(1,2)` has two, while `max((1,2),3)` has a list
    // as its first.
    std::vector<Expression> operands = ParseCommaSeparated();
    // The depth drops before the closer is taken, so spaces after it separate arguments again
    // unless an outer bracket is still open.
    --_bracketDepth;
    Expect(")");
    return CallOf(name, std::move(operands));
  }

  Expression ParseBracketed(std::string_view closer) {
    ++_bracketDepth;
    Expression inner = ParseList();
    --_bracketDepth;
    Expect(closer);
    return inner;
  }

  Expression ParseNumber() {
    float number = 0.0f;
    const char* end = std::from_chars(&_source[_position], _source.data() + _source.size(), number).ptr;
    _position = end - _source.data();
    return Constant(number);
  }

  Expression ParseColor() {
    const std::string digits = TakeName(false);
    const bool isHex = digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    // Checked before the conversion, as stoi would throw an error of its own without a location.
    if (!isHex || (digits.size() != 6 && digits.size() != 8)) Fail("a colour is #rrggbb or #rrggbbaa");
    std::vector<float> channels;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
      channels.push_back(static_cast<float>(std::stoi(digits.substr(i, 2), nullptr, 16)) / 255.0f);
    }
    return Constant({std::move(channels), Value::Kind::Color});
  }

  Expression ParseText() {
    std::vector<Expression> pieces;
    std::string literal;
    while (!Take("\"")) {
      if (AtEnd() || Peek() == '\n') Fail("a text must end on its line");
      if (Take("{")) {
        // Literals and braces alternate: `"leg {n+1}!"` becomes a `text` call with "leg ", n+1 and
        // "!".
        pieces.push_back(Constant(std::exchange(literal, {})));
        pieces.push_back(ParseBracketed("}"));
      } else {
        literal += _source[_position++];
      }
    }
    if (pieces.empty()) return Constant(std::move(literal));
    pieces.push_back(Constant(std::move(literal)));
    return CallOf("text", std::move(pieces));
  }

  std::string_view _source;
  std::string_view _fileName;
  std::size_t _position = 0;
  int _line = 1;
  int _bracketDepth = 0;
};

}  // namespace

// The block holds its own copies of names, texts and locations, so `source` may go once this
// returns.
Block ParseShapeList(std::string_view source, std::string_view fileName) {
  return Parser(source, fileName).ParseFile();
}

}  // namespace bake::shapes
