/*
 * Turns a bundle's files into a zip archive in memory and back. `PackBundle` writes through a
 * libzip source that outlives the archive and is then read out. `UnpackBundle` limits the total
 * size, verifies each file and derives the edition that tells updates apart. `DecodePicturesAhead`
 * works on the unpacked contents, before a bundle is made of them.
 */
#include "engine/assets/bundle_archive.h"

#include <zip.h>

#include <algorithm>
#include <ctime>

#include "engine/assets/image.h"

namespace engine {
namespace {

/// More than any real bundle holds; a few hostile bytes could otherwise claim gigabytes.
constexpr zip_uint64_t kLargestUnpackedSize = 256 << 20;
// Deflate shrinks data by at most about 1032 to 1, so a real archive stays below this.
constexpr zip_uint64_t kBestDeflateRatio = 1100;
/// The baker packs a bundle once and players unpack it often, at the same speed whatever the level.
constexpr zip_uint32_t kDeflateLevel = 9;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

/// The archive takes a share of the source.
Archive OpenArchive(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  // libzip takes over the source only when opening succeeds. The extra reference leaves one for
  // the archive to drop and one for `Source`, which `PackBundle` still needs after closing.
  if (archive) zip_source_keep(source.get());
  return archive;
}

/// An archive stores local times, so this one reads the same in every zone.
std::time_t FixedFileTime() {
  std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&noon);
}

// Pictures and Ogg files are compressed already, so they are stored as they are. libzip does not
// copy `bytes`, which must stay alive until the archive is closed.
bool AddFile(zip_t* archive, const std::string& name, const Bytes& bytes) {
  const bool compressed = name.ends_with(kPictureSuffix) || name.ends_with(".ogg");
  const zip_int64_t index =
      zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), ZIP_FL_ENC_UTF_8);
  return index >= 0 && zip_file_set_mtime(archive, index, FixedFileTime(), 0) == 0 &&
         zip_set_file_compression(archive, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kDeflateLevel) == 0;
}

bool ReadFile(zip_t* archive, zip_uint64_t index, Bytes& bytes) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0), zip_fclose);
  char beyond = 0;  // The checksum is compared only when a read reaches the end.
  // The extra read must give 0: 1 means that the file is longer than its entry said, and -1 that
  // the checksum differs.
  return file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
         zip_fread(file.get(), &beyond, 1) == 0;
}

}  // namespace

Result<Bytes> PackBundle(const BundleContents& contents) {
  const Error failure{Format("Cannot pack the bundle {0}", contents.name)};
  const Source source(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  Archive archive = OpenArchive(source, ZIP_TRUNCATE);
  if (!archive) return failure;
  zip_set_archive_comment(archive.get(), contents.name.data(), static_cast<zip_uint16_t>(contents.name.size()));
  for (const auto& [name, bytes] : contents.files) {
    if (!AddFile(archive.get(), name, *bytes)) return failure;
  }
  // The data is written only here. If it fails, the archive still exists and its owner discards
  // it.
  if (zip_close(archive.get()) != 0) return failure;
  (void)archive.release();  // Closing has freed it.

  zip_stat_t packed;
  if (zip_source_stat(source.get(), &packed) != 0 || zip_source_open(source.get()) != 0) return failure;
  Bytes bytes(packed.size);
  if (zip_source_read(source.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return failure;
  return bytes;
}

Result<BundleContents> UnpackBundle(ByteView bytes) {
  const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  const Archive archive = OpenArchive(source, ZIP_RDONLY);
  const char* name = archive ? zip_get_archive_comment(archive.get(), nullptr, ZIP_FL_ENC_RAW) : nullptr;
  // An archive without a comment has no bundle name and is refused.
  if (!name || !*name) return Error{"It is not a bundle"};

  BundleContents contents{.name = name};
  // The ratio governs archives up to 244,032 bytes, the fixed limit larger ones: 100,000 bytes may
  // unpack to 110,000,000.
  zip_uint64_t room = std::min(kLargestUnpackedSize, bytes.size() * kBestDeflateRatio);
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    zip_stat_t entry;
    // Checked before the memory is allocated, and against what earlier files left over, so the
    // subtraction below cannot wrap.
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room) {
      return Error{Format("The bundle {0} is damaged", contents.name)};
    }
    room -= entry.size;
    auto file = std::make_shared<Bytes>(entry.size);
    if (!ReadFile(archive.get(), index, *file)) return Error{Format("{0}:{1} is damaged", contents.name, entry.name)};
    contents.files[entry.name] = std::move(file);
    // Depends on the checksums and their order: 5 and then 7 give 5 * 31 + 7 = 162. It wraps at 32
    // bits.
    contents.edition = contents.edition * 31 + entry.crc;
  }
  return contents;
}

void DecodePicturesAhead(BundleContents& contents, std::size_t mostPictures) {
  const auto isPicture = [](const auto& file) { return file.first.ends_with(kPictureSuffix); };
  if (static_cast<std::size_t>(std::ranges::count_if(contents.files, isPicture)) > mostPictures) return;
  for (const auto& file : contents.files) {
    if (!isPicture(file)) continue;
    // The key is the address of the shared bytes, which stays the same when the contents move into
    // an `AssetBundle`.
    if (Result<Image> image = DecodeImage(*file.second)) contents.decoded.emplace(file.second.get(), *std::move(image));
  }
}

}  // namespace engine
