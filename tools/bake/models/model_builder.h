#pragma once

#include <optional>

#include "bake/models/assembly.h"
#include "bake/models/language/interpreter.h"
#include "bake/models/soft_union.h"

namespace bake::shapes {

/// Runs the inside of a `model`: places shapes, arranges copies and makes nodes.
class ModelBuilder final : public Builder {
 public:
  /// `outer` takes the words that make assets of their own, so that a model can declare its pictures and materials.
  ModelBuilder(Interpreter& interpreter, Builder& outer) : _interpreter(interpreter), _outer(outer) {}

  engine::ModelData BuildModel(Call& call);

  bool Build(Call& call) override;
  void Group(Call& call, const std::function<void()>& body) override;

 private:
  /// What a block hands down to everything in it.
  struct Frame {
    glm::mat4 placement{1.0f};  ///< To the model's space.
    int node = 0;
    Vec3 color{1.0f};
    float vary = 0.0f;
    float tolerance = 0.001f;
    std::string material;
    std::string layer;
    std::optional<Vec2> tile;
    bool castsShade = true;
    bool takesShade = true;
  };

  void Within(const glm::mat4& placement, const std::function<void()>& body);
  bool AddSolid(Call& call);
  void Paint(Piece& piece, Call& call);
  void Keep(Piece piece);

  void AddNode(Call& call);
  void AddBlend(Call& call);
  void Mirror(Call& call);
  void Spread(Call& call);
  void Ring(Call& call);
  void Scatter(Call& call);

  Interpreter& _interpreter;
  Builder& _outer;
  Frame _frame;
  std::string _wantedLayer;         ///< Shapes of any other layer are left out.
  std::optional<SoftUnion> _blend;  ///< Set inside a `blend`.
  std::vector<PlacedPiece> _pieces;
  engine::ModelData _model;
};

}  // namespace bake::shapes
