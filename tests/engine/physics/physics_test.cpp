/*
 * Tests ray casts against shapes and meshes, then the motion and contact events of simulated
 * bodies. The ray tests compare distances worked out by hand or by a second route to the same
 * surface. The body tests build a scene from Ground and Ball, step frames, and read the node's
 * position, the body's velocity or what Listener recorded. Flags and velocities are set on the
 * body between frames and take effect as the frames run.
 */
#include "engine/physics/physics.h"

#include "engine/physics/volume.h"

#include <gtest/gtest.h>

#include "engine/runtime/frame_loop.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace engine {
namespace {

using support::RunFrames;
using support::RunSeconds;

// Writes trigger events as one string, so that their order can be compared at once: "[-]" means
// entered, stayed one frame, left. Collisions are kept as normals and a count of partings.
struct Listener : Component {
  void OnTriggerEnter(Collider&) override { trace += '['; }
  void OnTriggerStay(Collider&) override { trace += '-'; }
  void OnTriggerExit(Collider&) override { trace += ']'; }
  void OnCollisionEnter(const Collision& collision) override { bumps.push_back(collision.normal); }
  void OnCollisionExit(const Collision&) override { ++partings; }

  std::string trace;
  std::vector<Vec3> bumps;
  int partings = 0;
};

Node& Ground() {
  auto& box = Node::Create("Ground").Add<BoxCollider>();
  box.size = {10, 0.02f, 10};
  // Half the thickness below zero, which puts the top face at y = 0; resting heights in the tests
  // then equal the ball's radius.
  box.center.y = -0.01f;
  return box.GetNode();
}

RigidBody& Ball(Vec3 position, float radius) {
  Node& node = Node::Create("Ball");
  node.SetPosition(position);
  node.Add<SphereCollider>().radius = radius;
  node.Add<Listener>();
  return node.Add<RigidBody>();
}

TEST(Physics, RaysMeetShapesWhereTheyAreNowAndMissFromInside) {
  Node& node = Node::Create("Shapes");
  Collider* shapes[] = {&node.Add<BoxCollider>(), &node.Add<SphereCollider>(), &node.Add<CapsuleCollider>()};
  // Scaled by 2 and centred at z = 5, each shape has its near side at z = 4.
  node.SetLocalPose({0, 0, 5}, Euler(0, 0, 90), Vec3(2));
  for (Collider* shape : shapes) {
    const auto hit = shape->Raycast({{}, kForward});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
    // This ray starts at the shapes' centre, and a ray from inside reports no hit.
    EXPECT_FALSE(shape->Raycast({{0, 0, 5}, kRight}));
    EXPECT_FALSE(shape->Raycast({{}, kForward}, 3.9f));
  }
  // The surface met lies at x = 9 - 7 = 2, beyond the scaled sphere's reach of 1, so the query has
  // to take the nearest hit among the three shapes.
  EXPECT_NEAR(Physics::Raycast({{9, 0, 5}, -kRight})->distance, 7, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({{}, kForward}, kEndless, LayerMask::Of({"Other"})));
}

// A ray straight down, as the pets' feet cast, takes a way of its own through a mesh's triangles: it must find the
// ground that a slanted ray finds, on the corners and edges of a moved, turned and stretched mesh too.
TEST(Physics, ARayStraightDownMeetsAMeshWhereASlantedOneDoes) {
  constexpr int kCells = 4;
  std::vector<Vec3> points;
  for (int z = 0; z <= kCells; ++z) {
    // Gives uneven heights from 0 to 1.2: x = 2, z = 1 yields 17 % 5 = 2, so 0.6.
    for (int x = 0; x <= kCells; ++x) points.emplace_back(x, 0.3f * static_cast<float>((x * 7 + z * 3) % 5), z);
  }
  SubMesh ground;
  for (std::uint32_t z = 0; z < kCells; ++z) {
    for (std::uint32_t x = 0; x < kCells; ++x) {
      // A row holds kCells + 1 = 5 points. For x = 1, z = 2 corner is 11, right 12 and up 16, and
      // the cell's two triangles share the edge from 12 to 16.
      const std::uint32_t corner = z * (kCells + 1) + x, right = corner + 1, up = corner + kCells + 1;
      ground.indices.insert(ground.indices.end(), {corner, up, right, right, up, up + 1});
    }
  }
  const SubMesh subMeshes[] = {ground};
  const Volume mesh{Volume::Kind::Triangles, {40, 1, -25}, Euler(0, 30, 0), {2, 0.5f, 3}, points, subMeshes};
  // Must apply scale, then rotation, then the shift, as the volume does, or the rays would be
  // aimed at other spots than intended.
  const auto world = [&](Vec2 local) { return mesh.center + mesh.rotation * (Vec3(local.x, 0, local.y) * mesh.size); };
  for (float z = 1.25f; z < kCells; z += 0.5f) {
    for (float x = 1.25f; x < kCells; x += 0.5f) {
      // Rounding down one or both coordinates moves the spot from a triangle's inside onto a
      // cell's edge or corner.
      for (const Vec2& spot :
           {Vec2(x, z), Vec2(std::floor(x), z), Vec2(x, std::floor(z)), Vec2(std::floor(x), std::floor(z))}) {
        const Vec3 below = world(spot);
        const Vec3 slant = Normalized(Vec3(0.01f, -1, 0.02f));
        const auto down = mesh.Raycast({below + Vec3(0, 5, 0), -kUp}, 10);
        // Starts 4 back along the slant, so it passes 1 above the spot and lands almost beneath
        // it, at most about 0.02 aside.
        const auto aside = mesh.Raycast({below + Vec3(0, 1, 0) - slant * 4.0f, slant}, 10);
        ASSERT_TRUE(down) << spot.x << ", " << spot.y;
        ASSERT_TRUE(aside) << spot.x << ", " << spot.y;
        // Compares world heights: 5 above the spot less the way down, against the height of the
        // slanted ray's end.
        EXPECT_NEAR(below.y + 5 - down->distance, (below + Vec3(0, 1, 0) + slant * (aside->distance - 4)).y, 0.01f)
            << spot.x << ", " << spot.y;
      }
    }
  }
  EXPECT_FALSE(mesh.Raycast({world({kCells + 0.5f, 1}) + Vec3(0, 5, 0), -kUp}, 10));
}

// A mesh that keeps the box round its points lets a ray straight down or up that passes aside from it go at once, and
// its bounds come from that box: the same answers as from its points, stretched the other way round too.
TEST(Physics, AMeshThatKeepsItsBoundsAnswersAsItsPointsDo) {
  const std::vector<Vec3> points{{0, 0, 0}, {3, 0.5f, 0}, {0, 0.2f, 2}, {3, 0.4f, 2}};
  const SubMesh ground{.indices = {0, 2, 1, 1, 2, 3}};
  const SubMesh subMeshes[] = {ground};
  // A negative size on one axis mirrors the mesh and reverses its triangles' winding.
  for (const Vec3& size : {Vec3(2, 0.5f, 3), Vec3(-2, 0.5f, 3), Vec3(2, 1, -1.5f)}) {
    const Volume plain{Volume::Kind::Triangles, {4, 1, -2}, Euler(0, 30, 0), size, points, subMeshes};
    Volume kept = plain;
    kept.pointBounds = Bounds::Of(points);
    EXPECT_EQ(kept.WorldBounds().min, plain.WorldBounds().min);
    EXPECT_EQ(kept.WorldBounds().max, plain.WorldBounds().max);
    int hits = 0;
    // The grid is centred on the mesh's middle and reaches well past its edges, so both hits and
    // misses occur.
    for (float z = -8; z <= 4; z += 0.25f) {
      for (float x = -4; x <= 12; x += 0.25f) {
        // A mesh stretched the other way round faces down.
        for (const Ray& ray : {Ray{{x, 5, z}, -kUp}, Ray{{x, -5, z}, kUp}}) {
          const auto fromPoints = plain.Raycast(ray, 10), fromBox = kept.Raycast(ray, 10);
          ASSERT_EQ(fromBox.has_value(), fromPoints.has_value()) << x << ", " << z << " stretched " << size.x;
          if (!fromPoints) continue;
          ++hits;
          EXPECT_EQ(fromBox->distance, fromPoints->distance);
        }
      }
    }
    // Without this the comparison would also pass if no ray hit anything.
    EXPECT_GT(hits, 20) << "stretched " << size.x;
  }
}

TEST(Physics, ASmallFastBodyLandsOnThinGroundAndRests) {
  Ground();
  RigidBody& kibble = Ball({0, 1, 0}, 0.005f);
  // At 20 units a second the ball covers 0.33 in a sixtieth of a second, far more than the
  // ground's thickness of 0.02, so it could step right over it.
  kibble.continuous = true;
  kibble.velocity.y = -20;
  RunSeconds(2);
  EXPECT_NEAR(kibble.GetNode().Position().y, 0.005f, 0.001f);
  EXPECT_GT(kibble.GetNode().Get<Listener>()->bumps.at(0).y, 0.99f);
}

// The solver takes steps of its own length, so a slow machine sees the same bounce, only in fewer pictures.
TEST(Physics, FramesOfAThirdOfASecondMoveABodyAsSixtyFramesASecondDo) {
  const auto throwBall = [](int framesASecond) {
    const Ref<Node> ground = Ground();
    RigidBody& ball = Ball({0, 1, 0}, 0.05f);
    ball.GetNode().Get<Collider>()->bounciness = 0.5f;
    ball.drag = 0.5f;
    ball.velocity = {2, 3, 0};
    // Two seconds in either case: 120 frames of 1/60 or 6 frames of 1/3.
    for (int frame = 0; frame < 2 * framesASecond; ++frame) StepFrame(1.0f / static_cast<float>(framesASecond));
    const std::pair<Vec3, Vec3> flight{ball.GetNode().Position(), ball.velocity};
    // Both nodes must go at once, or the second throw would share the world with the first one's
    // ball and ground.
    DestroyImmediate(ball.GetNode());
    DestroyImmediate(ground);
    return flight;
  };
  const auto [smooth, smoothVelocity] = throwBall(60);
  const auto [slow, slowVelocity] = throwBall(3);
  // Shows that the ball really flew and did not sink, so the two runs can't agree by standing
  // still.
  EXPECT_GT(smooth.x, 2);
  EXPECT_GE(smooth.y, 0.04f);
  EXPECT_LT(glm::distance(slow, smooth), 1e-3f);
  EXPECT_LT(glm::distance(slowVelocity, smoothVelocity), 1e-2f);
}

TEST(Physics, ABodyAtRestStillTouchesTheGroundThroughFramesShorterThanAStep) {
  Ground();
  RigidBody& ball = Ball({0, 0.05f, 0}, 0.05f);
  RunSeconds(1);
  const Listener& listener = *ball.GetNode().Get<Listener>();
  ASSERT_EQ(listener.bumps.size(), 1u);
  // 40 frames of 1/480 make a twelfth of a second. A frame too short for a solver step brings no
  // new contact, which must not be taken for a parting.
  for (int frame = 0; frame < 40; ++frame) StepFrame(1.0f / 480);
  EXPECT_EQ(listener.partings, 0);
  EXPECT_EQ(listener.bumps.size(), 1u);
}

TEST(Physics, FlagsSwitchWhileItRuns) {
  RigidBody& ball = Ball({}, 0.1f);
  ball.useGravity = false;
  ball.drag = 2;
  ball.velocity = kRight;
  RunSeconds(1);
  // Drag shrinks speed exponentially: after one second at drag 2 about 0.135 of it is left.
  EXPECT_NEAR(ball.velocity.x, std::exp(-2.0f), 0.005f);
  EXPECT_EQ(ball.GetNode().Position().y, 0);

  // Gravity is on again here, but a kinematic body must not fall.
  ball.useGravity = ball.isKinematic = true;
  RunSeconds(1);
  EXPECT_EQ(ball.GetNode().Position().y, 0);
  ball.isKinematic = false;
  RunSeconds(1);
  EXPECT_LT(ball.GetNode().Position().y, -1);
}

TEST(Physics, AKinematicTriggerNoticesStaticGround) {
  const Ref<Node> ground = Ground();
  RigidBody& body = Ball({0, 1, 0}, 0.1f);
  Node& hand = body.GetNode();
  body.isKinematic = hand.Get<Collider>()->isTrigger = true;
  // With radius 0.1 the ball overlaps the ground at 0.05 and is clear of it at 1. The five frames
  // give nothing, enter, stay, exit and enter.
  for (const float height : {1.0f, 0.05f, 0.05f, 1.0f, 0.05f}) {
    hand.SetPosition(kUp * height);
    RunFrames(1);
  }
  DestroyImmediate(ground);
  RunFrames(1);
  // The trace ends with an enter: destroying the ground brings no exit event.
  EXPECT_EQ(hand.Get<Listener>()->trace, "[-][");
}

}  // namespace
}  // namespace engine
