#pragma once

#include <string>

#include "bake/models/language/interpreter.h"

namespace bake::shapes {

/// Runs the inside of a `picture`, whose words are SVG's elements, and gives the SVG document.
class PictureBuilder final : public Builder {
 public:
  explicit PictureBuilder(Interpreter& interpreter) : _interpreter(interpreter) {}

  /// `size` is in the picture's own units. Along an axis that `wraps`, what runs off one edge comes back at the
  /// opposite one.
  std::string BuildDocument(const Block& body, engine::Vec2 size, glm::bvec2 wraps);

  bool Build(Call& call) override;
  void Group(Call& call, const std::function<void()>& body) override;

 private:
  void AddElement(const std::string& tag, Call& call, const std::string& ownAttributes,
                  const std::function<void()>& body);

  Interpreter& _interpreter;
  std::string _markup;
};

}  // namespace bake::shapes
