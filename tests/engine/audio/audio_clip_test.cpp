#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include "engine/assets/bundle_archive.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

/// The shortest baked sound.
Bytes ShortestSound() {
  const auto contents = UnpackBundle(*files::Read(files::ProgramFolder() + "/../bundles/built_in_sounds"));
  Bytes shortest;
  for (const auto& [name, file] : contents->files) {
    if (name.ends_with(AudioClip::kSuffix) && (shortest.empty() || file->size() < shortest.size())) shortest = *file;
  }
  return shortest;
}

/// Where each page of an Ogg stream ends: a page is 27 bytes, a count of segments, their lengths and their bytes.
std::vector<std::size_t> PageEnds(const Bytes& file) {
  constexpr std::size_t kFixedPart = 27;
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at + kFixedPart <= file.size();) {
    const std::size_t segments = file[at + kFixedPart - 1];
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += file[at + kFixedPart + i];
    ends.push_back(at += kFixedPart + segments + body);
  }
  return ends;
}

TEST(AudioClip, DecodesAWholeStreamAndRefusesOneCutShortInItsHeaders) {
  const Bytes file = ShortestSound();
  const std::vector<std::size_t> pages = PageEnds(file);
  ASSERT_GE(pages.size(), 3u);  // The identification, the comments and codebooks, and sound.
  ASSERT_EQ(pages.back(), file.size());

  const auto clip = AudioClip::Decode(file);
  ASSERT_TRUE(clip) << clip.Message();
  EXPECT_GT((*clip)->FrameCount(), 0);

  // The sound library keeps some of what it reads from a file that it cannot open: these would leak.
  const std::size_t cuts[] = {0, 4, pages[0] / 2, pages[0], (pages[0] + pages[1]) / 2, pages[1] - 1};
  for (const std::size_t cut : cuts) {
    EXPECT_FALSE(AudioClip::Decode(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut)))) << cut;
  }
  EXPECT_FALSE(AudioClip::Decode(ToBytes("OggS, but no more of it")));
}

}  // namespace
}  // namespace engine
