/*
 * Names bytes by the start of their SHA-256 hash, so equal bytes get equal names.
 */
#include "bake/pipeline/digest.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace bake {

std::string DigestOf(engine::ByteView bytes) {
  // Each byte gives two digits, with a leading zero where needed (10 becomes "0a"), so a name has
  // 24 digits.
  constexpr size_t kKeptBytes = 12;
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(bytes.data(), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + kKeptBytes, ""));
}

}  // namespace bake
