/*
 * Turns the statements of a picture into SVG text. `BuildDocument` has the interpreter run the
 * body, which calls back into `Build` for a word and `Group` for a block, and both append to
 * `_markup` through `AddElement`. Nested bodies write between their parent's tags, so the order of
 * calls is the order of the document. `_markup` is never emptied, so a builder serves for one
 * document.
 */
#include "bake/models/picture_builder.h"

#include <fmt/format.h>

#include <map>

namespace bake::shapes {
namespace {

/// The SVG elements that a picture may use, with the attributes that their placed values fill, number by number.
const std::map<std::string_view, std::vector<std::string_view>> kElements = {
    {"rect", {"x", "y", "width", "height"}},
    {"circle", {"cx", "cy", "r"}},
    {"ellipse", {"cx", "cy", "rx", "ry"}},
    {"line", {"x1", "y1", "x2", "y2"}},
    {"path", {"d"}},
    {"linearGradient", {"id", "x1", "y1", "x2", "y2"}},
    {"radialGradient", {"id"}},
    {"stop", {"offset"}},
    {"clipPath", {"id"}},
    {"filter", {"id"}},
    {"feGaussianBlur", {"stdDeviation"}}};

// A bare "&" or "<" in a value would break the XML.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
  return escaped;
}

std::string Attribute(std::string_view key, const Value& value) {
  return fmt::format(" {}=\"{}\"", key, Escaped(value.ToText()));
}

// Flattens the placed values into single ones before matching them with `keys`: the pairs 10 20
// and 30 40 fill a rect's x, y, width and height. Too many values are refused, while too few just
// leave the last attributes out.
std::string PlacedAttributes(const Call& call, const std::vector<std::string_view>& keys) {
  std::vector<Value> values;
  for (std::size_t i = 0; i < call.Count(); ++i) {
    if (call[i].IsText()) values.push_back(call[i]);
    values.insert(values.end(), call[i].numbers.begin(), call[i].numbers.end());
  }
  if (values.size() > keys.size()) throw ShapeError(fmt::format("\"{}\" takes {} values", call.Word(), keys.size()));
  std::string attributes;
  for (std::size_t i = 0; i < values.size(); ++i) attributes += Attribute(keys[i], values[i]);
  return attributes;
}

// SVG applies the rightmost transform first, so an element is scaled, then turned, then moved,
// whatever order the call names them in. `at` therefore isn't affected by `scale` or `turn`.
std::string TransformAttribute(Call& call) {
  std::string transform;
  if (const auto at = call.Take("at")) transform += fmt::format("translate({}) ", at->ToText());
  if (const auto turn = call.Take("turn")) transform += fmt::format("rotate({}) ", turn->ToText());
  if (const auto scale = call.Take("scale")) transform += fmt::format("scale({})", scale->ToText());
  return transform.empty() ? transform : Attribute("transform", transform);
}

}  // namespace

std::string PictureBuilder::BuildDocument(const Block& body, engine::Vec2 size, glm::bvec2 wraps) {
  _interpreter.Run(body, *this);
  std::string copies = "<use href=\"#all\"/>";
  // Backgrounds end at the edges, so the copies around the middle one add only what they spill into it.
  for (const int place : {0, 1, 2, 3, 5, 6, 7, 8}) {
    // Numbers the cells of a 3 by 3 grid row by row: place 0 is (-1, -1) and place 5 is (1, 0).
    // Place 4 is the middle one, which `copies` already holds.
    const engine::Vec2 offset = engine::Vec2(place % 3 - 1, place / 3 - 1) * size;
    // Drops shifts along an axis that doesn't wrap, so the corner copies remain only when both
    // axes do.
    if ((offset.x != 0 && !wraps.x) || (offset.y != 0 && !wraps.y)) continue;
    copies += fmt::format("<use href=\"#all\" x=\"{}\" y=\"{}\"/>", offset.x, offset.y);
  }
  // The drawing sits in `defs`, which shows nothing by itself; it appears only through the `use`
  // elements.
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {0} {1}\" width=\"{0}\" height=\"{1}\" "
      "preserveAspectRatio=\"none\"><defs><g id=\"all\">{2}</g></defs>{3}</svg>",
      size.x, size.y, _markup, copies);
}

bool PictureBuilder::Build(Call& call) {
  const auto found = kElements.find(call.Word());
  // An unknown word is reported to the caller rather than refused here.
  if (found == kElements.end()) return false;
  AddElement(call.Word(), call, PlacedAttributes(call, found->second), [&] { _interpreter.Run(call.Body(), *this); });
  return true;
}

void PictureBuilder::Group(Call& call, const std::function<void()>& body) {
  // A bare loop leaves no group behind, since a gradient's stops must be its own children.
  if (!call.HasKeys()) return body();
  AddElement("g", call, {}, body);
}

void PictureBuilder::AddElement(const std::string& tag, Call& call, const std::string& ownAttributes,
                                const std::function<void()>& body) {
  // `TransformAttribute` has to come before `TakeRest`, or `at`, `turn` and `scale` would be
  // written out as plain attributes too. The remaining keys pass through under their own names, so
  // any SVG attribute can be given.
  _markup += "<" + tag + ownAttributes + TransformAttribute(call);
  for (const auto& [key, value] : call.TakeRest()) _markup += Attribute(key, value);
  _markup += ">";
  body();
  _markup += "</" + tag + ">";
}

}  // namespace bake::shapes
