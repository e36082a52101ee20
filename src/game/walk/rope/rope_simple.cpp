/*
 * Builds a rope as a chain of joint nodes and moves it each late update. A joint has its node, its
 * solver body and a saved position under the same index in three lists, which are therefore filled
 * and cleared together. For a kinematic body the node is the source and StepRope copies it into
 * the body; for a free one the body is the source and overwrites the node. The joints from one
 * edge index to the other are the active ones. SetEdgePositions decides between hanging and taut,
 * and so whether StepRope solves the chain or leaves it on the line.
 */
#include "game/walk/rope/rope_simple.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/walk/rope/rope_custom_gravity.h"

namespace game {

using engine::Node;
using engine::Quat;
using engine::Ref;
using engine::Vec3;

ENGINE_COMPONENT(RopeSimple);

namespace {

constexpr float kSamePlace = 1e-5f;
/// Steps of the solver in a frame, as many as the physics takes.
constexpr int kSubSteps = 2;
constexpr int kMostSubSteps = 64;
constexpr int kIterations = 24;
constexpr int kTighteningPasses = 3;
/// Of the velocity, lost each second to the air and the rope's own stiffness.
constexpr float kDrag = 3;
/// Of the way to the straight line that the fully stretched chain bends in one pass.
constexpr float kBendAtFullSpring = 0.5f;
constexpr Vec3 kEngineGravity{0, -9.81f, 0};

Quat LookAlong(Vec3 from, Vec3 to) {
  const Vec3 span = to - from;
  const float length = glm::length(span);
  return engine::LookRotation(length > kSamePlace ? span / length : Vec3(0));
}

}  // namespace

void RopeSimple::Declare(engine::Fields& fields) {
  fields("JointInstance", JointInstance);
  fields("RopeInstance", RopeInstance);
  fields("RopeRootName", RopeRootName);
  fields("RopeRange", RopeRange);
  fields("PhysicsMass", PhysicsMass);
  fields("AngularMax", AngularMax);
  fields("SpringRate", SpringRate);
  fields("IsCustomGravity", IsCustomGravity);
  fields("CustomGravity", CustomGravity);
  fields("AttractionScale", AttractionScale);
  fields("AttractionLimit", AttractionLimit);
}

void RopeSimple::OnCreate() { OnCreateRope(); }

void RopeSimple::OnDestroy() { OnReleaseInternal(); }

void RopeSimple::CreateRope() { CreateRope(GetNode().Position(), GetNode().Rotation()); }

void RopeSimple::DestroyRope() {
  if (_ropeInstance) engine::DestroyImmediate(*_ropeInstance);
  // From last to first, because SetRopeRange may have parented the joints past the end edge to it:
  // in this order they go before their parent.
  for (auto joint = _jointInstance.rbegin(); joint != _jointInstance.rend(); ++joint) {
    if (*joint) engine::DestroyImmediate(**joint);
  }
  // The obstacles are not cleared, so their spheres still count after a rebuild.
  _jointInstance.clear();
  _bodies.clear();
  _linkRope.clear();
  _tensionLerpPosition.clear();
  _startEdge = _endEdge = {};
  _ropeRootTransform = {};
}

void RopeSimple::CreateRope(Vec3 position, Quat rotation) {
  // Tested before DestroyRope: without a joint template the old rope stays as it is.
  if (!JointInstance) return;
  DestroyRope();
  _ropeUnitScale = JointInstance->Root().LocalScale().x;
  _ropeRotation = rotation;
  if (RopeInstance) {
    Node& model = engine::Instantiate(*RopeInstance, &GetNode());
    model.SetLocalPosition(Vec3(0));
    _ropeInstance = model;
    _ropeRootTransform = model.Search(RopeRootName);
    if (!_ropeRootTransform) {
      engine::DestroyImmediate(model);
      _ropeInstance = {};
    } else {
      _ropeRotation = rotation * _ropeRootTransform->Rotation();
    }
  }
  _ropeInstance ? LinkRopeInstance(position) : CreateRopeJoint(position);
  // The joints were counted from the shorter length but laid 1.01 units apart, so the length grows
  // to match: 1 m at a unit of 0.02 gives 50 joints 0.0202 m apart and a range of 1.01. Grown
  // before the build, it could change the count.
  RopeRange *= _ropeInterval;
  _ropeMaxRange = RopeRange;
  InitalizeColliders();
}

void RopeSimple::CreateRopeJoint(Vec3 position) {
  const int count = static_cast<int>(RopeRange / _ropeUnitScale);
  const Vec3 step = _ropeRotation * Vec3(0, 0, _ropeUnitScale * _ropeInterval);
  for (int i = 0; i < count; ++i) {
    const Vec3 at = position + static_cast<float>(i) * step;
    Node& joint = engine::Instantiate(*JointInstance, at, _ropeRotation, &GetNode());
    _jointInstance.push_back(joint);
    Body body{at, at, i == 0 || i == count - 1, joint.Get<RopeCustomGravity>()};
    if (IsCustomGravity && body.gravity) body.gravity->SetCustomGravity(CustomGravity);
    _bodies.push_back(body);
    _tensionLerpPosition.push_back(at);
  }
  if (count == 0) return;
  _startEdgeIndex = 0;
  _endEdgeIndex = count - 1;
  _startEdge = _jointInstance.front();
  _endEdge = _jointInstance.back();
}

// Takes the rope's length from the model, as the straight distance from its root to the last bone,
// builds joints for it and gives the bones joints to follow. The length must be set first, since
// CreateRopeJoint counts the joints from it.
void RopeSimple::LinkRopeInstance(Vec3 position) {
  std::vector<Ref<Node>> chain{_ropeRootTransform};
  while (chain.back()->ChildCount() > 0) chain.push_back(chain.back()->Child(0));
  const Vec3 root = _ropeRootTransform->Position();
  RopeRange = glm::length(chain.back()->Position() - root);
  CreateRopeJoint(position);
  LateCreateRopeJoint();
  const int count = static_cast<int>(_jointInstance.size());
  for (const auto& bone : chain) {
    const int k = static_cast<int>(std::floor(glm::length(bone->Position() - root) / (_ropeInterval * _ropeUnitScale)));
    if (k < 0 || k >= count) continue;
    // Bones follow even joints: an odd index goes up by one, but not past the last. With 50 joints
    // 0.0202 m apart, a bone 0.07 m from the root falls in 3 and takes 4; one at 1 m falls in 49
    // and stays there.
    _linkRope[k % 2 == 0 ? k : std::min(k + 1, count - 1)].push_back(bone);
  }
}

void RopeSimple::SetKinematic(int index, bool kinematic) {
  Body& body = _bodies[index];
  if (body.kinematic == kinematic) return;
  body.kinematic = kinematic;
  // A freed body starts at its node without velocity, since Solve takes the velocity from the gap
  // between position and previous.
  if (!kinematic) body.previous = body.position = _jointInstance[index]->Position();
}

// Shortens the rope by folding spare joints onto an edge instead of destroying them, so that a
// later, longer range can bring them back.
void RopeSimple::SetRopeRange(float range) {
  RopeRange = std::min(range, _ropeMaxRange);
  const int count = static_cast<int>(_jointInstance.size());
  if (count == 0) return;
  SetKinematic(_startEdgeIndex, false);
  SetKinematic(_endEdgeIndex, false);
  const float joints = RopeRange / _ropeUnitScale;
  int c = static_cast<int>(joints);
  // Rounds up, to at least one: 0.51 m at a unit of 0.02 is 25.5, so 26. Of 50 joints, START and
  // NONE then use 0 to 26, and END uses 23 to 49.
  if (c == 0 || joints > static_cast<float>(c)) ++c;
  const int d = std::min(c, count - 1);
  _startEdgeIndex = _fixedType == FixedType::END ? count - 1 - d : 0;
  _endEdgeIndex = _fixedType == FixedType::END ? count - 1 : d;
  _startEdge = _jointInstance[_startEdgeIndex];
  _endEdge = _jointInstance[_endEdgeIndex];
  for (int i = 0; i < count; ++i) {
    Node& joint = *_jointInstance[i];
    if (i >= _startEdgeIndex && i <= _endEdgeIndex) {
      joint.SetParent(&GetNode());
      SetKinematic(i, false);
      continue;
    }
    Node& edge = i < _startEdgeIndex ? *_startEdge : *_endEdge;
    SetKinematic(i, true);
    joint.SetParent(&edge);
    joint.SetPosition(edge.Position());
  }
  SetKinematic(_startEdgeIndex, true);
  SetKinematic(_endEdgeIndex, true);
}

void RopeSimple::SetRopeFixedType(FixedType type) {
  _fixedType = type;
  SetRopeRange(RopeRange);
}

void RopeSimple::SetEdgePositions(Vec3& start, Vec3& end) {
  if (!_startEdge || !_endEdge) return;
  if (glm::length(end - start) <= RopeRange) {
    _startEdge->SetPosition(start);
    _endEdge->SetPosition(end);
    _tensitonLerp = 0;
    return SetKinameticSpring(false);
  }
  // With a 1 m rope and ends asked for at 0 and 3 on a line, START gives 0 and 1, END gives 2 and
  // 3, and NONE gives 1 and 2. The caller's variables take these values.
  const Quat along = LookAlong(start, end);
  const float length = RopeRange;
  switch (_fixedType) {
    case FixedType::END:
      start = end - along * Vec3(0, 0, length);
      break;
    case FixedType::START:
      end = start + along * Vec3(0, 0, length);
      break;
    case FixedType::NONE: {
      const Vec3 middle = (start + end) / 2.0f;
      start = middle + along * Vec3(0, 0, -length / 2);
      end = middle + along * Vec3(0, 0, length / 2);
      break;
    }
  }
  _startEdge->SetPosition(start);
  _endEdge->SetPosition(end);
  // The blend is full after 0.1 s of taut frames; a slack call sets it back to 0.
  _tensitonLerp = std::min(_tensitonLerp + 10 * engine::Time::Delta(), 1.0f);
  SetKinameticSpring(true);
}

void RopeSimple::MoveEdgePositions(Vec3& start, Vec3& end) {
  if (!_startEdge || !_endEdge) return;
  const Vec3 s0 = _startEdge->Position();
  const Vec3 e0 = _endEdge->Position();
  Vec3 s = s0 + start;
  Vec3 e = e0 + end;
  SetEdgePositions(s, e);
  // Read back from the nodes, since a taut rope may have stopped an end short of its step.
  start = _startEdge->Position() - s0;
  end = _endEdge->Position() - e0;
}

void RopeSimple::GetEdgePositions(Vec3& start, Vec3& end) const {
  if (!_startEdge || !_endEdge) return;
  start = _startEdge->Position();
  end = _endEdge->Position();
}

void RopeSimple::GetEdgeRotations(Quat& start, Quat& end) const {
  if (!_startEdge || !_endEdge) return;
  start = _startEdge->Rotation();
  end = _endEdge->Rotation();
}

void RopeSimple::SetKinameticSpring(bool kinematic) {
  const Vec3 start = _startEdge->Position();
  const float distance = glm::length(_endEdge->Position() - start);
  const Vec3 span = LookAlong(start, _endEdge->Position()) * Vec3(0, 0, RopeRange);
  _angularSpring = 0;
  if (!kinematic && distance >= RopeRange * SpringRate) {
    // Rises from 0 at SpringRate of the length to AngularMax at the full length: with 1 m, 0.5 and
    // 10000, ends 0.75 m apart give 5000, which BendStiffness turns into 0.25.
    _angularSpring = (1 - (RopeRange - distance) / (RopeRange * (1 - SpringRate))) * AngularMax;
  }
  const Vec3 step = span / static_cast<float>(std::max(_endEdgeIndex - _startEdgeIndex, 1));
  const auto onLine = [&](int i) { return start + step * static_cast<float>(i - _startEdgeIndex); };
  // The blend from the hanging shape to the line would tear the rope if the ends have moved far since it hung, as
  // they do when it is first pulled into place: then it goes to the line at once.
  bool blends = kinematic && _tensitonLerp < 1;
  for (int i = _startEdgeIndex + 1; blends && i <= _endEdgeIndex; ++i) {
    const auto blended = [&](int j) {
      if (j == _startEdgeIndex) return start;
      if (j == _endEdgeIndex) return _endEdge->Position();
      return engine::Lerp(_tensionLerpPosition[j], onLine(j), engine::Clamp01(_tensitonLerp));
    };
    blends = glm::length(blended(i) - blended(i - 1)) <= JointSpacing();
  }
  for (int i = _startEdgeIndex; i < _endEdgeIndex; ++i) {
    Node& joint = *_jointInstance[i];
    if (i == _startEdgeIndex || joint.Parent() != &GetNode()) continue;
    SetKinematic(i, kinematic);
    if (!kinematic) {
      // Remembers the hanging shape, from which the blend starts once the rope goes taut.
      _tensionLerpPosition[i] = joint.Position();
      continue;
    }
    joint.SetPosition(blends ? engine::Lerp(_tensionLerpPosition[i], onLine(i), engine::Clamp01(_tensitonLerp))
                             : onLine(i));
  }
  _laidStraight = kinematic;
}

// Draws the inner joints sideways towards the places they would have on the line between the ends,
// seen from above; the vertical gravity stays as set. Solve calls it first because it reads the
// result.
void RopeSimple::AdjustGravityAttraction() {
  if (!_startEdge || !_endEdge || (!IsCustomGravity && AttractionLimit > 0)) return;
  const Vec3 span = _endEdge->Position() - _startEdge->Position();
  const float length = glm::length(span);
  const Vec3 direction = length > kSamePlace ? span / length : Vec3(0);
  const engine::Vec2 along{direction.x, direction.z};
  engine::Vec2 reference{_startEdge->Position().x, _startEdge->Position().z};
  const auto pull = [this](float offset) {
    // Grows with the square of the offset up to AttractionLimit and in proportion beyond it: with
    // a scale of 70 and a limit of 0.1, 0.05 m gives 1.75 and 0.2 m gives 14.
    return offset * AttractionScale * std::min(std::abs(offset), AttractionLimit) / AttractionLimit;
  };
  for (int i = _startEdgeIndex; i < _endEdgeIndex; ++i) {
    const Body& body = _bodies[i];
    if (i != _startEdgeIndex && body.gravity) {
      const float dx = reference.x - body.position.x;
      const float dz = reference.y - body.position.z;
      body.gravity->SetCustomGravity({pull(dx) + CustomGravity.x, CustomGravity.y, pull(dz) + CustomGravity.z});
    }
    reference += along * _ropeInterval * _ropeUnitScale;
  }
}

void RopeSimple::AdjustEdgeRotation() {
  if (!_startEdge || !_endEdge) return;
  const Quat rotation = LookAlong(_endEdge->Position(), _startEdge->Position());
  _endEdge->SetRotation(rotation);
  _startEdge->SetRotation(rotation);
}

float RopeSimple::BendStiffness() const {
  return AngularMax > 0 ? std::clamp(_angularSpring / AngularMax, 0.0f, 1.0f) * kBendAtFullSpring : 0;
}

void RopeSimple::StepRope(float seconds) {
  // The ends may have jumped far since the last frame, as when the rope is shortened: they are led there in steps of
  // at most half a joint, so that the chain can follow each.
  float jump = 0;
  for (size_t i = 0; i < _bodies.size(); ++i) {
    Body& body = _bodies[i];
    if (!body.kinematic) continue;
    body.previous = body.position;
    jump = std::max(jump, glm::length(_jointInstance[i]->Position() - body.previous));
  }
  const bool solves = !_laidStraight && _endEdgeIndex - _startEdgeIndex > 1;
  // An end that moves 0.1 m with joints 0.0202 m apart takes 10 steps; a rope at rest still takes
  // 2. Without solving, one step brings the kinematic bodies wholly to their nodes.
  const int steps =
      solves ? std::clamp(static_cast<int>(std::ceil(jump / (0.5f * JointSpacing()))), kSubSteps, kMostSubSteps) : 1;
  for (int step = 1; step <= steps; ++step) {
    const float share = static_cast<float>(step) / static_cast<float>(steps);
    for (size_t i = 0; i < _bodies.size(); ++i) {
      Body& body = _bodies[i];
      if (body.kinematic) body.position = engine::Lerp(body.previous, _jointInstance[i]->Position(), share);
    }
    if (solves) Solve(seconds / static_cast<float>(steps));
  }
  for (size_t i = 0; i < _bodies.size(); ++i) {
    Body& body = _bodies[i];
    if (body.kinematic) body.previous = body.position;
    if (body.gravity) body.gravity->Follow(body.position);
    if (!body.kinematic) _jointInstance[i]->SetPosition(body.position);
  }
  // Each inner joint looks along the chain, towards the start.
  for (int i = _startEdgeIndex + 1; i < _endEdgeIndex; ++i) {
    _jointInstance[i]->SetRotation(LookAlong(_bodies[i].position, _bodies[i - 1].position));
  }
}

// Moves the free bodies by their last displacement and by gravity, then corrects their positions.
// As previous keeps the place from before the step, the corrections count as velocity in the next
// one.
void RopeSimple::Solve(float seconds) {
  AdjustGravityAttraction();
  // A step of 0.01 s keeps 0.97 of the displacement; the clamp stops a very long step from
  // reversing it.
  const float keep = engine::Clamp01(1 - kDrag * seconds);
  for (int i = _startEdgeIndex + 1; i < _endEdgeIndex; ++i) {
    Body& body = _bodies[i];
    if (body.kinematic) continue;
    const Vec3 gravity = body.gravity && body.gravity->IsCustom() ? body.gravity->Gravity() : kEngineGravity;
    const Vec3 velocity = (body.position - body.previous) * keep;
    body.previous = body.position;
    body.position += velocity + gravity * seconds * seconds;
  }
  const float stiffness = BendStiffness();
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    // The order sets the priority: lengths are restored last, so a stretched chain may be drawn
    // into a sphere rather than come apart.
    if (stiffness > 0) Bend(stiffness);
    PushOut();
    KeepLengths();
  }
  for (int pass = 0; pass < kTighteningPasses; ++pass) Tighten();
}

// Each free body in turn goes wholly to within a joint of its neighbour, from the start to the end and back, which
// takes up what the shared corrections leave.
void RopeSimple::Tighten() {
  const float most = JointSpacing();
  const auto follow = [this, most](int leader, int follower) {
    Body& body = _bodies[follower];
    if (body.kinematic) return;
    const Vec3 span = body.position - _bodies[leader].position;
    const float length = glm::length(span);
    if (length > most) body.position = _bodies[leader].position + span * (most / length);
  };
  for (int i = _startEdgeIndex + 1; i < _endEdgeIndex; ++i) follow(i - 1, i);
  for (int i = _endEdgeIndex - 1; i > _startEdgeIndex; --i) follow(i + 1, i);
}

void RopeSimple::KeepLengths() {
  const float most = JointSpacing();
  const auto pair = [this, most](int a, int b) {
    Body& first = _bodies[a];
    Body& second = _bodies[b];
    const float wa = first.kinematic ? 0.0f : 1.0f;
    const float wb = second.kinematic ? 0.0f : 1.0f;
    // Neither body can move, and the sum of the weights is a divisor below.
    if (wa + wb == 0) return;
    const Vec3 span = second.position - first.position;
    const float length = glm::length(span);
    if (length <= most) return;
    // Free bodies share the excess: 0.03 m apart with 0.02 allowed, each moves 0.005; beside a
    // kinematic body the free one moves the whole 0.01.
    const Vec3 fix = span * ((length - most) / length / (wa + wb));
    first.position += fix * wa;
    second.position -= fix * wb;
  };
  for (int i = _startEdgeIndex; i < _endEdgeIndex; ++i) pair(i, i + 1);
  for (int i = _endEdgeIndex; i > _startEdgeIndex; --i) pair(i - 1, i);
}

void RopeSimple::Bend(float stiffness) {
  for (int i = _startEdgeIndex + 1; i < _endEdgeIndex; ++i) {
    Body& body = _bodies[i];
    if (body.kinematic) continue;
    const Vec3 middle = (_bodies[i - 1].position + _bodies[i + 1].position) / 2.0f;
    body.position += (middle - body.position) * stiffness;
  }
}

void RopeSimple::PushOut() {
  for (const Obstacle& obstacle : _obstacles) {
    if (!obstacle.centre) continue;
    const Vec3 centre = obstacle.centre->Position();
    for (int i = _startEdgeIndex + 1; i < _endEdgeIndex; ++i) {
      Body& body = _bodies[i];
      const Vec3 offset = body.position - centre;
      const float distance = glm::length(offset);
      // A body at the very centre has no direction to be pushed in, so it is left there.
      if (body.kinematic || distance >= obstacle.radius || distance < kSamePlace) continue;
      body.position = centre + offset * (obstacle.radius / distance);
    }
  }
}

void RopeSimple::LateUpdate() {
  // PreLateStep may still move the ends, so it comes before StepRope; the edges are turned before
  // the model's bones copy their rotation.
  PreLateStep();
  StepRope(engine::Time::Delta());
  AdjustEdgeRotation();
  // Joints look towards the start; the half turn makes the bones look towards the end.
  const Quat turn = engine::AngleAxis(-180, engine::kUp);
  for (const auto& [index, bones] : _linkRope) {
    const Node& joint = *_jointInstance[index];
    for (const auto& bone : bones) {
      if (!bone) continue;
      bone->SetPosition(joint.Position());
      bone->SetRotation(joint.Rotation() * turn);
    }
  }
}

}  // namespace game
