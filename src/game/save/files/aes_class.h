#pragma once

#include "engine/platform/crypto.h"

namespace game {

/// The cipher of the save files. Its password and salt are settings of the build, so it deters casual editing and no
/// more. Making one derives the key, which is slow: do that on the worker's thread.
class AESClass final : public engine::AesCipher {
 public:
  AESClass();

 private:
  explicit AESClass(const engine::Bytes& keyAndVector);
};

}  // namespace game
