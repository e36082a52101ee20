#include "playtest/listening.h"

#include <gmock/gmock.h>

#include <cstring>

namespace playtest {
namespace {

std::uint32_t NumberAt(const engine::Bytes& bytes, std::size_t at, int size) {
  std::uint32_t number = 0;
  for (int i = size - 1; i >= 0; --i) number = number << 8 | bytes.at(at + i);
  return number;
}

TEST(Listening, KeepsTheMixAsAStereoWaveAtTheMixersRateAndGivesEachEarsLevel) {
  std::vector<float> mix;
  for (int frame = 0; frame < 8820; ++frame) mix.insert(mix.end(), {0.5f, frame % 2 ? -0.05f : 0.05f});
  const engine::Bytes wave = EncodeWave(mix);

  ASSERT_EQ(wave.size(), 44 + mix.size() * 2);
  EXPECT_EQ(std::memcmp(wave.data(), "RIFF", 4), 0);
  EXPECT_EQ(NumberAt(wave, 4, 4), wave.size() - 8);
  EXPECT_EQ(std::memcmp(wave.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(NumberAt(wave, 22, 2), 2u);
  EXPECT_EQ(NumberAt(wave, 24, 4), 44100u);
  EXPECT_EQ(NumberAt(wave, 28, 4), 44100u * 4);
  EXPECT_EQ(NumberAt(wave, 34, 2), 16u);
  EXPECT_EQ(NumberAt(wave, 40, 4), mix.size() * 2);
  EXPECT_EQ(NumberAt(wave, 44, 2), 16384u);
  EXPECT_EQ(NumberAt(wave, 46, 2), 1638u);
  EXPECT_EQ(NumberAt(wave, 50, 2), 0x10000u - 1638);

  EXPECT_THAT(DescribeLevels(mix), testing::AllOf(testing::HasSubstr("left  -6.0 dB at its loudest, peaks -6.0 dB"),
                                                  testing::HasSubstr("right -26.0 dB at its loudest")));
}

}  // namespace
}  // namespace playtest
