#include "bake/motion/rig.h"

#include <algorithm>
#include <cmath>

#include "bake/geometry/shaping.h"

namespace bake {
namespace {

/// The measures, in metres, of the puppy for which the scripts are written.
constexpr float kScriptShoulderHeight = 0.157f;
constexpr float kScriptBackLength = 0.16f;

constexpr std::array kSpine{Bone::Hips, Bone::Spine, Bone::Spine1, Bone::Spine2, Bone::Spine3};

/// The rotation about `vector` by its length in radians.
Quat Swung(Vec3 vector) {
  const float angle = glm::length(vector);
  return angle < 1e-6f ? Quat() : glm::angleAxis(angle, vector / angle);
}

/// A leg that folds right up would spin as its ankle passes the hip. The hip makes way instead, up and back.
Vec3 ClearOfJoint(Vec3 toAnkle, Quat heading, float restReach) {
  const float crowding = Ramp(0.75f * restReach, 0, glm::length(toAnkle));
  return toAnkle + heading * Vec3(0, -0.75f, 0.65f) * (0.4f * restReach * crowding);
}

/// The rotation that lays a bone along `direction` with its joint turning about `hinge`.
Quat BoneFrame(Vec3 direction, Vec3 hinge) {
  const Vec3 y = glm::normalize(direction);
  const Vec3 z = glm::normalize(glm::cross(hinge, y));
  return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

}  // namespace

Bone UpperBone(Leg leg) {
  constexpr std::array kUpper{Bone::LeftArm, Bone::RightArm, Bone::LeftUpLeg, Bone::RightUpLeg};
  return kUpper[Index(leg)];
}

/// Builds one figure, from the hips outwards.
class Rig::Solver {
 public:
  Solver(const Rig& rig, const Controls& pose, const Corrections& corrections)
      : _rig(rig), _rest(rig._skeleton), _pose(pose), _corrections(corrections) {}

  Figure Solve() {
    _figure.At(Bone::RootBone) = _rest.At(Bone::RootBone);
    PoseTrunkAndReach();
    _figure.At(Bone::Neck).y += _corrections.headLift / 2;
    _figure.At(Bone::Head).y += _corrections.headLift;
    PoseFace();
    PoseTail();
    for (const Leg leg : kLegs) PoseLeg(leg);
    Breathe();
    return _figure;
  }

 private:
  /// Hangs a bone from its parent. `shift` is in the parent's frame.
  void Attach(Bone bone, Quat turn = Quat(), Vec3 shift = Vec3(0)) {
    const Bone parent = ParentOf(bone);
    _figure.At(bone) = _figure.At(parent) + _figure.Rotation(parent) * (_rest.LocalPosition(bone) + shift);
    _figure.Rotation(bone) = _figure.Rotation(parent) * turn;
  }

  /// Lowers the chest by its crouch, or as far as brings the nose to the point that it reaches for.
  void PoseTrunkAndReach() {
    constexpr int kRounds = 5;
    constexpr float kNoseTravelPerDrop = 1.4f;
    constexpr float kLongestStretch = 0.015f;
    constexpr float kLongestLean = 0.035f;
    const float crouched = _pose[Control::CrouchFore] * _rig._foreClearance;
    const float weight = _pose[Control::ReachWeight];
    float drop = crouched;
    float lean = 0;
    for (int round = 0; weight > 1e-3f && round < kRounds; ++round) {
      // The point fades in from zero together with its weight.
      const float height = _pose[Control::ReachHeight] * kMetresPerCentimetre / weight;
      const float forward = _pose[Control::ReachForward] * kMetresPerCentimetre / weight;
      PoseTrunk(drop, 0);
      Attach(Bone::Nose);
      const Vec3 nose = _figure.At(Bone::Nose);
      drop = std::clamp(drop + (nose.y - height) / kNoseTravelPerDrop, -kLongestStretch, _rig._foreClearance);
      if (forward > 0) lean = std::clamp(forward - nose.z, -kLongestLean, kLongestLean);
    }
    PoseTrunk(std::lerp(crouched, drop, weight) - _corrections.foreLift, lean * weight);
  }

  void PoseTrunk(float foreDrop, float advance) {
    float hindDrop = _pose[Control::CrouchHind] * _rig._hindClearance - _corrections.hindLift;
    const Vec3 chord = _rest.At(Bone::Spine3) - _rest.At(Bone::Hips);

    // A short back on long legs would stand on end, so its higher end comes down as well.
    constexpr float kSteepestRise = 0.76f;
    constexpr float kSteepestFall = 0.58f;
    const float fall = std::clamp(foreDrop - hindDrop, -kSteepestRise * chord.z, kSteepestFall * chord.z);
    hindDrop = std::max(hindDrop, foreDrop - fall);
    const float dip = glm::degrees(std::asin(fall / chord.z));
    const Vec3 lean = _pose.Triple(Control::LeanPitch);
    const Quat trunk = Turn(dip + lean.x, lean.y, lean.z);

    // The spine bends about its middle, so that bending moves neither girdle far.
    const Vec3 bend = _pose.Triple(Control::SpineArch);
    _figure.At(Bone::Hips) = Vec3(0);
    for (size_t i = 0; i < kSpine.size(); ++i) {
      const Vec3 share = bend * (static_cast<float>(i) / (kSpine.size() - 1) - 0.4f);
      if (i > 0) Attach(kSpine[i]);
      _figure.Rotation(kSpine[i]) = trunk * Turn(share.x, share.y, share.z);
    }

    // Crouching keeps the chest over the forepaws; rearing turns about the hips, and yaw about the middle.
    const Vec3 span = _figure.At(Bone::Spine3);
    const Vec3 hips = _rest.At(Bone::Hips) + _pose.Triple(Control::BodyX) * _rig._unit +
                      Vec3(-span.x / 2, -hindDrop, advance + chord.z * (1 - std::cos(glm::radians(dip))));
    for (const Bone bone : kSpine) _figure.At(bone) += hips;
    Attach(Bone::Spine4);
    Attach(Bone::Belly);

    constexpr float kNeckShare = 0.45f;
    const Vec3 look = _pose.Triple(Control::HeadPitch);
    const Quat head = Turn(look.x, look.y, look.z);
    Attach(Bone::Neck);
    _figure.Rotation(Bone::Neck) =
        glm::slerp(_figure.Rotation(Bone::Spine3), head, kNeckShare) * Turn(_pose[Control::Neck]);
    Attach(Bone::Head);
    _figure.Rotation(Bone::Head) = head;
  }

  void PoseFace() {
    constexpr float kLickDegrees = 50;
    constexpr Vec3 kRootToJoint{0, 0, 0.014f};
    constexpr Vec3 kPastTheLip{0, 0.002f, 0.008f};
    Attach(Bone::Jaw, Turn(kPantDegrees * _pose[Control::Jaw]));
    const Vec3 tongue = _pose.Triple(Control::TongueOut);
    const Quat lick = Turn(-kLickDegrees * tongue.y, kLickDegrees * tongue.z);
    Attach(Bone::Tongue, lick, kTongueOut * tongue.x + lick * kRootToJoint - kRootToJoint + kPastTheLip * tongue.y);
    Attach(Bone::Nose);
    Attach(Bone::Brow);
    PoseSideOfFace(0);
    PoseSideOfFace(1);
  }

  void PoseSideOfFace(int sideIndex) {
    constexpr float kBrowTravel = 0.004f;
    constexpr float kCheekTravel = 0.003f;
    const float side = sideIndex == 0 ? -1 : 1;
    const auto sided = [&](Bone left) { return sideIndex == 0 ? left : RightTwin(left); };

    const float shut = _pose[Control::EyesShut];
    const float worry = _pose[Control::EyesWorry];
    Attach(sided(Bone::LeftBrow), Quat(), kAxisY * (kBrowTravel * _pose[Control::Brows]));
    Attach(sided(Bone::LeftCheek), Quat(), Vec3(side, 1, 0) * (kCheekTravel * _pose[Control::Cheeks]));
    Attach(sided(Bone::LeftEye));
    Attach(sided(Bone::LeftEyelid), Quat(), Vec3(worry, -shut, _pose[Control::EyesSmile]) * kEyeControlTravel);
    Attach(sided(Bone::LeftPupil), Quat(), Vec3(_pose[Control::GazeX], _pose[Control::GazeY], 0) * kEyeControlTravel);

    // An ear that hangs is moved by turning it the other way, and cannot droop much further.
    const Bone ear = sided(Bone::LeftEar);
    const Bone tip = sided(Bone::LeftEarTip);
    const bool hangs = _rest.LocalPosition(tip).y < 0;
    const float back = _pose[Control::EarsBack] + _pose[Control::EarsSkew] * side;
    const float droop = _pose[Control::EarsDroop];
    const float outward = hangs && droop > 0 ? droop / 5 : droop;
    const Quat set = Turn(hangs ? back * 0.6f : -back, 0, -side * outward);
    const Quat toHead = glm::inverse(_figure.Rotation(Bone::Head));
    Vec3 flop = toHead * _corrections.earSwings[sideIndex] * (hangs ? 1.0f : 0.25f);
    if (hangs) {
      // It falls the way of gravity, but not into the cheek.
      const Vec3 up = toHead * kAxisY;
      flop += glm::cross(kAxisY, up) * (0.7f * Ramp(0.85f, 0.45f, std::abs(up.x)));
      if (flop.z * side < 0) flop.z *= 0.2f;
    }
    Attach(ear, Swung(flop * 0.6f) * set);
    Attach(tip, Swung(flop * 0.7f) * glm::slerp(Quat(), set, 0.25f));
    _figure.At(ear).y += _corrections.earLifts[sideIndex] * 0.6f;
    _figure.At(tip).y += _corrections.earLifts[sideIndex];
  }

  void PoseTail() {
    // A tail wags across its own direction, whether it streams behind or curls over the back.
    const Vec3 direction = glm::normalize(_rest.At(Bone::Tail4) - _rest.At(Bone::Tail1));
    const Vec3 wagAxis = glm::cross(direction, kAxisX);
    const float wagRadians = glm::radians(_pose[Control::TailSide] + _pose[Control::TailDrape]);
    const Quat toHips = glm::inverse(_figure.Rotation(Bone::Hips));
    const Vec3 swing = toHips * _corrections.tailSwing;

    // It stays upright when the hips lie on their side, or it would wag into the floor.
    const Vec3 flank = _figure.Rotation(Bone::Hips) * kAxisX;
    const float roll = glm::degrees(std::atan2(flank.y, flank.x));
    const Quat upright = Turn(0, 0, -roll * Ramp(165, 90, std::abs(roll)));

    // A low tail is laid out behind a pet that sits down, and one that lies on its side lays a raised or curled tail
    // along the floor.
    constexpr float kLowestDegrees = -14;
    constexpr float kLyingDegrees = 6;
    const Vec3 pointing = _figure.Rotation(Bone::Hips) * upright * Turn(_pose[Control::TailLift]) * direction;
    const float seated = Ramp(0.2f, 1, _pose[Control::CrouchHind]) * Ramp(130, 90, std::abs(roll));
    const float lying = Ramp(40, 70, std::abs(roll)) * Ramp(150, 120, std::abs(roll));
    const float behind = glm::degrees(std::atan2(pointing.y, std::abs(pointing.z)));
    const float rise = glm::degrees(std::atan2(pointing.y, glm::length(glm::vec2(pointing.x, pointing.z))));
    // A tail that trails behind rests on the floor when the pet sits or lies down, and what curled it upwards curls it
    // round the body instead. A tail that curls over the back stays there while the pet lies on its belly. A pet that
    // sits up to beg has the floor behind it below its rump, so there the tail is only laid out.
    constexpr float kSteepestLaid = -50;
    constexpr float kRoundTheBody = 40;
    constexpr float kCurlRound = 1.3f;
    const Vec3 forward = _figure.Rotation(Bone::Hips) * kAxisZ;
    const float pitch = glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    const float level = Ramp(35, 20, std::abs(pitch));
    const float bellyDown = Ramp(0.6f, 0.9f, std::min(_pose[Control::CrouchFore], _pose[Control::CrouchHind])) * level *
                            Ramp(150, 120, std::abs(roll));
    const float sittingBack = seated * Ramp(75, 65, pitch);
    const float laid = _rig._tailTrails * std::max({bellyDown, lying, sittingBack});
    // Pointing back and down from the rump, never forward under the belly.
    const float descent = glm::degrees(std::atan2(pointing.y, -glm::dot(pointing, forward)));
    const float lift =
        _pose[Control::TailLift] +
        (1 - laid) * (seated * std::max(kLowestDegrees - behind, 0.0f) + lying * std::min(kLyingDegrees - rise, 0.0f)) +
        laid * (std::clamp(descent, kSteepestLaid, kLyingDegrees) - descent);
    // A pose that drapes the tail has laid the legs out on that side, so it goes round on the other.
    const float drapeSide = 1 - 2 * Ramp(0, 8, _pose[Control::TailDrape]);
    const float round = laid * _rig._tailSlender * drapeSide;
    const float restingRadians = glm::radians(round * kRoundTheBody);

    // A tail laid on the floor goes to the side, and wags, about the upright, so that it stays on the floor. Turned
    // about its own axis, as it is in the air, it would rise on one side when the hips tip back in a sit.
    const auto across = [&](Quat frame, Vec3 axis) {
      const Vec3 upright = glm::conjugate(frame) * kAxisY;
      return glm::normalize(glm::mix(axis, glm::dot(upright, axis) < 0 ? -upright : upright, laid));
    };
    constexpr std::array kWagShares{0.6f, 0.25f, 0.15f, 0.1f, 0.05f, 0.0f};
    constexpr std::array kSwingShares{0.3f, 0.3f, 0.25f, 0.2f, 0.15f, 0.1f};
    for (int i = 0; i < kTailBones; ++i) {
      const Bone bone = Bone::Tail1 + i;
      const float curled = i == 0 ? 0 : RestCurl(bone);
      const Vec3 onward = _rest.LocalPosition(i + 1 < kTailBones ? bone + 1 : bone);
      const Quat raised = (i == 0 ? upright : Quat()) * Swung(swing * kSwingShares[i]) *
                          Turn(i == 0 ? lift : _pose[Control::TailCurl] / (kTailBones - 1) - laid * curled);
      const Quat frame = _figure.Rotation(ParentOf(bone)) * raised;
      const Vec3 sideways = across(frame, glm::cross(onward, kAxisX)) * glm::radians(round * kCurlRound * curled);
      const Vec3 wagging = across(frame, wagAxis) * (wagRadians * kWagShares[i] + (i == 0 ? restingRadians : 0.0f));
      Attach(bone, raised * Swung(sideways) * Swung(wagging));
      if (laid > 0 && i + 1 < kTailBones) LayAlongTheFloor(bone, laid);
    }

    // What the floor guard asks for turns the whole tail about its root, after it has been laid down.
    const Quat raise = Swung(_corrections.tailRaise);
    const Vec3 root = _figure.At(Bone::Tail1);
    for (int i = 0; i < kTailBones; ++i) {
      const Bone bone = Bone::Tail1 + i;
      _figure.At(bone) = root + raise * (_figure.At(bone) - root);
      _figure.Rotation(bone) = raise * _figure.Rotation(bone);
    }
  }

  /// Degrees by which the breed's tail bends up at this joint.
  float RestCurl(Bone bone) const {
    const auto rise = [&](Bone from) {
      const Vec3 segment = _rest.At(from + 1) - _rest.At(from);
      return glm::degrees(std::atan2(segment.y, -segment.z));
    };
    return bone + 1 >= Bone::Tail1 + kTailBones ? RestCurl(bone + -1) : rise(bone) - rise(bone + -1);
  }

  /// Turns a bone of the tail so that it leads down to the floor, or on along it.
  void LayAlongTheFloor(Bone bone, float laid) {
    constexpr float kSteepestDescent = 55;
    constexpr float kAboveTheFloor = 0.002f;
    const Vec3 segment = _figure.Rotation(bone) * _rest.LocalPosition(bone + 1);
    const float length = glm::length(segment);
    const float from = _figure.At(bone).y;
    const float floor = _rig._tailRadius + kAboveTheFloor;
    const float to = std::max(floor, from - length * std::sin(glm::radians(kSteepestDescent)));
    const float change = std::asin(std::clamp((to - from) / length, -1.0f, 1.0f)) - std::asin(segment.y / length);
    const Vec3 across = glm::cross(segment, kAxisY);
    if (glm::dot(across, across) < 1e-12f) return;
    _figure.Rotation(bone) = glm::angleAxis(change * laid, glm::normalize(across)) * _figure.Rotation(bone);
  }

  void PoseLeg(Leg leg) {
    const Bone upper = UpperBone(leg);
    const Bone lower = upper + 1;
    const Bone ankle = upper + 2;
    const Bone paw = upper + 3;
    Attach(upper);

    // A carried paw keeps its place below the shoulder or hip, wherever the body goes.
    const float carry = _pose(leg, Paw::Carry);
    const Quat girdle = _figure.Rotation(upper);
    const Vec3 onGround = _rig.PawOnGround(_pose, leg);
    const Vec3 carried = _figure.At(upper) + girdle * (onGround - _rest.At(upper));
    _figure.At(upper).y += _corrections.thighLifts[Index(leg)];
    const Vec3 target = glm::mix(onGround, carried, carry) + _corrections.paws[Index(leg)];
    const Quat heading = glm::slerp(Turn(0, _corrections.pawYaws[Index(leg)]), girdle, carry) *
                         Turn(0, _pose(leg, Paw::Splay) * SideOf(leg));
    // The wrist leans with the stride.
    constexpr float kLeanPerMetre = 330;
    const float stride = std::clamp(_corrections.paws[Index(leg)].z, -0.08f, 0.08f);
    _figure.Rotation(ankle) = heading * Turn(_pose(leg, Paw::Ankle) - kLeanPerMetre * stride);
    _figure.Rotation(paw) = heading * Turn(_pose(leg, Paw::Toes));
    _figure.At(paw) = target;
    _figure.At(ankle) = target - _figure.Rotation(ankle) * _rest.LocalPosition(paw);

    // Near full stretch the shoulder slides after the paw, so that the knee never snaps straight.
    const float thigh = glm::length(_rest.LocalPosition(lower));
    const float shin = glm::length(_rest.LocalPosition(ankle));
    const float restReach = glm::distance(_rest.At(upper), _rest.At(ankle));
    const float slack = std::max(thigh + shin - restReach, 1e-4f);
    const Vec3 toAnkle = ClearOfJoint(_figure.At(ankle) - _figure.At(upper), heading, restReach);
    const Vec3 direction = glm::normalize(toAnkle);
    float reach = std::max(glm::length(toAnkle), 0.3f * restReach);
    if (reach > restReach) reach = restReach + slack * 0.8f * std::tanh((reach - restReach) / (slack * 0.8f));

    // But a paw in the air stays behind rather than pull its shoulder far.
    constexpr float kLongestSlide = 0.018f;
    const float airborne = std::max(Ramp(0, 2.5f, _pose(leg, Paw::Up)), carry);
    const Vec3 shortfall = direction * (airborne * std::max(glm::length(toAnkle) - reach - kLongestSlide, 0.0f));
    _figure.At(ankle) -= shortfall;
    _figure.At(paw) -= shortfall;
    _figure.At(upper) = _figure.At(ankle) - direction * reach;

    const Vec3 hinge = heading * kAxisX;
    const Vec3 restKnee = _rest.LocalPosition(lower);
    const Vec3 restLine = glm::normalize(_rest.At(ankle) - _rest.At(upper));
    const float kneeSide = IsFore(leg) ? -1 : 1;
    const float along = (thigh * thigh - shin * shin + reach * reach) / (2 * reach);
    const float sideways = (restKnee - restLine * glm::dot(restKnee, restLine)).x;
    const float bulge = std::sqrt(std::max(thigh * thigh - along * along - sideways * sideways, 0.0f));
    _figure.At(lower) = _figure.At(upper) + direction * along + hinge * sideways +
                        glm::normalize(glm::cross(direction, hinge)) * (kneeSide * bulge) +
                        kAxisY * _corrections.kneeLifts[Index(leg)];
    for (const Bone bone : {upper, lower}) {
      _figure.Rotation(bone) = BoneFrame(_figure.At(bone + 1) - _figure.At(bone), hinge) *
                               glm::inverse(BoneFrame(_rest.LocalPosition(bone + 1), kAxisX));
    }
  }

  /// Swells the ribs without moving what hangs from them.
  void Breathe() {
    constexpr float kRibTravel = 0.003f;
    const Vec3 swell = _figure.Rotation(Bone::Spine2) * kAxisY * (kRibTravel * _pose[Control::Breath]);
    _figure.At(Bone::Spine) += swell * 0.5f;
    _figure.At(Bone::Spine1) += swell;
    _figure.At(Bone::Spine2) += swell;
    _figure.At(Bone::Belly) -= swell;
  }

  const Rig& _rig;
  const Skeleton& _rest;
  const Controls& _pose;
  const Corrections& _corrections;
  Figure _figure;
};

Rig::Rig(const Skeleton& skeleton, const CoarseSkin& skin)
    : _skeleton(skeleton), _unit(kMetresPerCentimetre * skeleton.At(Bone::LeftArm).y / kScriptShoulderHeight) {
  constexpr float kMidline = 0.012f;
  for (const SkinPoint& point : skin.points) {
    const Vec3 at = point.position;
    if (std::abs(at.x) > kMidline || at.z < skeleton.At(Bone::Hips).z || point.binding.bones[0] > Bone::Belly) continue;
    float& clearance = at.z > skeleton.At(Bone::Spine1).z ? _foreClearance : _hindClearance;
    clearance = std::min(clearance, at.y);
  }

  float along = 0;
  float behind = 0;
  for (int i = 0; i + 1 < kTailBones; ++i) {
    const Vec3 segment = skeleton.At(Bone::Tail1 + (i + 1)) - skeleton.At(Bone::Tail1 + i);
    along += glm::length(segment);
    behind -= segment.z;
  }
  _tailTrails = Ramp(0.1f, 0.25f, behind / std::max(along, 1e-6f));
  for (const SkinPoint& point : skin.points) {
    const Bone bone = point.binding.bones[0];
    if (bone <= Bone::Tail1 || bone >= Bone::Tail6) continue;
    const Vec3 start = skeleton.At(bone);
    const Vec3 segment = skeleton.At(bone + 1) - start;
    const float t = std::clamp(glm::dot(point.position - start, segment) / glm::dot(segment, segment), 0.0f, 1.0f);
    _tailRadius = std::max(_tailRadius, glm::distance(point.position, start + segment * t));
  }
  _tailSlender = Ramp(7.5f, 10.5f, along / std::max(_tailRadius, 1e-6f));
}

Figure Rig::Solve(const Controls& pose, const Corrections& corrections) const {
  return Solver(*this, pose, corrections).Solve();
}

Vec3 Rig::PawOnGround(const Controls& pose, Leg leg) const {
  // Hind paws are drawn up under the body, so their way forward goes by its length.
  const float backLength = _skeleton.At(Bone::Spine3).z - _skeleton.At(Bone::Hips).z;
  const float forward = IsFore(leg) ? _unit : kMetresPerCentimetre * backLength / kScriptBackLength;
  return _skeleton.At(PawBone(leg)) +
         pose.Triple(PawControl(leg, Paw::Out)) * Vec3(SideOf(leg) * _unit, _unit, forward);
}

}  // namespace bake
