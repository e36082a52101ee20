#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstring>

#include "built/built.h"
#include "engine/assets/bundle_archive.h"

namespace engine {
namespace {

/// The shortest or the longest baked sound, of at least so many bytes.
Bytes BakedSound(bool longest, std::size_t leastBytes = 0) {
  const auto contents = UnpackBundle(built::Read("bundles/built_in_sounds"));
  Bytes chosen;
  for (const auto& [name, file] : contents->files) {
    if (name.ends_with(AudioClip::kSuffix) && file->size() >= leastBytes &&
        (chosen.empty() || (file->size() > chosen.size()) == longest)) {
      chosen = *file;
    }
  }
  return chosen;
}

std::shared_ptr<const Bytes> Shared(Bytes bytes) { return std::make_shared<const Bytes>(std::move(bytes)); }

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
  const Bytes file = BakedSound(/*longest=*/false);
  const std::vector<std::size_t> pages = PageEnds(file);
  ASSERT_GE(pages.size(), 3u);  // The identification, the comments and codebooks, and sound.
  ASSERT_EQ(pages.back(), file.size());

  const auto clip = AudioClip::Decode(Shared(file));
  ASSERT_TRUE(clip) << clip.Message();
  EXPECT_GT((*clip)->FrameCount(), 0);

  // The sound library keeps some of what it reads from a file that it cannot open: these would leak.
  const std::size_t cuts[] = {0, 4, pages[0] / 2, pages[0], (pages[0] + pages[1]) / 2, pages[1] - 1};
  for (const std::size_t cut : cuts) {
    const Bytes part(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_FALSE(AudioClip::Decode(Shared(part))) << cut;
  }
  EXPECT_FALSE(AudioClip::Decode(Shared(ToBytes("OggS, but no more of it"))));
}

/// A page's checksum covers the page with the checksum's own four bytes taken as 0.
void SetPageChecksum(std::span<std::uint8_t> page) {
  constexpr std::size_t kChecksumAt = 22;
  std::ranges::fill(page.subspan(kChecksumAt, 4), 0);
  std::uint32_t checksum = 0;
  for (const std::uint8_t byte : page) {
    checksum ^= std::uint32_t{byte} << 24;
    for (int bit = 0; bit < 8; ++bit) checksum = checksum << 1 ^ (checksum >> 31 ? 0x04c11db7 : 0);
  }
  for (int byte = 0; byte < 4; ++byte) page[kChecksumAt + byte] = static_cast<std::uint8_t>(checksum >> (8 * byte));
}

TEST(AudioClip, AFileThatClaimsMoreThanItHoldsPlaysWhatItHoldsThenSilence) {
  const Bytes file = BakedSound(/*longest=*/false, /*leastBytes=*/12000);  // Decoded in several stretches.
  const auto whole = *AudioClip::Decode(Shared(file));
  // The last page's position says where the sound ends. Its checksum is made again, so that the page stays whole.
  Bytes claiming = file;
  const std::size_t lastPage = PageEnds(file).rbegin()[1];
  constexpr std::int64_t kClaimed = 1 << 20;
  for (int byte = 0; byte < 8; ++byte)
    claiming[lastPage + 6 + byte] = static_cast<std::uint8_t>(kClaimed >> (8 * byte));
  SetPageChecksum(std::span(claiming).subspan(lastPage));  // The last page runs to the end.
  const auto claimed = *AudioClip::Decode(Shared(claiming));
  ASSERT_EQ(claimed->FrameCount(), kClaimed);

  AudioClip::Samples truth(whole), played(claimed);
  int heard = 0;
  for (int frame = 0; frame < whole->FrameCount(); ++frame) {
    const Vec2 sample = played.At(frame);
    ASSERT_EQ(sample, truth.At(frame)) << frame;
    heard += sample != Vec2(0);
  }
  EXPECT_GT(heard, whole->FrameCount() / 4);
  // Without its true end, the last block is no longer cut short: silence comes after it at the latest.
  constexpr int kLongestBlock = 8192;
  for (int frame = whole->FrameCount() + kLongestBlock; frame < kClaimed; ++frame) {
    ASSERT_EQ(played.At(frame), Vec2(0)) << frame;
  }
}

/// What the sound library makes of a file, which the clip has to agree with, as the library plays it.
SF_INFO AsTheLibraryReadsIt(const Bytes& file) {
  struct Reader {
    const Bytes& file;
    sf_count_t at = 0;
  } reader{file};
  SF_VIRTUAL_IO io{.get_filelen = [](void* self) -> sf_count_t { return std::ssize(static_cast<Reader*>(self)->file); },
                   .seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t {
                     Reader& r = *static_cast<Reader*>(self);
                     const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r.at : std::ssize(r.file);
                     return r.at = std::clamp<sf_count_t>(origin + offset, 0, std::ssize(r.file));
                   },
                   .read = [](void* into, sf_count_t wanted, void* self) -> sf_count_t {
                     Reader& r = *static_cast<Reader*>(self);
                     const sf_count_t count = std::max<sf_count_t>(0, std::min(wanted, std::ssize(r.file) - r.at));
                     std::memcpy(into, r.file.data() + r.at, static_cast<size_t>(count));
                     r.at += count;
                     return count;
                   },
                   .tell = [](void* self) -> sf_count_t { return static_cast<Reader*>(self)->at; }};
  SF_INFO info{};
  if (SNDFILE* opened = sf_open_virtual(&io, SFM_READ, &info, &reader)) sf_close(opened);
  return info;
}

TEST(AudioClip, EveryBakedSoundIsAsLongAsTheSoundLibraryCountsIt) {
  for (const char* bundle : {"built_in_sounds"}) {
    const auto contents = UnpackBundle(built::Read("bundles/" + std::string(bundle)));
    ASSERT_TRUE(contents) << bundle;
    for (const auto& [name, file] : contents->files) {
      if (!name.ends_with(AudioClip::kSuffix)) continue;
      const auto clip = AudioClip::Decode(Shared(*file));
      ASSERT_TRUE(clip) << name << ": " << clip.Message();
      const SF_INFO library = AsTheLibraryReadsIt(*file);
      EXPECT_EQ((*clip)->FrameCount(), library.frames) << name;
      EXPECT_EQ((*clip)->Channels(), library.channels) << name;
      EXPECT_EQ((*clip)->SampleRate(), library.samplerate) << name;
    }
  }
}

TEST(AudioClip, ALongTuneHoldsOnlyWhatIsPlayingAndSoundsTheSameAfterALoop) {
  const auto clip = *AudioClip::Decode(Shared(BakedSound(/*longest=*/true)));
  constexpr int kStride = 97;
  AudioClip::Samples played(clip);
  std::vector<Vec2> heard;
  for (int frame = 0; frame < clip->FrameCount(); ++frame) {
    const Vec2 sample = played.At(frame);
    if (frame % kStride == 0) heard.push_back(sample);
    ASSERT_LE(played.HeldFrames(), clip->SampleRate()) << frame;
  }
  ASSERT_GT(std::ranges::count_if(heard, [](Vec2 sample) { return sample != Vec2(0); }), std::ssize(heard) / 2);
  EXPECT_EQ(played.At(clip->FrameCount()), Vec2(0));

  // Round again, and once more from the start skipping ahead, as a raised pitch does.
  AudioClip::Samples skipping(clip);
  for (AudioClip::Samples* again : {&played, &skipping}) {
    for (int frame = 0; frame < clip->FrameCount(); frame += kStride) {
      ASSERT_EQ(again->At(frame), heard[frame / kStride]) << frame;
    }
  }

  // A tune that played unheard is taken up far into it, where it sounds as it would have.
  AudioClip::Samples unheard(clip);
  const int takenUp = clip->FrameCount() / 2 / kStride * kStride;
  unheard.At(takenUp);
  EXPECT_LT(unheard.HeldFrames(), clip->SampleRate() / 10) << "it seeks, rather than decoding its way there";
  for (int frame = takenUp; frame < clip->FrameCount(); frame += kStride) {
    ASSERT_NEAR(unheard.At(frame).x, heard[frame / kStride].x, 1e-3f) << frame;
    ASSERT_NEAR(unheard.At(frame).y, heard[frame / kStride].y, 1e-3f) << frame;
  }
}

}  // namespace
}  // namespace engine
