#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "game/walk/camera/scenery_clearance.h"

namespace game {
namespace {

using engine::Vec3;

/// A shrub 0.6 m round and 0.6 m high at the origin, and a tree 2 m round and 5 m high 6 m to the east, marked as the
/// park marks them; the pet stands between them, looked at half a metre above its back.
class Scenery : public testing::Test {
 protected:
  Scenery() {
    Mark({0, 0, 0}, 0.6f, 0.6f);
    Mark({6, 0, 0}, 2, 5);
    Mark({0, 0, -9}, 1, 1)->SetActive(false);  // A statue that is not shown this walk.
    _scenery.Collect();
  }
  ~Scenery() override {
    for (engine::Node* mark : _marks) engine::DestroyImmediate(*mark);
  }

  engine::Node* Mark(Vec3 foot, float radius, float height) {
    engine::Node& solid = engine::Node::Create("Solid");
    solid.SetPosition(foot);
    engine::Node::Create("Reach", &solid).SetPosition(foot + Vec3(radius, height, 0));
    _marks.push_back(&solid);
    return &solid;
  }

  bool InAny(Vec3 point) const {
    for (const auto& solid : _scenery.Solids()) {
      if (solid.Holds(point)) return true;
    }
    return false;
  }

  std::vector<engine::Node*> _marks;
  SceneryClearance _scenery;
};

TEST_F(Scenery, TheCameraRisesOverWhatIsLowDrawsInBeforeWhatIsTallAndElseStaysWhereItIs) {
  ASSERT_EQ(_scenery.Solids().size(), 2u) << "the hidden statue is not in the way";
  const Vec3 look{2.5f, 0.8f, 0};
  const struct {
    const char* what;
    Vec3 wanted;
    bool rises, drawsIn;
  } cases[] = {
      {"in the open", {2.5f, 1.3f, -2.5f}, false, false},  {"inside the shrub", {0.2f, 0.5f, 0.1f}, true, false},
      {"behind the shrub", {-1.2f, 0.6f, 0}, true, false}, {"inside the tree", {5, 1.5f, 0}, false, true},
      {"behind the tree", {9, 1.3f, 0.5f}, false, true},
  };
  for (const auto& c : cases) {
    const Vec3 at = _scenery.Clear(look, c.wanted);
    EXPECT_FALSE(InAny(at)) << c.what;
    EXPECT_EQ(at.y > c.wanted.y + 0.01f, c.rises) << c.what;
    EXPECT_EQ(glm::length(engine::Flat(at - look)) < glm::length(engine::Flat(c.wanted - look)) - 0.01f, c.drawsIn)
        << c.what;
    if (!c.rises && !c.drawsIn) {
      EXPECT_EQ(at, c.wanted) << c.what;
    }
    // Whatever it does, the camera sees the pet over or past the scenery.
    for (float u = 0.05f; u <= 1; u += 0.05f) EXPECT_FALSE(InAny(look + (at - look) * u)) << c.what << " at " << u;
  }
}

}  // namespace
}  // namespace game
