/*
 * Splits SVG text into pictures that can each be drawn on their own. The text and its library are
 * parsed into trees and indexed by id, the text first so that its ids win. For each sprite element
 * the size, border and density come from attributes, the ids it refers to are gathered
 * recursively, and definitions from outside it are copied into a new document around its content.
 * The index holds bare pointers into the trees, so both parsed documents must outlive every
 * lookup.
 */
#include "bake/interface/svg_document.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "bake/pipeline/sources.h"
#include "engine/core/format.h"

namespace bake {
namespace {

using engine::Error;
using engine::Format;
using engine::Result;
using engine::Vec2;
using engine::Vec4;

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
using ElementsById = std::map<std::string, xmlNode*>;

Document Parse(std::string_view text) {
  // The static runs the set-up once, even when several threads parse at the same time.
  [[maybe_unused]] static const bool initialised = (xmlInitParser(), true);
  // Nothing is fetched from the network. Errors are not printed, but libxml still records the last
  // one, which ReadSvgPictures reads for its line number.
  constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  return {xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kOptions), xmlFreeDoc};
}

std::string_view AsText(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

std::string_view ValueOf(const xmlAttr& attribute) {
  return attribute.children ? AsText(attribute.children->content) : "";
}

std::string Attribute(const xmlNode* element, std::string_view name) {
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    // libxml keeps a prefix apart from the name, so asking for "href" would also find xlink:href.
    // A missing attribute and an empty one both give an empty string.
    if (AsText(attribute->name) == name) return std::string(ValueOf(*attribute));
  }
  return {};
}

std::vector<float> Numbers(const xmlNode* element, std::string_view attribute) {
  std::istringstream text(Attribute(element, attribute));
  std::vector<float> numbers;
  // Stops at the first thing that is not a number: "0 0 24 24" gives four values, an absent
  // attribute none.
  for (float number; text >> number;) numbers.push_back(number);
  return numbers;
}

std::vector<xmlNode*> Children(xmlNode* element) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
    children.push_back(child);
  }
  return children;
}

std::string Markup(xmlNode* element) {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
  xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
  return std::string(AsText(xmlBufferContent(buffer.get())));
}

/// Keeps the entries that `elements` already has.
void Index(xmlNode* element, ElementsById& elements) {
  if (const std::string id = Attribute(element, "id"); !id.empty()) elements.emplace(id, element);
  for (xmlNode* child : Children(element)) Index(child, elements);
}

/// The id in href="#id" or in a value such as url(#id).
std::string ReferencedId(const xmlAttr& attribute) {
  constexpr std::string_view kUrlStart = "url(#";
  const std::string_view value = ValueOf(attribute);
  // A leading '#' counts only in an href, since in fill="#fff" it starts a colour.
  if (AsText(attribute.name) == "href" && value.starts_with('#')) return std::string(value.substr(1));
  if (!value.starts_with(kUrlStart)) return {};
  // In "url(#glow)" the bracket is at 9 and the prefix is 5 long, so the 4 characters "glow"
  // remain.
  return std::string(value.substr(kUrlStart.size(), value.find(')') - kUrlStart.size()));
}

/// Adds every id that `element` uses, directly or through what it uses.
void GatherReferences(xmlNode* element, const ElementsById& elements, std::set<std::string>& ids) {
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    const std::string id = ReferencedId(*attribute);
    // An id is followed only when it is first inserted, which ends the recursion where elements
    // refer to each other in a circle. Ids that nothing defines stay in the set, so that
    // ReadPicture can report them.
    if (!id.empty() && ids.insert(id).second && elements.contains(id)) GatherReferences(elements.at(id), elements, ids);
  }
  for (xmlNode* child : Children(element)) GatherReferences(child, elements, ids);
}

/// Presentation attributes of the root or symbol, which its content inherits.
std::string InheritedAttributes(const xmlNode* element) {
  std::string markup;
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    const std::string_view name = AsText(attribute->name);
    if (name.starts_with("stroke") || name.starts_with("fill") || name.starts_with("font") || name == "color") {
      markup += Format(R"( {0}="{1}")", name, ValueOf(*attribute));
    }
  }
  return markup;
}

/// Reads one to four widths in the order of CSS: top, right, bottom, left.
Vec4 ReadBorder(const xmlNode* element) {
  // As in CSS, a missing side copies the opposite one: "8 12" grows to 8 12 8 12. The result is
  // turned round to left, bottom, right, top, here 12, 8, 12, 8.
  std::vector<float> sides = Numbers(element, "data-border");
  if (sides.empty()) return Vec4(0);
  while (sides.size() < 4) sides.push_back(sides[sides.size() < 2 ? 0 : sides.size() - 2]);
  return {sides[3], sides[2], sides[1], sides[0]};
}

Result<SvgPicture> ReadPicture(xmlNode* element, const ElementsById& elements, float density) {
  const std::vector<float> width = Numbers(element, "width");
  const std::vector<float> height = Numbers(element, "height");
  const bool hasSize = !width.empty() && !height.empty();
  std::vector<float> view = Numbers(element, "viewBox");
  if (view.empty() && hasSize) view = {0, 0, width[0], height[0]};
  if (view.size() != 4 || view[2] <= 0 || view[3] <= 0) return Error{"it needs a viewBox, or a width and a height"};

  SvgPicture picture;
  picture.shape.size = hasSize ? Vec2(width[0], height[0]) : Vec2(view[2], view[3]);
  if (const std::vector<float> rect = Numbers(element, "data-rect"); rect.size() == 2) {
    picture.shape.size = Vec2(rect[0], rect[1]);
    // How far the view reaches past the rect, as left, bottom, right, top. A viewBox of "-4 -4 32
    // 40" with a data-rect of "24 30" gives 4, 6, 4, 4, since the rect starts at the origin.
    picture.shape.outset = {-view[0], view[1] + view[3] - rect[1], view[0] + view[2] - rect[0], -view[1]};
  }
  picture.shape.border = ReadBorder(element);
  picture.shape.tiled = Attribute(element, "data-tiled") == "true";
  const std::vector<float> ownDensity = Numbers(element, "data-density");
  picture.density = ownDensity.empty() ? density : ownDensity[0];

  std::set<std::string> used;
  GatherReferences(element, elements, used);
  // A second index of this element alone tells which ids its content already brings along; only
  // the others need copying into the definitions.
  ElementsById own;
  Index(element, own);
  std::string definitions;
  for (const std::string& id : used) {
    if (!elements.contains(id)) return Error{Format("nothing has the id '{0}'", id)};
    if (!own.contains(id)) definitions += Markup(elements.at(id));
  }
  std::string content;
  for (xmlNode* child : Children(element)) content += Markup(child);

  // A dumped node does not repeat namespaces declared on its ancestors, so the new root declares
  // the usual two. Without an aspect ratio to preserve, the view stretches to whatever size it is
  // drawn at.
  picture.markup = Format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                          R"(viewBox="{0} {1} {2} {3}" preserveAspectRatio="none"><defs>{4}</defs><g{5}>{6}</g></svg>)",
                          view[0], view[1], view[2], view[3], definitions, InheritedAttributes(element), content);
  return picture;
}

}  // namespace

Result<std::vector<SvgPicture>> ReadSvgPictures(std::string_view text, std::string_view library) {
  const Document document = Parse(text);
  if (!document) {
    // Read before the library is parsed, because libxml keeps only the last error.
    const xmlError* error = xmlGetLastError();
    return Error{Format("line {0}: this is not well-formed XML", error ? error->line : 1)};
  }
  xmlNode* root = xmlDocGetRootElement(document.get());
  ElementsById elements;
  Index(root, elements);
  const Document libraryDocument = Parse(library);
  // A library that does not parse adds no ids; a picture that needs one of them then fails by that
  // id.
  if (libraryDocument) Index(xmlDocGetRootElement(libraryDocument.get()), elements);

  const std::vector<float> sheetDensity = Numbers(root, "data-sheet");
  // A number in data-sheet makes the file a sheet: each symbol directly under the root is a
  // picture, and the number is the density of those without their own. Otherwise the root itself
  // is the one picture.
  if (sheetDensity.empty()) {
    Result<SvgPicture> picture = ReadPicture(root, elements, 1);
    if (!picture) return picture.Failure();
    return std::vector{std::move(*picture)};
  }

  std::vector<SvgPicture> pictures;
  for (xmlNode* symbol : Children(root)) {
    if (AsText(symbol->name) != "symbol") continue;
    const std::string id = Attribute(symbol, "id");
    if (id.empty()) return Error{Format("line {0}: a symbol of a sheet needs an id", symbol->line)};
    Result<SvgPicture> picture = ReadPicture(symbol, elements, sheetDensity[0]);
    if (!picture) return Error{Format("symbol '{0}': {1}", id, picture.Message())};
    picture->name = id;
    pictures.push_back(std::move(*picture));
  }
  return pictures;
}

std::vector<SvgPicture> ReadSvgFile(const Sources& sources, const std::string& path) {
  return OrRefuse(ReadSvgPictures(sources.ReadText(path), sources.ReadText(kSharedIcons)), path);
}

}  // namespace bake
