#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/result.h"

// Digests, ciphers and text encodings of bytes. Every function may be called from any thread.
namespace engine {

/// The 16-byte MD5 digest. It detects damage; it is no defence against forgery.
Bytes Md5(ByteView data);

/// The 32-byte SHA-256 digest.
Bytes Sha256(ByteView data);

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(ByteView data);

/// Standard Base64, with padding and without line breaks.
std::string EncodeBase64(ByteView data);
/// Nothing when the text is not exactly what `EncodeBase64` could have written.
std::optional<Bytes> DecodeBase64(std::string_view text);

enum class HashFunction { Sha1, Sha256 };

/// `size` bytes of PBKDF2 over the HMAC of `hash`.
Bytes DeriveKey(std::string_view password, ByteView salt, HashFunction hash, int iterations, std::size_t size);

/// AES with a 128-bit key, in CBC mode with PKCS7 padding.
class AesCipher {
 public:
  static constexpr std::size_t kBlockSize = 16;
  using Block = std::span<const std::uint8_t, kBlockSize>;

  AesCipher(Block key, Block iv);

  Bytes Encrypt(ByteView plain) const;
  /// Fails on a length that is no multiple of the block size and on bad padding.
  Result<Bytes> Decrypt(ByteView cipher) const;

 private:
  enum class Direction { Decrypt, Encrypt };
  std::optional<Bytes> Transform(ByteView input, Direction direction) const;

  std::array<std::uint8_t, kBlockSize> _key;
  std::array<std::uint8_t, kBlockSize> _iv;
};

/// Unpredictable bytes from the system. The game's seed has no effect on them.
Bytes SecureRandomBytes(std::size_t count);

/// A random UUID in its standard text form (8-4-4-4-12 hexadecimal digits).
std::string NewUuid();

/// Compares in a time that does not tell where two secrets differ.
bool SecretsEqual(ByteView first, ByteView second);

}  // namespace engine
