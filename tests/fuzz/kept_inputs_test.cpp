// Every input that the fuzzer starts from, and every one that once broke a parser, read again by the real parsers.
// Under the sanitizers this proves each mended fault stays mended.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "fuzz/targets/target.h"
#include "support/baked_content.h"

namespace fuzz {
namespace {

class KeptInputs : public testing::TestWithParam<std::string_view> {};

TEST_P(KeptInputs, AreReadSafely) {
  const support::TemporaryData data;
  const Target& target = *FindTarget(GetParam());
  const std::vector<engine::Bytes> seeds = target.seeds();
  ASSERT_FALSE(seeds.empty());
  engine::MuteLog();
  for (const engine::Bytes& input : seeds) target.read(input);
  for (const engine::Bytes& input : Findings(target.name)) target.read(input);
  engine::SetPrintedLogLevel(engine::LogLevel::Warning);
}

std::vector<std::string_view> TargetNames() {
  std::vector<std::string_view> names;
  for (const Target& target : Targets()) names.push_back(target.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Parsers, KeptInputs, testing::ValuesIn(TargetNames()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace fuzz
