/*
 * Turns the words of a script into runs of neighbouring controls, and tests, mirrors and mixes
 * whole poses. The word table stores only a first control and member names, so it leans on the
 * order of the enums in the header: moving an enumerator there without its name here would make a
 * word set the wrong control.
 */
#include "bake/motion/controls.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake {
namespace {

struct Word {
  std::string_view name;
  Control first;
  // A member's place in the list is its offset from `first`. The single empty name gives a word
  // without members the size 1.
  std::vector<std::string_view> members = {""};
  int copies = 1;
};

// Built once, on the first call. `FindControls` compares iterators from separate calls, so each
// call must return this same list. The names in `paw` follow the order of `Paw`.
const std::vector<Word>& Vocabulary() {
  static const std::vector<std::string_view> paw{"out", "up", "forward", "ankle", "toes", "splay", "carry", "skid"};
  static const std::vector<Word> words{
      {"travel", Control::TravelX, {"x", "y", "z"}},
      {"turn", Control::Turn},
      {"body", Control::BodyX, {"x", "y", "z"}},
      {"crouch", Control::CrouchFore, {"fore", "hind"}},
      {"lean", Control::LeanPitch, {"pitch", "yaw", "roll"}},
      {"spine", Control::SpineArch, {"arch", "side", "twist"}},
      {"leap", Control::Leap},
      {"breath", Control::Breath},
      {"pant", Control::Pant},
      {"neck", Control::Neck},
      {"head", Control::HeadPitch, {"pitch", "yaw", "roll"}},
      {"reach", Control::ReachHeight, {"height", "weight", "forward"}},
      {"jaw", Control::Jaw},
      {"tongue", Control::TongueOut, {"out", "up", "side"}},
      {"eyes", Control::EyesShut, {"shut", "smile", "worry"}},
      {"gaze", Control::GazeX, {"x", "y"}},
      {"brows", Control::Brows},
      {"cheeks", Control::Cheeks},
      {"ears", Control::EarsBack, {"back", "droop", "skew"}},
      {"tail", Control::TailLift, {"lift", "side", "curl", "drape"}},
      {"wag", Control::Wag},
      {"gait", Control::StepLift, {"lift", "duty", "curl"}},
      {"beats", Control::FirstBeat, {"lf", "rf", "lh", "rh"}},
      {"lf", PawControl(Leg::LeftFore, Paw::Out), paw},
      {"rf", PawControl(Leg::RightFore, Paw::Out), paw},
      {"lh", PawControl(Leg::LeftHind, Paw::Out), paw},
      {"rh", PawControl(Leg::RightHind, Paw::Out), paw},
      {"fore", PawControl(Leg::LeftFore, Paw::Out), paw, 2},
      {"hind", PawControl(Leg::LeftHind, Paw::Out), paw, 2},
      {"paws", PawControl(Leg::LeftFore, Paw::Out), paw, 4},
  };
  return words;
}

/// The controls whose sign tells left from right.
constexpr Control kSided[] = {Control::TravelX,  Control::Turn,      Control::BodyX,      Control::LeanYaw,
                              Control::LeanRoll, Control::SpineSide, Control::SpineTwist, Control::HeadYaw,
                              Control::HeadRoll, Control::GazeX,     Control::EarsSkew,   Control::TongueSide,
                              Control::TailSide, Control::Wag};

}  // namespace

// Only height, carrying and skidding count, so a paw set outwards or forwards is still planted.
// The small threshold lets a rounding residue pass as zero, and negative values pass too.
bool IsPlanted(const Controls& pose, Leg leg) {
  constexpr float kNone = 1e-3f;
  return pose(leg, Paw::Up) < kNone && pose(leg, Paw::Carry) < kNone && pose(leg, Paw::Skid) < kNone;
}

Controls Mirrored(const Controls& pose) {
  Controls mirrored = pose;
  for (const Control control : kSided) mirrored[control] = -pose[control];
  for (const Leg leg : kLegs) {
    // Flipping the lowest bit swaps 0 with 1 and 2 with 3, which are left and right in the order
    // of `Leg`. Values are read from `pose`, since `mirrored` may already hold the twin's new
    // ones.
    const auto twin = static_cast<Leg>(Index(leg) ^ 1);
    mirrored[Control::FirstBeat + Index(leg)] = pose[Control::FirstBeat + Index(twin)];
    for (int part = 0; part < static_cast<int>(Paw::Count); ++part) {
      mirrored(leg, static_cast<Paw>(part)) = pose(twin, static_cast<Paw>(part));
    }
  }
  return mirrored;
}

// `share` is not clamped, so values outside 0 to 1 extrapolate. Angles are mixed as plain numbers:
// halfway from 350 to 10 is 180, not 0.
Controls Mix(const Controls& from, const Controls& to, float share) {
  Controls mixed;
  for (int i = 0; i < kControlCount; ++i) mixed.values[i] = std::lerp(from.values[i], to.values[i], share);
  return mixed;
}

std::optional<ControlGroup> FindControls(std::string_view word) {
  const size_t dot = word.find('.');
  const auto group = std::ranges::find(Vocabulary(), word.substr(0, dot), &Word::name);
  if (group == Vocabulary().end()) return std::nullopt;
  if (dot == std::string_view::npos) {
    return ControlGroup{group->first, static_cast<int>(group->members.size()), group->copies};
  }
  const auto member = std::ranges::find(group->members, word.substr(dot + 1));
  if (member == group->members.end()) return std::nullopt;
  // For "hind.toes" the group starts at the left hind paw and "toes" is member 4, so the result is
  // that paw's `Toes` control with size 1 and 2 copies.
  return ControlGroup{group->first + static_cast<int>(member - group->members.begin()), 1, group->copies};
}

}  // namespace bake
