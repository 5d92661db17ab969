#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Cryptography {

using Bytes = std::vector<std::uint8_t>;
// AES-128: the key is 16 bytes.
using Key = std::array<std::uint8_t, 16>;

// The envelope of the progress files: a fresh random initialisation vector, then AES-128-CBC ciphertext with
// PKCS#7 padding. Interoperable with any standard AES-CBC tool given the key and the vector.
class AesEncryptor {
public:
    static constexpr std::size_t IV_SIZE = 16;

    // UTF-8 text in, envelope out.
    static Bytes EncryptString(std::string_view plaintext, const Key& key);
    // Envelope in, text out; throws DecryptionError when the envelope does not check.
    static std::string DecryptString(const Bytes& encryptedData, const Key& key);

    static Bytes Encrypt(const Bytes& data, const Key& key);
    static Bytes Decrypt(const Bytes& encryptedData, const Key& key);

    // Parses 32 hexadecimal digits (either case); false for anything else.
    static bool ParseKey(std::string_view hex, Key& key);
};

} // namespace Quillon::Cryptography
