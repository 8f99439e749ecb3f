#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Digests, a cipher and encodings. Unless its name says otherwise, each works on raw bytes.
namespace platform {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::string EncodeBase64(std::string_view bytes);
/// White space is skipped. None for anything else that is not padded Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

/// PBKDF1 with SHA-1. It goes on beyond one digest by making the last round again with "1", "2"
/// and so on in front.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations,
                      std::size_t length);

// AES in CBC mode with PKCS#7 padding. A key that is not of 32 bytes, or a vector that is not of
// 16, throws a `Failure`.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view vector);
/// None when the bytes are no cipher text of this key.
std::optional<std::string> DecryptAes(std::string_view cipher, std::string_view key,
                                      std::string_view vector);

}  // namespace platform
