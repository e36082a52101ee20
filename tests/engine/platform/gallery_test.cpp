// A copy into the album fails, or ends the program, at each step that it takes on the disk.

#include "engine/platform/gallery.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "support/baked_content.h"

namespace engine {
namespace {

constexpr char kAlbum[] = "Pets";
enum class Fault { Fail, Kill };
enum Ending { kFaultNeverCame = 1, kReportedFailure, kReportedSuccess, kKilled };

class AlbumCopy : public testing::TestWithParam<Fault> {
 protected:
  AlbumCopy() : _source(_data.Folder() + "/capture.mp4"), _picture(Bytes(300'000, 0x5a)) {
    EXPECT_TRUE(files::Write(_source, _picture));
  }

  /// Copies the capture in a process of its own, with the fault at that step.
  Ending CopyWithFault(int faultyStep) const {
    const pid_t child = fork();
    if (child == 0) {
      int step = 0;
      const files::FaultInjector injector([&](files::FaultInjector::Step, const std::string& path) {
        if (path == _source || step++ != faultyStep) return false;
        if (GetParam() == Fault::Kill) _exit(kKilled);
        return true;
      });
      const bool saved = static_cast<bool>(Gallery::Save(_source, kAlbum, "trellowin.mp4"));
      _exit(!saved ? kReportedFailure : step > faultyStep ? kReportedSuccess : kFaultNeverCame);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return static_cast<Ending>(WEXITSTATUS(status));
  }

  /// Every file of the album, hidden ones too.
  static std::vector<std::string> Album() { return files::List(Folders::Pictures + "/" + kAlbum); }

  support::TemporaryData _data;
  std::string _source;
  Bytes _picture;
};

TEST_P(AlbumCopy, ShowsTheWholeFileOrNoneAndTheStartSweepsUpTheRest) {
  MuteLog();
  for (int step = 0;; ++step) {
    ASSERT_LT(step, 50) << "the copy never ended without a fault";
    ASSERT_TRUE(files::Remove(Folders::Pictures));
    const Ending ending = CopyWithFault(step);
    ASSERT_NE(ending, kReportedSuccess) << "step " << step;

    // What the next launch finds, once it has swept.
    ASSERT_TRUE(Gallery::RemoveUnfinished(kAlbum));
    const std::vector<std::string> album = Album();
    if (ending == kFaultNeverCame) {
      ASSERT_EQ(album, std::vector<std::string>{"trellowin.mp4"});
      EXPECT_EQ(*files::Read(Folders::Pictures + "/" + kAlbum + "/trellowin.mp4"), _picture);
      EXPECT_GT(step, 4) << "the faults missed the copy";
      return;
    }
    if (album.empty()) continue;
    // A kill after the file has its name leaves it whole.
    ASSERT_EQ(ending, kKilled) << "step " << step << ": a failure was told, and the file kept";
    ASSERT_EQ(album, std::vector<std::string>{"trellowin.mp4"}) << "step " << step;
    EXPECT_EQ(*files::Read(Folders::Pictures + "/" + kAlbum + "/trellowin.mp4"), _picture) << "step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, AlbumCopy, testing::Values(Fault::Fail, Fault::Kill));

TEST(Album, ACopyNeverReplacesAFileOfTheSameName) {
  const support::TemporaryData data;
  const std::string source = data.Folder() + "/photo.jpg";
  ASSERT_TRUE(files::Write(source, AsBytes("first")));
  ASSERT_EQ(*Gallery::Save(source, kAlbum, "trellowin.jpg"), Folders::Pictures + "/Pets/trellowin.jpg");
  ASSERT_TRUE(files::Write(source, AsBytes("second")));
  ASSERT_EQ(*Gallery::Save(source, kAlbum, "trellowin.jpg"), Folders::Pictures + "/Pets/trellowin_2.jpg");
  EXPECT_EQ(*files::ReadText(Folders::Pictures + "/Pets/trellowin.jpg"), "first");
  EXPECT_EQ(files::List(Folders::Pictures), (std::vector<std::string>{"Pets/trellowin.jpg", "Pets/trellowin_2.jpg"}));
}

}  // namespace
}  // namespace engine
