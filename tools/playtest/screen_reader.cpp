/*
 * Works out what a player could see and touch at one moment, from a copy of the interface's
 * element list and tests of points against whatever is drawn above them. `Find` chooses a search
 * by the kind of target, and searches by path, text or id all go through a `View`. There an
 * element's index doubles as its depth, since the list runs from the bottom of the drawing order
 * to the top. Nodes outside the interface are projected through the main camera and tested against
 * the whole list.
 */
#include "playtest/screen_reader.h"

#include "engine/core/strings.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "playtest/facing.h"
#include "playtest/text_match.h"

namespace playtest {
namespace {

using namespace engine;

// For texts it is held against the element's alpha times the text's own: 0.5 times 0.5 gives 0.25,
// which is too faint to count.
constexpr float kLegibleAlpha = 0.3f;
// Below this an element hides nothing beneath it, and a sighting whose lowest element is below it
// counts as fading.
constexpr float kSolidAlpha = 0.99f;

/// Where on a thing a finger is tried, as shares of its box.
constexpr Vec2 kAimingPoints[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}};

Node& NodeOf(const Element& element) { return element.graphic->GetNode(); }
bool IsEmpty(const Rect& rect) { return rect.Size().x <= 0 || rect.Size().y <= 0; }
// Such elements may still catch a finger, but they do not count as shields, so a label under a
// bare tap area stays reachable.
bool IsUnseen(const Element& element) {
  return element.graphic->color.a == 0 || dynamic_cast<const TapArea*>(element.graphic);
}

/// The display at one moment.
class View {
 public:
  // The list is copied, but the elements still point at the live graphics, so a view is only good
  // for the moment in which it was made.
  View() {
    const std::span<const Element> shown = Interface::Elements();
    _elements.assign(shown.begin(), shown.end());
  }

  /// Topmost first.
  std::vector<Sighting> Texts() const {
    std::vector<Sighting> sightings;
    // The test comes before the decrement, so the unsigned index cannot wrap inside the body, and
    // an empty list ends the loop at once.
    for (std::size_t i = _elements.size(); i-- > 0;) {
      const Element& element = _elements[i];
      Text* text = dynamic_cast<Text*>(element.graphic);
      if (!text || text->GetText().empty() || element.alpha * text->color.a < kLegibleAlpha) continue;
      const Rect ink = element.InkBounds();
      if (std::optional<Sighting> sighting = Sight(NodeOf(element), ink, i)) {
        sighting->text = OneLine(text->GetText());
        sightings.push_back(*sighting);
      }
    }
    return sightings;
  }

  // The lowest legible element inside the node gives the depth and the clip. With no such element
  // the node is not in view, even if it is active.
  std::optional<Sighting> SightElement(Node& node) const {
    const auto isPart = [&](const Element& each) { return each.alpha >= kLegibleAlpha && NodeOf(each).IsWithin(node); };
    const auto first = std::ranges::find_if(_elements, isPart);
    if (first == _elements.end()) return std::nullopt;
    // A node may have an empty rectangle, or one clipped away, while its parts still show; then
    // the bounds of the lowest part are aimed at instead.
    const Rect box = Intersection(BoundsOf(RectOf(node), node.LocalToWorld()), first->clip);
    std::optional<Sighting> sighting =
        Sight(node, IsEmpty(box) ? first->VisibleBounds() : box, first - _elements.begin());
    if (sighting) sighting->text = LabelsOf(node);
    return sighting;
  }

  // Depth 0 sets every element of the interface above the node, as the scene lies behind them all.
  // A node without renderers is aimed at by its own position, and a point with z of 0 or less is
  // not in front of the camera.
  std::optional<Sighting> SightInScene(Node& node) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 centre = node.GetInChildren<Renderer>() ? BoundsOfRenderers(node).Center() : node.Position();
    const Vec3 point = camera->WorldToScreenPoint(centre);
    if (point.z <= 0 || !Rect{Vec2(0), Screen::Size()}.Contains(point) || IsHidden(point, node, 0)) return std::nullopt;
    return Sighting{.path = node.Path(), .point = point, .isReachable = !IsShielded(point, node, 0)};
  }

  /// The nodes that answer a finger on any element.
  std::vector<Node*> Receivers() const {
    // Several elements can lead to one node, such as the icon and the label of a button, and one
    // node can take both press and drag, so repeats are dropped.
    std::vector<Node*> nodes;
    for (const Element& element : _elements) {
      if (!element.graphic->takesTaps) continue;
      const PointerRouter::Receivers receivers = PointerRouter::ReceiversOf(&NodeOf(element));
      for (Node* node : {receivers.press, receivers.drag}) {
        if (node && std::ranges::count(nodes, node) == 0) nodes.push_back(node);
      }
    }
    return nodes;
  }

  /// What the legible texts inside it say.
  std::string WordsWithin(const Node& node) const {
    std::string words;
    for (const Element& element : _elements) {
      Text* text = dynamic_cast<Text*>(element.graphic);
      if (text && element.alpha * text->color.a >= kLegibleAlpha && NodeOf(element).IsWithin(node)) {
        words += " " + text->GetText();
      }
    }
    return OneLine(words);
  }

 private:
  /// `depth` is the place of the node's lowest element in the order of drawing.
  std::optional<Sighting> Sight(Node& node, const Rect& box, std::size_t depth) const {
    if (IsEmpty(box)) return std::nullopt;
    // The first point that is not hidden is kept as a fallback, and only a point that reaches the
    // node replaces it and ends the search. If the centre is hidden, the second point open but
    // shielded and the third reachable, the third wins.
    std::optional<Sighting> sighting;
    for (const Vec2& share : kAimingPoints) {
      // For a box of 100 by 40 at the origin the points are 50,20, then 20,20 and 80,20, then 50,6
      // and 50,34.
      const Vec2 point = box.min + box.Size() * share;
      if (IsHidden(point, node, depth)) continue;
      const bool reaches = Reaches(point, node, depth);
      if (!sighting || reaches) sighting = Sighting{.path = node.Path(), .point = point, .isReachable = reaches};
      if (reaches) break;
    }
    if (!sighting) return std::nullopt;
    const Ref<Control> control = node.GetInParents<Control>();
    sighting->isDisabled = control && !control->IsInteractable();
    sighting->isFading = _elements[depth].alpha < kSolidAlpha;
    return sighting;
  }

  /// A control must get the tap itself; a mere label or picture must only lie open.
  bool Reaches(Vec2 point, Node& node, std::size_t depth) const {
    const PointerRouter::Receivers own = PointerRouter::ReceiversOf(&node);
    if (!own.press && !own.drag) return !IsShielded(point, node, depth);
    const PointerRouter::Receivers actual = PointerRouter::ReceiversAt(point);
    // A node that takes drags itself is judged by who would get the drag. Otherwise its press
    // decides: a button in a scrolling list has the list as its drag receiver, and what matters is
    // that the button gets the press.
    return own.press && own.drag != &node ? actual.press == own.press : actual.drag == own.drag;
  }

  template <class Covers>
  bool AnyAbove(const Node& node, std::size_t depth, Covers covers) const {
    // The range starts at the node's own lowest element, so whatever lies within the node is left
    // out; otherwise its own background or label could cover it.
    return std::any_of(_elements.begin() + depth, _elements.end(),
                       [&](const Element& each) { return covers(each) && !NodeOf(each).IsWithin(node); });
  }

  // Only solid, opaque elements hide a point. A half-faded panel leaves it in view, though it may
  // still shield it from a finger.
  bool IsHidden(Vec2 point, const Node& node, std::size_t depth) const {
    return AnyAbove(node, depth, [&](const Element& each) {
      return each.alpha >= kSolidAlpha && each.graphic->IsOpaque() && each.VisibleBounds().Contains(point);
    });
  }

  /// Under a scrim, say.
  bool IsShielded(Vec2 point, const Node& node, std::size_t depth) const {
    return AnyAbove(node, depth, [&](const Element& each) { return each.Catches(point) && !IsUnseen(each); });
  }

  // Goes by which node answers a press on the text, not by nesting as `WordsWithin` does, so a
  // large panel does not collect the labels of the buttons in it.
  std::string LabelsOf(const Node& node) const {
    std::string labels;
    for (const Element& element : _elements) {
      Text* text = dynamic_cast<Text*>(element.graphic);
      if (text && PointerRouter::ReceiversOf(&NodeOf(element)).press == &node) labels += " " + text->GetText();
    }
    return OneLine(labels);
  }

  std::vector<Element> _elements;
};

void GatherByPath(Node& node, std::string_view ending, std::vector<Node*>& found) {
  if (!node.IsActive()) return;
  // The first test demands the node's whole name at the end, so "utton" does not find "Button";
  // the second checks the rest of the path. An inactive node has already cut off its whole subtree
  // above.
  if (ending.ends_with(node.Name()) && node.Path().ends_with(ending)) found.push_back(&node);
  for (Node* child : node.Children()) GatherByPath(*child, ending, found);
}

std::vector<Sighting> FindByPath(const View& view, std::string_view ending) {
  const std::vector<Node*> nodes = NodesByPath(ending);
  std::vector<Sighting> sightings;
  for (Node* node : nodes) {
    const bool isInterface = node->GetInParents<Canvas>() || node->GetInChildren<Canvas>();
    std::optional<Sighting> sighting = isInterface ? view.SightElement(*node) : view.SightInScene(*node);
    if (!sighting) continue;
    // A node that answers no press of its own has no labels, so the texts inside it stand in for
    // them.
    if (isInterface && sighting->text.empty()) sighting->text = view.WordsWithin(*node);
    sightings.push_back(*sighting);
  }
  return sightings;
}

/// A whole text is preferred to one that only contains the words.
std::vector<Sighting> FindByText(const View& view, const std::string& words) {
  std::vector<Sighting> sightings = view.Texts();
  std::erase_if(sightings, [&](const Sighting& each) { return !Contains(each.text, words); });
  // Stable, so that the topmost still comes first within each half. `Find` sorts by reach
  // afterwards, so a reachable "Play again" still beats a covered "Play".
  std::ranges::stable_partition(sightings, [&](const Sighting& each) { return each.text == words; });
  return sightings;
}

std::vector<Sighting> FindById(const View& view, std::string_view id) {
  // An id without a translation gives the same empty result as a text that is not in view.
  const std::optional<std::string> text = Text::Translate(id);
  if (!text) return {};
  const std::string pattern = OneLine(*text);
  std::vector<Sighting> sightings = view.Texts();
  std::erase_if(sightings, [&](const Sighting& each) { return !FitsPattern(each.text, pattern); });
  return sightings;
}

std::vector<Sighting> InReadingOrder(std::vector<Sighting> sightings) {
  // y grows upwards, so it is negated to put the top row first. Rounding keeps a row together:
  // texts at 300,1200.4 and 100,1199.8 both count as 1200, and the one at x 100 comes first.
  std::ranges::stable_sort(sightings, {},
                           [](const Sighting& each) { return std::pair(-RoundToInt(each.point.y), each.point.x); });
  return sightings;
}

std::string Position(const Sighting& sighting) {
  constexpr std::size_t kColumnWidth = 11;
  std::string position = Format("{0},{1}", RoundToInt(sighting.point.x), RoundToInt(sighting.point.y));
  // Pads or cuts to the column's width. The longest usual position, "1080,1920", has 9 characters
  // and leaves two blanks.
  position.resize(kColumnWidth, ' ');
  return position;
}

}  // namespace

std::vector<Sighting> Find(const Target& target) {
  if (target.kind == Target::Kind::Point) {
    // The extra unit takes in the far edges, such as 1080,1920 on a screen of that size. A point
    // is not tested for covers; it keeps the default of being reachable.
    if (!Rect{Vec2(0), Screen::Size() + 1.0f}.Contains(target.point)) return {};
    return {{.point = target.point}};
  }
  if (target.kind == Target::Kind::Facing) {
    const std::optional<Sighting> sighting = SightFacing(target);
    return sighting ? std::vector{*sighting} : std::vector<Sighting>{};
  }
  const View view;
  std::vector<Sighting> sightings = target.kind == Target::Kind::Path   ? FindByPath(view, target.name)
                                    : target.kind == Target::Kind::Text ? FindByText(view, OneLine(target.name))
                                                                        : FindById(view, target.name);
  // False sorts before true, so a reachable but disabled match comes before a covered one that is
  // enabled. Ties keep the order of the search.
  std::ranges::stable_sort(sightings, {},
                           [](const Sighting& each) { return std::pair(!each.isReachable, each.isDisabled); });
  return sightings;
}

std::vector<Node*> NodesByPath(std::string_view ending) {
  std::vector<Node*> nodes;
  for (Node* root : Scenes::Roots()) GatherByPath(*root, ending, nodes);
  return nodes;
}

std::vector<Node*> SceneNodesInView(const Target& target) {
  if (target.kind != Target::Kind::Path) return {};
  std::vector<Node*> nodes = NodesByPath(target.name);
  const View view;
  // Keeps the scene side of the same canvas test that `FindByPath` makes, so a node of the
  // interface is never returned here.
  std::erase_if(nodes, [&](Node* node) {
    return node->GetInParents<Canvas>() || node->GetInChildren<Canvas>() || !view.SightInScene(*node);
  });
  return nodes;
}

std::vector<Sighting> VisibleTexts() { return InReadingOrder(View().Texts()); }

std::vector<Sighting> ReachableControls() {
  const View view;
  std::vector<Sighting> sightings;
  for (Node* node : view.Receivers()) {
    const std::optional<Sighting> sighting = view.SightElement(*node);
    if (sighting && sighting->isReachable) sightings.push_back(*sighting);
  }
  return InReadingOrder(std::move(sightings));
}

// Covered texts are listed and marked, while covered controls are left out. Disabled controls stay
// in, with a mark.
std::string DescribeScreen() {
  std::string description = "Texts (x,y from the lower left of 1080 x 1920):\n";
  for (const Sighting& text : VisibleTexts()) {
    description += Format("  {0}\"{1}\"{2}\n", Position(text), text.text, text.isReachable ? "" : " (covered)");
  }
  description += "Can be tapped:\n";
  for (const Sighting& control : ReachableControls()) {
    description +=
        Format("  {0}{1}{2}{3}\n", Position(control), control.path,
               control.text.empty() ? "" : " \"" + control.text + "\"", control.isDisabled ? " (disabled)" : "");
  }
  return description;
}

}  // namespace playtest
