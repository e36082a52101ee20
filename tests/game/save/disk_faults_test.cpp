// Every step that a write takes on the disk is made to fail in turn, and then to be the program's last.

#include <sys/wait.h>
#include <unistd.h>

#include "game/save/save_fixture.h"
#include "game/save/transfer/converter.h"

namespace game {
namespace {

namespace files = engine::files;
using SaveDataMigration::Converter;

// The two values tell after a load whose data was found, the old or the new.
constexpr int kOldPoints = 111;
constexpr int kNewPoints = 222;

enum class Fault { Fail, Kill };
// These double as the child's exit codes, the only thing it hands back besides the files on the
// disk.
enum Ending { kFaultNeverCame, kReportedFailure, kReportedSuccess, kKilled };

class DiskFaults : public SaveFixture, public testing::WithParamInterface<Fault> {
 protected:
  DiskFaults() {
    support::AdoptPet("Mochi");
    EXPECT_TRUE(files::Write(_content.Folder() + "/downloaded.json", engine::AsBytes("{}")));
  }

  static void SaveWith(int points) {
    User().point = points;
    ASSERT_TRUE(support::SaveProfile());
  }

  /// Runs `operation` in a process of its own, with the fault at that step.
  static Ending RunWithFault(int faultyStep, const std::function<bool()>& operation) {
    // The child gets a copy of the game's memory, so what the operation changes there is lost with
    // it. The parent sees the outcome through the files alone.
    const pid_t child = fork();
    if (child == 0) {
      int step = 0;
      const files::FaultInjector injector([&](files::FaultInjector::Step, const std::string&) {
        // Counting goes on past the fault, so that the final count tells whether the fault was
        // reached. An operation of 3 steps leaves `step` at 3: with fault 2 it came, with fault 3
        // it did not.
        if (step++ != faultyStep) return false;
        // _exit runs no destructors and flushes nothing, so no cleanup can tidy up after the step.
        if (GetParam() == Fault::Kill) _exit(kKilled);
        return true;
      });
      const bool succeeded = operation();
      // The child must end here too; by returning it would carry on with the tests that belong to
      // the parent.
      _exit(!succeeded ? kReportedFailure : step > faultyStep ? kReportedSuccess : kFaultNeverCame);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no valid exit code, and fails the round here.
    EXPECT_TRUE(WIFEXITED(status));
    return static_cast<Ending>(WEXITSTATUS(status));
  }

  /// Each round starts from `prepare`, and `loadPoints` tells whose data it left behind.
  static void Sweep(const std::function<void()>& prepare, const std::function<bool()>& operation,
                    const std::function<int()>& loadPoints) {
    // Bounds the sweep in case an operation fails however late the fault comes.
    constexpr int kMostSteps = 200;
    engine::MuteLog();
    for (int step = 0; step < kMostSteps; ++step) {
      prepare();
      const Ending ending = RunWithFault(step, operation);
      const int points = loadPoints();
      // An operation that met a fault may fail or die, but must not claim success.
      ASSERT_NE(ending, kReportedSuccess) << "step " << step;
      ASSERT_TRUE(points == kOldPoints || points == kNewPoints) << "step " << step;
      // After a fault either player's data will do. Once a run gets by without meeting its fault,
      // the new data must be there and the sweep is over.
      if (ending != kFaultNeverCame) continue;
      EXPECT_EQ(points, kNewPoints);
      // Guards against a sweep that passes because the injector saw hardly any steps.
      EXPECT_GT(step, 5) << "the faults missed the operation";
      return;
    }
    FAIL() << "the operation never succeeded";
  }

  // A load from another source gives -1, which is neither the old nor the new value and so fails
  // the round.
  static int PointsFrom(Source expected) { return support::LoadProfile() == expected ? User().point : -1; }
};

TEST_P(DiskFaults, SaveLeavesTheOldFileOrTheNew) {
  const auto prepare = [] {
    SaveWith(kOldPoints);
    // Changed in memory only; the forked child inherits it and does the saving.
    User().point = kNewPoints;
  };
  const auto bothLoad = [] {
    const int points = PointsFrom(Source::MainFile);
    EXPECT_TRUE(files::Remove(SaveData::GetUserDataFilePath()));
    // The minimum exposes the worse of the two files. Main at 222 and mirror at 111 give 111,
    // which is accepted after a fault but not after a clean run; a file that does not load gives
    // -1.
    return std::min(points, PointsFrom(Source::MirrorFile));
  };
  Sweep(
      prepare, [] { return Await(UserData::SaveAsync); }, bothLoad);
}

TEST_P(DiskFaults, BackupCopyLeavesTheOldBackupOrTheNew) {
  const auto prepare = [] {
    SaveWith(kOldPoints);
    ASSERT_TRUE(Await(UserData::CopyMainToBackupFileAsync));
    SaveWith(kNewPoints);
  };
  // With the main file and the mirror gone, only the backup can answer.
  const auto backupLoads = [] {
    EXPECT_TRUE(files::Remove(SaveData::GetUserDataFilePath()));
    EXPECT_TRUE(files::Remove(SaveData::GetUserDataMirrorFilePath()));
    return PointsFrom(Source::BackupFile);
  };
  Sweep(
      prepare, [] { return Await(UserData::CopyMainToBackupFileAsync); }, backupLoads);
}

TEST_P(DiskFaults, TransferLeavesTheOldPlayerOrTheNew) {
  SaveWith(kNewPoints);
  // Packed while the new player's save is current; each round then puts the old player back before
  // the package is applied.
  const engine::Bytes package = *Converter::CreateUploadBinary();
  const auto prepare = [] {
    SaveWith(kOldPoints);
    // The hardest case: the mirror is the old player's only good file.
    ASSERT_TRUE(files::Write(SaveData::GetUserDataFilePath(), engine::AsBytes("damaged")));
  };
  const auto anyLoads = [] {
    EXPECT_TRUE(Await(SystemData::LoadAsync));
    // Whichever file answers is accepted here, as long as one of them loads.
    return support::LoadProfile() == Source::None ? -1 : User().point;
  };
  Sweep(
      prepare, [&] { return static_cast<bool>(Converter::ApplyDownloadBinary(package)); }, anyLoads);
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, DiskFaults, testing::Values(Fault::Fail, Fault::Kill),
                         [](const auto& test) { return test.param == Fault::Fail ? "Failing" : "Killed"; });

}  // namespace
}  // namespace game
