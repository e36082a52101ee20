/*
 * Takes a shader file apart line by line. Directives set the render state, the properties and
 * other facts about the shader; a line that is none of them, `#ifdef` for one, goes unchanged into
 * the part being filled. `Parse` feeds the lines to one `Parser` and stops at the first that
 * `Read` refuses. Order matters, since an `#include` is merged where it stands: what it states
 * overrides the lines above it and is overridden by those below.
 */
#include "engine/render/shader_source.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <sstream>

#include "engine/core/format.h"

namespace engine {
namespace {

template <class T>
using Choice = std::pair<std::string_view, T>;

constexpr Choice<int> kQueues[] = {{"background", kBackgroundQueue},
                                   {"opaque", kOpaqueQueue},
                                   {"cutout", kCutoutQueue},
                                   {"transparent", 3000},
                                   {"overlay", 4000}};
constexpr Choice<Blend> kBlends[] = {{"off", Blend::Off},
                                     {"alpha", Blend::Alpha},
                                     {"add", Blend::Add},
                                     {"multiply", Blend::Multiply},
                                     {"premultiplied", Blend::Premultiplied}};
constexpr Choice<Cull> kCulls[] = {{"back", Cull::Back}, {"front", Cull::Front}, {"off", Cull::Off}};
constexpr Choice<Depth> kDepths[] = {{"write", Depth::Write}, {"test", Depth::Test}, {"off", Depth::Off}};
constexpr Choice<int> kPropertyTypes[] = {{"texture", 0}, {"float", 1}, {"vec2", 2}, {"vec3", 3}, {"vec4", 4}};
const Choice<Vec4> kTextureFallbacks[] = {
    {"white", Vec4(1.0f)}, {"black", Vec4(0.0f, 0.0f, 0.0f, 1.0f)}, {"clear", Vec4(0.0f)}};

// An unknown word leaves `chosen` as it was, which lets `#queue` try the names first and then a
// number. `type_identity_t` keeps the table out of the deduction of `T`, so that a plain array
// converts to the span.
template <class T>
bool Choose(std::span<const Choice<std::type_identity_t<T>>> choices, std::string_view word, T& chosen) {
  const auto found = std::ranges::find(choices, word, &Choice<T>::first);
  if (found != choices.end()) chosen = found->second;
  return found != choices.end();
}

class Parser {
 public:
  explicit Parser(const ShaderSource::Includes& includes) : _includes(includes) {}

  /// False if the line is a directive that makes no sense.
  bool Read(const std::string& line) {
    // Only the words of a directive lose their `//` comment; shader text is stored from the whole
    // `line`.
    std::istringstream words(line.substr(0, line.find("//")));
    std::string directive, word;
    words >> directive >> word;
    RenderState& state = source.state;
    if (directive == "#queue") return Choose(kQueues, word, state.queue) || ReadNumber(word, state.queue);
    if (directive == "#blend") return Choose(kBlends, word, state.blend);
    if (directive == "#cull") return Choose(kCulls, word, state.cull);
    if (directive == "#depth") return Choose(kDepths, word, state.depth);
    if (directive == "#property") return ReadProperty(word, words);
    // The first and last characters, the quotes, are cut off, so `"fur"` looks up `fur`; a name of
    // no characters is refused.
    if (directive == "#include") return word.size() > 2 && Include(word.substr(1, word.size() - 2));

    if (directive == "#name") {
      source.name = word;
      while (words >> word) source.name += ' ' + word;
    } else if (directive == "#shells") {
      state.shells = true;
      if (!word.empty()) return ReadBareHair(word);
    } else if (directive == "#moves") {
      // `#moves` alone is refused, and `none` is kept as an empty `movedBy`.
      source.placed = !word.empty();
      source.movedBy = word == "none" ? "" : word;
      return source.placed;
    } else if (directive == "#thins") {
      source.keepsHair = true;
      source.thinnedBy.clear();
      // With no names, nothing thins the hair. `word` is cleared each time because a read at the
      // end of the line leaves it unchanged, and the loop would never end.
      for (; !word.empty(); word.clear(), words >> word) source.thinnedBy.push_back(word);
    } else if (directive == "#vertex") {
      _part = &source.vertex;
    } else if (directive == "#fragment") {
      _part = &source.fragment;
    } else {
      *_part += line + '\n';
    }
    return true;
  }

  ShaderSource source;

 private:
  static bool ReadNumber(std::string_view word, int& number) {
    return std::from_chars(word.begin(), word.end(), number).ec == std::errc{};
  }

  // Takes the word only if the whole of it is a number above 0; the negated comparison turns away
  // NaN as well. The word then goes into the common text as it was written, as in `const float
  // kBareHair = 0.002;`.
  bool ReadBareHair(const std::string& word) {
    const std::from_chars_result read = std::from_chars(word.data(), word.data() + word.size(), source.bareHair);
    if (read.ec != std::errc{} || read.ptr != word.data() + word.size() || !(source.bareHair > 0.0f)) return false;
    source.common += "const float kBareHair = " + word + ";\n";
    return true;
  }

  // Reads a type, a name and a fallback: `vec2 _Flow 1` gives (1, 0, 0, 0), since numbers left out
  // stay 0. A texture names a colour instead, white if it names none, and its 0 components skip
  // the loop over numbers. One word more may follow a number property, and it must be `switch`.
  bool ReadProperty(std::string_view type, std::istream& words) {
    ShaderProperty property;
    if (!Choose(kPropertyTypes, type, property.components) || !(words >> property.name)) return false;
    if (property.IsTexture()) {
      std::string fallback = "white";
      words >> fallback;
      if (!Choose(kTextureFallbacks, fallback, property.fallback)) return false;
    }
    for (int i = 0; i < property.components; ++i) words >> property.fallback[i];
    if (std::string last; words >> last) {
      if (last != "switch" || property.IsTexture()) return false;
      property.isSwitch = true;
    }
    Declare(property);
    return true;
  }

  // A second declaration replaces the first and moves to the end, so names stay unique. Places in
  // this list matter: `ShaderVariantCollection` uses them as bit numbers.
  void Declare(const ShaderProperty& property) {
    std::erase_if(source.properties, [&](const ShaderProperty& other) { return other.name == property.name; });
    source.properties.push_back(property);
  }

  bool Include(const std::string& name) {
    const ShaderSource* included = _includes ? _includes(name) : nullptr;
    if (!included) return false;
    // A setting counts as stated if it differs from that of a fresh `RenderState`. An include can
    // thus turn blending from `Off` to `Alpha`, but one that says `off` changes nothing.
    TakeStated(&RenderState::queue, included->state);
    TakeStated(&RenderState::blend, included->state);
    TakeStated(&RenderState::cull, included->state);
    TakeStated(&RenderState::depth, included->state);
    TakeStated(&RenderState::shells, included->state);
    // Only the number is copied here; the line that defines `kBareHair` comes along in the
    // include's common text.
    if (included->bareHair > 0.0f) source.bareHair = included->bareHair;
    if (included->placed) {
      source.placed = true;
      source.movedBy = included->movedBy;
    }
    if (included->keepsHair) {
      source.keepsHair = true;
      source.thinnedBy = included->thinnedBy;
    }
    for (const ShaderProperty& property : included->properties) Declare(property);
    // Each text joins its own part, whichever part `_part` points to, and the lines after the
    // include go on filling that one.
    source.common += included->common;
    source.vertex += included->vertex;
    source.fragment += included->fragment;
    return true;
  }

  /// An include that is silent on a setting leaves it as it is.
  template <class T>
  void TakeStated(T RenderState::*setting, const RenderState& included) {
    if (included.*setting != RenderState{}.*setting) source.state.*setting = included.*setting;
  }

  // Held by reference, so the function must outlive the parser, as it does within `Parse`.
  const ShaderSource::Includes& _includes;
  // Points into this parser's own `source`; a copied parser would go on writing to the first
  // one's.
  std::string* _part = &source.common;
};

}  // namespace

Result<ShaderSource> ShaderSource::Parse(std::string_view text, const Includes& includes) {
  Parser parser(includes);
  std::istringstream lines{std::string(text)};
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    if (!parser.Read(line)) return Error{Format("line {0}: cannot follow \"{1}\"", number, line)};
  }
  return std::move(parser.source);
}

}  // namespace engine
