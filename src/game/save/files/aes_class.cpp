/*
 * Derives twice kBlockSize bytes from the build's password and salt, and gives the cipher the
 * first half as key and the second as vector.
 */
#include "game/save/files/aes_class.h"

#include "build_settings.h"

namespace game {

// Another count yields another key, which can't decrypt existing saves.
constexpr int kIterations = 1000;

AESClass::AESClass()
    : AESClass(engine::DeriveKey(build_settings::kSavePassword, engine::AsBytes(build_settings::kSaveSalt),
                                 engine::HashFunction::Sha1, kIterations, 2 * kBlockSize)) {}

AESClass::AESClass(const engine::Bytes& keyAndVector)
    : AesCipher(std::span(keyAndVector).first<kBlockSize>(), std::span(keyAndVector).last<kBlockSize>()) {}

}  // namespace game
