/*
 * Wraps OpenSSL's digests, AES and Base64 for callers that keep bytes in strings. The calls share
 * no state, and each builds its result in a string of its own. Input that cannot be decoded or
 * deciphered gives none, while a key or vector of the wrong size throws.
 */
#include "platform/storage/crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "platform/log.h"
#include "platform/strings.h"

namespace platform {
namespace {

constexpr std::size_t kAesBlock = 16;
constexpr std::size_t kAesKey = 32;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::string Digest(const EVP_MD* method, std::string_view bytes) {
  std::string digest(EVP_MD_size(method), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, method, nullptr)) {
    throw Failure("This system refuses to make the digest");
  }
  return digest;
}

// None means that OpenSSL refused a step, as when the last block of a cipher text does not end in
// valid padding.
std::optional<std::string> RunAes(std::string_view input, std::string_view key,
                                  std::string_view vector, bool encrypt) {
  if (key.size() != kAesKey || vector.size() != kAesBlock) {
    throw Failure("AES needs a key of 32 bytes and a vector of 16");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one block more is enough: 5 bytes become 16, and 16 become 32.
  std::string output(input.size() + kAesBlock, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector), encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    return std::nullopt;
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

std::string EncodeBase64(std::string_view bytes) {
  // The extra byte is for the NUL that `EVP_EncodeBlock` puts at the end; the resize drops it.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return IsBlank({&c, 1}); });
  // Counts from the first '=' to the end, zero without one. "TQ==" gives 2; so does "TQ=A", which
  // its last character rules out.
  const auto padding = digits.size() - std::min(digits.find('='), digits.size());
  if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '='))
    return std::nullopt;

  std::string bytes(digits.size() / 4 * 3, '\0');
  const int count = EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
  if (count != static_cast<int>(bytes.size())) return std::nullopt;
  // `EVP_DecodeBlock` counts padding as zero bytes: "TQ==" gives three, of which one is kept.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string DeriveKey(std::string_view password, std::string_view salt, int iterations,
                      std::size_t length) {
  std::string state = std::string(password).append(salt);
  // Starts at 1 because the digest after the loop is the last round. For a `length` of 32, that
  // digest's 20 bytes and 20 more from "1" + `state` are cut to 32.
  for (int round = 1; round < iterations; ++round) state = Sha1(state);
  std::string key = Sha1(state);
  for (int block = 1; key.size() < length; ++block) key += Sha1(std::to_string(block) + state);
  key.resize(length);
  return key;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector) {
  return RunAes(plain, key, vector, true).value();
}

std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key,
                                      std::string_view vector) {
  return RunAes(cipher, key, vector, false);
}

}  // namespace platform
