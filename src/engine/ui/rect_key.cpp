// The "rect" key of a template's node: a rectangle by its distances from the parent's edges.

#include <optional>

#include "engine/assets/asset_reader.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// The placing along one axis. Both margins stretch the rectangle; a length is hung from the one margin given, or
/// else centred.
struct Span {
  struct Resolved {
    float anchorMin, anchorMax, from, to;
  };

  Resolved Resolve(float inset) const {
    if (!length || (low && high)) return {0, 1, low.value_or(inset) + shift, -high.value_or(inset) + shift};
    if (low) return {0, 0, *low + shift, *low + *length + shift};
    if (high) return {1, 1, -*high - *length + shift, -*high + shift};
    return {0.5f, 0.5f, shift - *length / 2, shift + *length / 2};
  }

  std::optional<float> low, high, length;
  float shift = 0;
};

struct Placing {
  void Declare(Fields& fields) {
    fields("left", across.low);
    fields("right", across.high);
    fields("width", across.length);
    fields("x", across.shift);
    fields("bottom", up.low);
    fields("top", up.high);
    fields("height", up.length);
    fields("y", up.shift);
    fields("size", size);
    fields("inset", inset);
    fields("pivot", pivot);
  }

  Span across, up;
  std::optional<Vec2> size;
  Vec2 inset;
  Vec2 pivot{0.5f};
};

void ReadRect(Node& node, const Json& json, AssetReader& reader) {
  Placing placing;
  FieldsOf(placing).Read(json, reader);
  if (placing.size) {
    placing.across.length = placing.size->x;
    placing.up.length = placing.size->y;
  }
  const Span::Resolved x = placing.across.Resolve(placing.inset.x);
  const Span::Resolved y = placing.up.Resolve(placing.inset.y);
  node.GetOrAdd<RectTransform>().Author({{x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax}},
                                        {{x.from, y.from}, {x.to, y.to}}, placing.pivot);
}

const bool kRectIsRegistered = RegisterNodeKey("rect", ReadRect);

}  // namespace
}  // namespace engine
