#include "bake/motion/locomotion.h"

#include <cmath>

#include "bake/motion/rig.h"
#include "bake/pipeline/refusal.h"
#include "game/pet/moves/shiba_dog_datas.h"

namespace bake {
namespace {

using game::ShibaDogDatas;

/// Two gaits that the speeds from one to the other are mixed from. Speeds are hundredths of "Speed".
struct GaitRange {
  std::string_view slow;
  std::string_view fast;
  int from;
  int to;
};

constexpr GaitRange kGaitRanges[] = {{"Stroll", "Trot", 11, 70}, {"Trot", "Lope", 70, 75}, {"Lope", "Sprint", 75, 100}};

/// Footfalls change order between the trot and the lope, where a blend would drag the paws: every row has its own.
constexpr int kGaitSpeeds[] = {11, 20, 30, 40, 55, 70, 71, 72, 73, 74, 75, 90, 100};

constexpr std::pair<std::string_view, float> kGaitDirections[] = {
    {"HardLeft", -1.0f}, {"Left", -0.5f}, {"Ahead", 0.0f}, {"Right", 0.5f}, {"HardRight", 1.0f}};

/// At full "Direction". The slowest walk then circles within its own stopping distance, so no goal can be orbited.
constexpr float kYawDegreesPerSecond = 280;

Take Generator(const ScoreBook& book, std::string_view name, int intervals) {
  const Score* score = book.Find(name);
  if (!score || !score->generator) Refuse("the .motion files have no generator clip \"{0}\"", name);
  return SampleScore(*score, 1, intervals);
}

Take GaitCycle(const ScoreBook& book, int speed) {
  constexpr int kIntervals = 28;
  const GaitRange& range = *std::ranges::find_if(kGaitRanges, [&](const GaitRange& next) { return speed <= next.to; });
  const float share = static_cast<float>(speed - range.from) / static_cast<float>(range.to - range.from);
  Take gait = Generator(book, range.slow, kIntervals);
  const Take fast = Generator(book, range.fast, kIntervals);
  for (int frame = 0; frame <= kIntervals; ++frame)
    gait.frames[frame] = Mix(gait.frames[frame], fast.frames[frame], share);
  gait.Retime(1 / std::lerp(1 / gait.length, 1 / fast.length, share));
  return gait;
}

/// Sends a gait along an arc, with the head leading and the body bent and banked into it.
void Steer(Take& gait, float metresPerSecond, float direction) {
  const float distance = metresPerSecond * gait.length / kMetresPerCentimetre;
  const float yaw = direction * kYawDegreesPerSecond * gait.length;
  for (int frame = 0; frame <= gait.Intervals(); ++frame) {
    Controls& pose = gait.frames[frame];
    const float progress = gait.Progress(frame);
    const float halfAngle = glm::radians(yaw * progress) / 2;
    const float chord = distance * progress * (halfAngle == 0 ? 1 : std::sin(halfAngle) / halfAngle);
    pose[Control::TravelX] = chord * std::sin(halfAngle);
    pose[Control::TravelZ] = chord * std::cos(halfAngle);
    pose[Control::Turn] = yaw * progress;
    pose[Control::HeadYaw] += 38 * direction;
    pose[Control::SpineSide] += 36 * direction;
    pose[Control::LeanRoll] -= 8 * direction * metresPerSecond;
    pose[Control::TailSide] += 14 * direction;
  }
}

/// `share` is the part of a half turn, positive to the right. All turns step alike, so that they blend.
Take ScaledTurn(const Take& halfTurn, float share) {
  constexpr float kShortestSeconds = 0.42f;
  constexpr float kLowestLift = 0.4f;
  Take turn = halfTurn;
  for (Controls& pose : turn.frames) {
    const Controls full = pose;
    pose = Mix(halfTurn.frames.front(), share < 0 ? Mirrored(full) : full, std::abs(share));
    for (auto step = Control::StepCycle; step != Control::FirstPaw; step = step + 1) pose[step] = full[step];
    pose[Control::StepLift] *= std::lerp(kLowestLift, 1.0f, std::sqrt(std::abs(share)));
    pose[Control::StepCurl] *= std::lerp(kLowestLift, 1.0f, std::sqrt(std::abs(share)));
  }
  turn.Retime(std::lerp(kShortestSeconds, halfTurn.length, std::abs(share)));
  return turn;
}

/// Stretches a jump in time and distance so that `peak` of the way through it is at the row's moment and range.
/// Returns that frame.
int FitJump(Take& jump, const ShibaDogDatas::JumpData& row, float peak) {
  const int peakFrame = engine::RoundToInt(peak * static_cast<float>(jump.Intervals()));
  const float stretch = row.range / kMetresPerCentimetre / jump.frames[peakFrame][Control::TravelZ];
  for (Controls& pose : jump.frames) pose[Control::TravelZ] *= stretch;
  jump.Retime(row.time / peak);
  return peakFrame;
}

}  // namespace

void AddGaits(const ScoreBook& book, std::vector<Take>& takes) {
  for (const int speed : kGaitSpeeds) {
    const Take cycle = GaitCycle(book, speed);
    for (const auto& [name, direction] : kGaitDirections) {
      Take& gait = takes.emplace_back(cycle);
      gait.name = engine::Format("Gait{0}_{1}", speed, name);
      Steer(gait, ShibaDogDatas::GetMpsFromValue(static_cast<float>(speed) / 100), direction);
    }
  }
}

void AddTurns(const ScoreBook& book, std::vector<Take>& takes) {
  constexpr int kIntervals = 50;
  const Take halfTurn = Generator(book, "Turn", kIntervals);
  for (const int degrees : {-180, -90, -45, 0, 45, 90, 180}) {
    takes.push_back(ScaledTurn(halfTurn, static_cast<float>(degrees) / 180));
    takes.back().name = engine::Format("Turn{0}{1}",
                                       degrees < 0   ? "Left"
                                       : degrees > 0 ? "Right"
                                                     : "",
                                       std::abs(degrees));
  }
}

void AddJumps(const ScoreBook& book, const Rig& rig, std::vector<Take>& takes) {
  constexpr int kIntervals = 100;
  constexpr float kPouncePeak = 0.37f;
  constexpr float kJumpPeak = 0.4f;

  const ShibaDogDatas::JumpData& pounceRow = ShibaDogDatas::m_PounceData.front();
  Take& pounce = takes.emplace_back(Generator(book, "JumpLow", kIntervals));
  FitJump(pounce, pounceRow, kPouncePeak);
  for (Controls& pose : pounce.frames)
    pose[Control::ReachHeight] = pose[Control::ReachWeight] * pounceRow.height / kMetresPerCentimetre;

  for (const int index : {0, 5, 10}) {
    const ShibaDogDatas::JumpData& row = ShibaDogDatas::m_JumpData[index];
    Take& jump = takes.emplace_back(Generator(book, "JumpHigh", kIntervals));
    jump.name += engine::Format("{0:d4}", index * 10);
    Controls peak = jump.frames[FitJump(jump, row, kJumpPeak)];

    // The nose rises with the body, so two trials tell how much of a leap it needs.
    const float unlifted = rig.Solve(peak).At(Bone::Nose).y;
    peak[Control::BodyY] += 1;
    const float rise = (row.height - unlifted) / (rig.Solve(peak).At(Bone::Nose).y - unlifted);
    for (Controls& pose : jump.frames) pose[Control::BodyY] += rise * pose[Control::Leap];
  }
}

}  // namespace bake
