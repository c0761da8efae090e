/*
 * Wraps OpenSSL for AES, random bytes and Base64, and turns its status codes into exceptions. Both
 * AES directions share one routine, which sizes its buffer for the longest result and then cuts it
 * to what was written; the Base64 functions do the same with their own bounds.
 */
#include "platform/storage/cipher.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace platform {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* in(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string aes(Direction direction, std::string_view input, std::string_view key,
                std::string_view iv) {
  if (key.size() != kAesBlockSize || iv.size() != kAesBlockSize) {
    throw std::invalid_argument("an AES key and its initialisation vector have 16 bytes each");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, in(key), in(iv),
                                    static_cast<int>(direction)) != 1) {
    throw std::runtime_error("AES is not available");
  }
  // Encryption pads by 1 to 16 bytes, so one extra block is enough room: 5 bytes become 16, and 16
  // become 32.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // Decryption checks the padding in the final call, so the output may not be used before that
  // succeeds.
  if (EVP_CipherUpdate(context.get(), out(output), &body, in(input), length(input)) != 1 ||
      EVP_CipherFinal_ex(context.get(), out(output) + body, &tail) != 1) {
    throw std::invalid_argument("the cipher text is damaged, or the key is wrong");
  }
  output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
  return output;
}

}  // namespace

std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return aes(Direction::Encrypt, plain, key, iv);
}

std::string aesDecrypt(std::string_view encrypted, std::string_view key, std::string_view iv) {
  return aes(Direction::Decrypt, encrypted, key, iv);
}

std::string secureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(out(bytes), length(bytes)) != 1) throw std::runtime_error("no random bytes");
  return bytes;
}

std::string encodeBase64(std::string_view bytes) {
  // Each group of up to 3 bytes takes 4 characters, and EVP_EncodeBlock adds a closing null, so
  // one byte needs 4 + 1. Its return value leaves the null out, and the resize drops it.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(static_cast<std::size_t>(EVP_EncodeBlock(out(text), in(bytes), length(bytes))));
  return text;
}

std::string decodeBase64(std::string_view text) {
  const std::size_t digits = text.find_last_not_of('=') + 1;
  const std::size_t padding = text.size() - digits;
  std::string bytes(text.size() / 4 * 3, '\0');
  // EVP_DecodeBlock counts padding as zero bytes. "TQ==" has 2 digits and 2 of padding: it decodes
  // to 3 bytes, of which the resize below leaves 1.
  if (text.size() % 4 != 0 || padding > 2 || text.find('=') < digits ||
      EVP_DecodeBlock(out(bytes), in(text), length(text)) != length(bytes)) {
    throw std::invalid_argument("the text is not Base64");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace platform
