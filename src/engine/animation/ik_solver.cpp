/*
 * After animation, pulls the bone of each active segment toward its target by turning the joints
 * above it. Segments are solved in list order, so a later one starts from the pose that the
 * earlier ones left.
 */
#include "engine/animation/ik_solver.h"

namespace engine {

ENGINE_COMPONENT(IkSolver);

void IkSolver::Segment::Declare(Fields& fields) {
  fields.Required("bone", bone);
  fields("enabled", enabled);
  fields("target", target);
  fields("weight", weight);
}

IkSolver::Segment* IkSolver::FindSegment(std::string_view name) {
  for (Segment& segment : segments) {
    if (segment.bone && segment.bone->Name() == name) return &segment;
  }
  return nullptr;
}

void IkSolver::LateUpdate() {
  for (const Segment& segment : segments) {
    if (!segment.enabled || !segment.bone || !segment.target || segment.weight <= 0) continue;
    // The goal is fixed before any joint turns. At weight 0.25 it lies a quarter of the way from
    // the bone's present position to the target.
    Reach(*segment.bone, Lerp(segment.bone->Position(), segment.target->Position(), segment.weight));
  }
}

bool IkSolver::IsJoint(const Node* bone) const {
  return bone && std::ranges::any_of(segments, [&](const Segment& each) { return each.enabled && each.bone == bone; });
}

/// Cyclic coordinate descent: each joint in turn, from the tip upward, swings the tip toward the goal.
void IkSolver::Reach(const Node& tip, Vec3 goal) {
  constexpr int kRounds = 12;
  for (int round = 0; round < kRounds; ++round) {
    // The chain ends at the first ancestor that is no enabled segment's bone, or at the root,
    // since `IsJoint` is false for null.
    for (Node* joint = tip.Parent(); IsJoint(joint); joint = joint->Parent()) {
      const Vec3 pivot = joint->Position();
      // The tip's position is read anew for each joint, because the turn before has moved it.
      joint->SetRotation(FromToRotation(tip.Position() - pivot, goal - pivot) * joint->Rotation());
    }
  }
}

}  // namespace engine
