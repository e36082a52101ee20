#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace bake {

/// The handles by which a pet is posed, the same for every breed. All are zero when it stands at ease.
/// Lengths are centimetres on the Shiba and angles degrees; assets/pets/motion/README.md says what each one does.
// clang-format off
enum class Control {
  TravelX, TravelY, TravelZ, Turn, Slope,
  BodyX, BodyY, BodyZ, CrouchFore, CrouchHind, LeanPitch, LeanYaw, LeanRoll, SpineArch, SpineSide, SpineTwist,
  Leap, Breath, Pant,
  Neck, HeadPitch, HeadYaw, HeadRoll, ReachHeight, ReachWeight, ReachForward,
  Jaw, TongueOut, TongueUp, TongueSide,
  EyesShut, EyesSmile, EyesWorry, GazeX, GazeY, Brows, Cheeks,
  EarsBack, EarsDroop, EarsSkew,
  TailLift, TailSide, TailCurl, TailDrape, Wag,
  StepCycle, StepLift, StepDuty, StepCurl, FirstBeat, FirstPaw = FirstBeat + 4,
  Count = FirstPaw + 4 * 8
};
// clang-format on

enum class Leg { LeftFore, RightFore, LeftHind, RightHind };
constexpr std::array<Leg, 4> kLegs{Leg::LeftFore, Leg::RightFore, Leg::LeftHind, Leg::RightHind};

constexpr int Index(Leg leg) { return static_cast<int>(leg); }
constexpr bool IsFore(Leg leg) { return Index(leg) < 2; }
/// -1 on the left and +1 on the right, which is the sign of x.
constexpr float SideOf(Leg leg) { return Index(leg) % 2 == 0 ? -1.0f : 1.0f; }

/// The controls of one paw.
enum class Paw { Out, Up, Forward, Ankle, Toes, Splay, Carry, Skid, Count };

constexpr int kControlCount = static_cast<int>(Control::Count);

constexpr Control operator+(Control control, int steps) {
  return static_cast<Control>(static_cast<int>(control) + steps);
}
constexpr Control PawControl(Leg leg, Paw part) {
  return Control::FirstPaw + (Index(leg) * static_cast<int>(Paw::Count) + static_cast<int>(part));
}

/// A value for every control: one pose.
struct Controls {
  std::array<float, kControlCount> values{};

  float& operator[](Control control) { return values[static_cast<int>(control)]; }
  float operator[](Control control) const { return values[static_cast<int>(control)]; }
  float& operator()(Leg leg, Paw part) { return (*this)[PawControl(leg, part)]; }
  float operator()(Leg leg, Paw part) const { return (*this)[PawControl(leg, part)]; }

  /// Three controls in a row, from `first` on.
  engine::Vec3 Triple(Control first) const { return {(*this)[first], (*this)[first + 1], (*this)[first + 2]}; }
};

/// Whether the paw rests on the ground, where it must not move.
bool IsPlanted(const Controls& pose, Leg leg);

/// The same pose with left and right exchanged.
Controls Mirrored(const Controls& pose);

Controls Mix(const Controls& from, const Controls& to, float share);

/// Controls that a script sets with one word, such as `head` for pitch, yaw and roll.
struct ControlGroup {
  Control first;
  int size = 1;
  int copies = 1;  ///< The word sets this many paws alike.
};

/// Accepts a group ("head") or one member of it ("head.yaw").
std::optional<ControlGroup> FindControls(std::string_view word);

}  // namespace bake
