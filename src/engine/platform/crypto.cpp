/*
 * Wraps OpenSSL for digests, key derivation, AES, random bytes and text encodings. Calls whose
 * failure means a broken library pass their status through Require, which ends in Fatal, while
 * malformed Base64 or ciphertext comes back to the caller as an empty optional or an Error.
 * Nothing is shared between calls: each cipher run builds its own context from the stored key and
 * start block.
 */
#include "engine/platform/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

constexpr std::size_t kBase64GroupBytes = 3;
constexpr std::size_t kBase64GroupLetters = 4;

/// These calls fail only when the library itself is unusable, which no caller can mend.
void Require(int status, const char* operation) {
  // OpenSSL reports success as exactly 1 here, and some of these calls fail with a negative
  // number, so a test for zero would miss failures.
  if (status != 1) Fatal("The cryptography library cannot {0}", operation);
}

}  // namespace

Bytes Md5(ByteView data) {
  // EVP_Digest is not told how much room it has, so the buffer must have the digest's full size
  // beforehand.
  Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(EVP_md5())));
  Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr), "compute a digest");
  return digest;
}

Bytes Sha256(ByteView data) {
  Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(EVP_sha256())));
  Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_sha256(), nullptr), "compute a digest");
  return digest;
}

std::string ToHex(ByteView data) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  text.reserve(data.size() * 2);
  for (const std::uint8_t byte : data) {
    // The high half goes first: 0xAF becomes "af".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

std::string EncodeBase64(ByteView data) {
  // Rounds up, since a last group of one or two bytes still takes four letters: 4 bytes make (4 +
  // 2) / 3 = 2 groups, so 8 letters.
  const std::size_t groups = (data.size() + kBase64GroupBytes - 1) / kBase64GroupBytes;
  std::string text(groups * kBase64GroupLetters, '\0');
  // The library also writes a zero after the last letter, which lands on the string's own
  // terminator.
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), static_cast<int>(data.size()));
  return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
  if (text.empty()) return Bytes();
  if (text.size() % kBase64GroupLetters != 0) return std::nullopt;
  // The library takes a padding sign anywhere for a zero, and skips blanks at both ends.
  const std::size_t padding = text.size() - std::min(text.find('='), text.size());
  // Padding counts from the first sign to the end, so "QQ==" gives 2 and passes. "Q=Q=" gives 3,
  // and "QQ=Q" gives 2 but ends in a letter; both are refused.
  if (padding > 2 || (padding == 2 && text.back() != '=')) return std::nullopt;

  Bytes data(text.size() / kBase64GroupLetters * kBase64GroupBytes);
  const int size =
      EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // A bad letter gives -1, and skipped blanks give fewer bytes than the text's length promises.
  if (size != static_cast<int>(data.size())) return std::nullopt;
  // The library counts padding as zero bytes: "QQ==" decodes to 3 bytes, and only the first is
  // data.
  data.resize(data.size() - padding);
  return data;
}

Bytes DeriveKey(std::string_view password, ByteView salt, HashFunction hash, int iterations, std::size_t size) {
  Bytes key(size);
  Require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                            static_cast<int>(salt.size()), iterations,
                            hash == HashFunction::Sha1 ? EVP_sha1() : EVP_sha256(), static_cast<int>(size), key.data()),
          "derive a key");
  return key;
}

AesCipher::AesCipher(Block key, Block iv) {
  std::ranges::copy(key, _key.begin());
  std::ranges::copy(iv, _iv.begin());
}

// Padding fits input of any length, so the last step has nothing to refuse and the optional is
// filled. Empty input gives one whole block.
Bytes AesCipher::Encrypt(ByteView plain) const { return Transform(plain, Direction::Encrypt).value(); }

Result<Bytes> AesCipher::Decrypt(ByteView cipher) const {
  // Padding adds at least one byte, so even an empty text was encrypted to a full block.
  if (cipher.empty() || cipher.size() % kBlockSize != 0) return Error{"The data is not a whole number of blocks"};
  std::optional<Bytes> plain = Transform(cipher, Direction::Decrypt);
  if (!plain) return Error{"The padding is invalid"};
  return std::move(*plain);
}

std::optional<Bytes> AesCipher::Transform(ByteView input, Direction direction) const {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  Require(EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, _key.data(), _iv.data(),
                            direction == Direction::Encrypt ? 1 : 0),
          "start a cipher");
  // Leaves room for the padding, which adds 1 to 16 bytes: 20 bytes grow to 32, and 16 grow to 32
  // as well.
  Bytes output(input.size() + kBlockSize);
  int body = 0;
  int tail = 0;
  Require(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())),
          "run a cipher");
  // When decrypting, this step checks the padding, so its failure speaks of the data and does not
  // go through Require.
  if (EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) != 1) return std::nullopt;
  output.resize(static_cast<std::size_t>(body + tail));
  return output;
}

Bytes SecureRandomBytes(std::size_t count) {
  Bytes bytes(count);
  Require(RAND_bytes(bytes.data(), static_cast<int>(count)), "draw random bytes");
  return bytes;
}

std::string NewUuid() {
  Bytes bytes = SecureRandomBytes(16);
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4: random.
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The standard variant.
  std::string text = ToHex(bytes);
  // Positions count the dashes already put in, so they must go from left to right; 32 digits end
  // as 36 characters.
  for (const std::size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
  return text;
}

bool SecretsEqual(ByteView first, ByteView second) {
  // The comparison reads the same count from both sides, so the sizes must agree first.
  return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

}  // namespace engine
