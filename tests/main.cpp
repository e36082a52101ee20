#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

/// Lists the tests that the options select.
std::vector<std::string> SelectedTests() {
  std::vector<std::string> names;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& test = *suite.GetTestInfo(t);
      if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  return names;
}

/// The game keeps its tables and the player's data for the whole run, so each test needs a process of its own.
class OneProcessEach final : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest&) override {
    const std::vector<std::string> names = SelectedTests();
    if (names.size() <= 1) return;

    size_t failed = 0;
    for (const std::string& name : names) {
      const std::string filter = "--gtest_filter=" + name;
      const pid_t child = fork();
      if (child == 0) {
        execl("/proc/self/exe", "tests", filter.c_str(), "--gtest_brief=1", nullptr);
        _exit(1);
      }
      int status = 0;
      waitpid(child, &status, 0);
      failed += status != 0;
      std::printf("%s %s\n", status == 0 ? "ok    " : "FAILED", name.c_str());
      std::fflush(stdout);
    }
    std::printf("%zu passed, %zu failed\n", names.size() - failed, failed);
    std::exit(failed == 0 ? 0 : 1);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
  return RUN_ALL_TESTS();
}
