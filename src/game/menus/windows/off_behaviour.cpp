// A component that only templates name.

#include "engine/scene/node.h"

namespace game {
namespace {

/// Switches its node off as it starts: for what a template shows only to its author.
class OffBehaviour final : public engine::Component {
  void Start() override { GetNode().SetActive(false); }
};

}  // namespace

ENGINE_COMPONENT(OffBehaviour);

}  // namespace game
