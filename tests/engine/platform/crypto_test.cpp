/*
 * Checks the digest, key derivation, cipher and Base64 helpers against fixed expected texts.
 */
#include "engine/platform/crypto.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Crypto, MatchesPublishedVectors) {
  EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(DeriveKey("password", AsBytes("salt"), HashFunction::Sha1, 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
  const std::array<std::uint8_t, 16> zeros{};
  const Bytes cipher = AesCipher(zeros, zeros).Encrypt(zeros);
  ASSERT_EQ(cipher.size(), 32u) << "a whole block gains a block of padding";
  // The other 16 bytes are the encrypted padding, so just the first block is compared.
  EXPECT_EQ(ToHex(std::span(cipher).first(16)), "66e94bd4ef8a2c3b884cfa59ca342b2e");
}

TEST(Crypto, Base64IsStrict) {
  for (const auto& [plain, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(EncodeBase64(AsBytes(plain)), text);
    EXPECT_EQ(DecodeBase64(text), ToBytes(plain));
  }
  // In turn: no padding, data after padding, three padding marks, padding in the middle, a foreign
  // character, and leading spaces.
  for (const char* bad : {"Zg", "Zg=a", "Z===", "Zg==Zg==", "Zm9*", "    Zm9v"}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

}  // namespace
}  // namespace engine
