/*
 * Carries out the words of a shape description and gathers the resulting pieces into a model. A
 * frame holds the current placement, colour, material, layer and node; Group changes it for the
 * length of a body and then puts it back, so settings are inherited inwards only. Words that
 * repeat run their body once per copy under a further placement. Solids either go into the open
 * blend or are painted, placed and kept, and Assemble joins what was kept at the end.
 */
#include "bake/models/model_builder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/models/modifiers.h"
#include "bake/models/solids.h"

namespace bake::shapes {
namespace {

using Body = std::function<void()>;

constexpr float kDefaultBlendTriangles = 600.0f;

glm::mat4 Placement(Vec3 position, Quat rotation = Turn(0), Vec3 scale = Vec3(1.0f)) {
  // A point is scaled first, then turned, then moved.
  return glm::scale(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation), scale);
}

/// One number is a yaw; three are pitch, yaw and roll.
Quat RotationOf(const std::optional<Value>& turn) {
  if (!turn) return Turn(0);
  if (turn->numbers.size() == 1) return Turn(0, turn->Number());
  return Turn(turn->Component(0), turn->Component(1), turn->Component(2));
}

// The cube root of the volume factor, so scales of 1, 1 and 8 count as 2. A mirroring matrix gives
// the same as its unmirrored twin.
float MeanScale(const glm::mat4& matrix) { return std::cbrt(std::abs(glm::determinant(glm::mat3(matrix)))); }

}  // namespace

engine::ModelData ModelBuilder::BuildModel(Call& call) {
  const AssemblySettings settings{call.Number("reach", 0.0f), call.Flag("grounded", true), call.Number("cell", 0.0f)};
  _wantedLayer = call.Text("only");
  // This node goes in before the body runs, ahead of those that AddNode hangs below a parent.
  // Pieces and model are moved out at the end, so the builder serves for one model.
  _model.nodes.emplace_back();
  Group(call, [&] { _interpreter.Run(call.Body(), *this); });
  Assemble(std::move(_pieces), settings, _model);
  return std::move(_model);
}

void ModelBuilder::Group(Call& call, const Body& body) {
  const Frame outside = _frame;
  const Vec3 scale = call.Vector("scale", Vec3(1.0f));
  // Later steps divide by the mean scale and invert the placement, which a zero would make
  // impossible.
  if (scale.x * scale.y * scale.z == 0.0f) throw ShapeError("a scale cannot be zero");
  // Multiplying on the right makes the new placement act within the one around it.
  _frame.placement *= Placement(call.Vector("at", Vec3(0.0f)), RotationOf(call.Take("turn")), scale);
  _frame.color = call.Vector("color", _frame.color);
  _frame.vary = call.Number("vary", _frame.vary);
  _frame.tolerance = call.Number("tolerance", _frame.tolerance);
  _frame.material = call.Text("material", _frame.material);
  _frame.layer = call.Text("layer", _frame.layer);
  if (const auto tile = call.Take("tile")) _frame.tile = ToVec2(*tile);
  _frame.castsShade = call.Flag("casts", _frame.castsShade);
  _frame.takesShade = call.Flag("shaded", _frame.takesShade);
  body();
  _frame = outside;
}

void ModelBuilder::Within(const glm::mat4& placement, const Body& body) {
  const glm::mat4 outside = _frame.placement;
  _frame.placement *= placement;
  body();
  _frame.placement = outside;
}

bool ModelBuilder::Build(Call& call) {
  static const std::map<std::string_view, void (ModelBuilder::*)(Call&)> kWords = {
      {"node", &ModelBuilder::AddNode},  {"blend", &ModelBuilder::AddBlend}, {"mirror", &ModelBuilder::Mirror},
      {"spread", &ModelBuilder::Spread}, {"ring", &ModelBuilder::Ring},      {"scatter", &ModelBuilder::Scatter}};
  if (const auto found = kWords.find(call.Word()); found != kWords.end()) {
    (this->*found->second)(call);
    return true;
  }
  // Words unknown here go to the outer builder, whose answer tells whether anyone knew them.
  return AddSolid(call) || _outer.Build(call);
}

bool ModelBuilder::AddSolid(Call& call) {
  if (!IsSolid(call.Word())) return false;
  Group(call, [&] {
    if (_blend) return _blend->Add(call, _frame.placement, _frame.color);
    // The solid is made before it is scaled, so the tolerance shrinks by as much as the placement
    // enlarges: 0.02 under a scale of 2 becomes 0.01 here and 0.02 again once placed. Painting
    // also comes before placing, so the colour runs along the solid's own height.
    Piece piece = MakeSolid(call, _frame.tolerance / MeanScale(_frame.placement));
    Paint(piece, call);
    piece.Transform(_frame.placement);
    Keep(std::move(piece));
  });
  return true;
}

void ModelBuilder::Paint(Piece& piece, Call& call) {
  const Vec3 top = call.Vector("to", _frame.color);
  // With a vary of 0.2, a draw of 0 gives 0.8 and one of 1 gives 1.2. Without vary nothing is
  // drawn, so the random sequence does not advance.
  const float brightness = _frame.vary == 0.0f ? 1.0f : 1 + _frame.vary * (2 * _interpreter.Variables().Draw() - 1);
  const Bounds bounds = piece.Extent();
  for (Vertex& vertex : piece.vertices) {
    // The floor on the height gives a flat, level piece the lower colour instead of dividing by
    // zero.
    const float height = (vertex.position.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f);
    vertex.color = glm::mix(_frame.color, top, height) * brightness;
  }
}

void ModelBuilder::Keep(Piece piece) {
  // A solid has been painted by now, so its draw is used up even when its layer is not wanted, and
  // the other layers look the same either way.
  if (_frame.layer != _wantedLayer) return;
  if (_frame.tile) TileMap(piece, *_frame.tile);
  _pieces.push_back(
      {std::move(piece), _frame.node, _frame.material, _frame.castsShade, _frame.takesShade, _frame.tolerance});
}

void ModelBuilder::AddNode(Call& call) {
  Group(call, [&] {
    // A node is only moved and turned; any scale or mirroring around it goes into its triangles.
    const glm::mat4 local = glm::inverse(_model.RestMatrix(_frame.node)) * _frame.placement;
    // The axes are rebuilt at right angles with unit length, keeping forward and taking right from
    // a cross product. That cannot yield a mirrored set: a placement flipped in x gives no
    // rotation at all.
    const Vec3 forward = glm::normalize(Vec3(local[2]));
    const Vec3 right = glm::normalize(glm::cross(Vec3(local[1]), forward));
    const Quat rotation = glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
    _model.nodes.push_back(
        {.name = call[0].ToText(), .parent = _frame.node, .position = Vec3(local[3]), .rotation = rotation});
    _frame.node = static_cast<int>(_model.nodes.size()) - 1;
    _interpreter.Run(call.Body(), *this);
  });
}

void ModelBuilder::AddBlend(Call& call) {
  if (_blend) throw ShapeError("a blend cannot hold another");
  Group(call, [&] {
    // Solids join the blend with their full placement, so the number is converted from the group's
    // units to match.
    _blend.emplace(call[0].Number() * MeanScale(_frame.placement));
    _interpreter.Run(call.Body(), *this);
    const auto triangles = static_cast<std::size_t>(call.Number("triangles", kDefaultBlendTriangles));
    // The blend's own layer decides here; those of the solids inside it are not looked at.
    if (_frame.layer == _wantedLayer) Keep(_blend->Mesh(triangles));
    _blend.reset();
  });
}

void ModelBuilder::Mirror(Call& call) {
  const std::string axes = call.Count() > 0 ? call[0].ToText() : "x";
  // The letters are turned into component numbers below, so others must be refused first.
  if (axes.find_first_not_of("xyz") != std::string::npos) throw ShapeError("mirror in \"x\", \"y\", \"z\" or \"xz\"");
  Group(call, [&] {
    for (unsigned copy = 0; copy < 1u << axes.size(); ++copy) {
      Vec3 scale(1.0f);
      // Each bit of `copy` flips one axis, and copy 0 is the original. For "xz" there are four
      // copies with `side` at 1, -1, -1 and 1.
      for (std::size_t i = 0; i < axes.size(); ++i) scale[axes[i] - 'x'] = copy >> i & 1 ? -1.0f : 1.0f;
      const Scope::Level level(_interpreter.Variables());
      _interpreter.Variables().Set("side", scale.x * scale.y * scale.z);
      Within(glm::scale(glm::mat4(1.0f), scale), [&] { _interpreter.Run(call.Body(), *this); });
    }
  });
}

void ModelBuilder::Spread(Call& call) {
  const Vec3 span = ToVec3(call[1]);
  _interpreter.Repeat(call, *this, [&](int index, int count, const Body& body) {
    // The span is the distance between the first and last copy: 3 copies over 4 units stand at -2,
    // 0 and 2, and a single one in the middle.
    const float along = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) - 0.5f : 0.0f;
    Within(Placement(span * along), body);
  });
}

void ModelBuilder::Ring(Call& call) {
  const float radius = call.Count() > 1 ? call[1].Number() : 0.0f;
  // Four copies on a full circle stand at 0, 90, 180 and 270 degrees, without one at 360 that
  // would cover the first. Three over an arc of 90 stand at -45, 0 and 45.
  const float arc = call.Number("arc", 360.0f);
  _interpreter.Repeat(call, *this, [&](int index, int count, const Body& body) {
    // Part of a circle is centred on +z and has a copy at each end.
    const float yaw = arc < 360.0f
                          ? arc * (static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1)) - 0.5f)
                          : arc * static_cast<float>(index) / static_cast<float>(count);
    Within(Placement(Turn(0, yaw) * kAxisZ * radius, Turn(0, yaw)), body);
  });
}

void ModelBuilder::Scatter(Call& call) {
  constexpr float kGoldenAngle = 137.5f;
  const Vec3 radii = ToVec3(call[1]);
  const float tumble = call.Number("tumble", 0.0f);
  const auto spin = [&](float degrees) { return degrees * (2 * _interpreter.Variables().Draw() - 1); };
  // A sunflower's spiral, jittered: random places would clump and leave bald patches.
  _interpreter.Repeat(call, *this, [&](int index, int count, const Body& body) {
    const float share = (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    // Seen from above, the root spreads the copies evenly over the area. With the height below
    // they lie on the upper half of a unit sphere, which the radii then stretch; a y radius of 0
    // gives a flat disc.
    const Vec3 outwards = Turn(0, kGoldenAngle * static_cast<float>(index) + spin(12.0f)) * kAxisZ * std::sqrt(share);
    // Braces fix the order of the three draws, which function arguments would not, so a given
    // random sequence leads to one layout.
    const Vec3 tilt{spin(tumble), spin(180.0f), spin(tumble)};
    Within(Placement((outwards + kAxisY * std::sqrt(1 - share)) * radii, Turn(tilt.x, tilt.y, tilt.z)), body);
  });
}

}  // namespace bake::shapes
