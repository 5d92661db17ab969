/*
 * Encrypts and decrypts byte buffers with AES-128 in CBC mode through OpenSSL's EVP interface. The
 * encrypted form is a random initialisation vector followed by the padded ciphertext, so Decrypt
 * needs only that buffer and the key. The string functions wrap the byte ones, and ParseKey turns
 * hexadecimal text into a key. Failures are thrown, except that ParseKey returns false.
 */
#include "framework/cryptography/AesEncryptor.h"

#include "framework/cryptography/DecryptionError.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace Quillon::Cryptography {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext()
{
    // The deleter frees the context on every way out of the callers, including their throws.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) throw std::runtime_error("cannot create a cipher context");
    return context;
}

// CBC with PKCS#7 padding in both directions; EVP pads by default, set explicitly so it never depends on that.
void SetModeAndPadding(EVP_CIPHER_CTX* context) { EVP_CIPHER_CTX_set_padding(context, 1); }

int ChunkLength(std::size_t length)
{
    // EVP takes lengths as int. The margin of 32 leaves room for a further block of output without
    // passing the int range.
    if (length > static_cast<std::size_t>(INT32_MAX) - 32) throw std::length_error("data too long to encrypt");
    return static_cast<int>(length);
}

} // namespace

Bytes AesEncryptor::Encrypt(const Bytes& data, const Key& key)
{
    // Padding adds 1 to 16 bytes, so 16 spare bytes are enough: 20 bytes of data become 32 of
    // ciphertext, within the 36 set aside after the vector.
    Bytes out(IV_SIZE + data.size() + 16);
    // A new vector for each call makes equal plaintexts encrypt differently under the same key. It
    // is written to the front of the output, where the initialisation below reads it.
    if (RAND_bytes(out.data(), static_cast<int>(IV_SIZE)) != 1) throw std::runtime_error("no random initialisation vector");
    CipherContext context = NewContext();
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), out.data()) != 1)
        throw std::runtime_error("cannot start encryption");
    SetModeAndPadding(context.get());
    int written = 0;
    if (EVP_EncryptUpdate(context.get(), out.data() + IV_SIZE, &written, data.data(), ChunkLength(data.size())) != 1)
        throw std::runtime_error("cannot encrypt");
    int finalWritten = 0;
    // Writes the last, padded block behind what the update produced: for 20 bytes of data, 16 come
    // from the update and 16 from here.
    if (EVP_EncryptFinal_ex(context.get(), out.data() + IV_SIZE + written, &finalWritten) != 1)
        throw std::runtime_error("cannot finish encryption");
    out.resize(IV_SIZE + static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return out;
}

Bytes AesEncryptor::Decrypt(const Bytes& encryptedData, const Key& key)
{
    // Even an empty plaintext is padded to a full block, so the shortest valid input is the vector
    // plus 16 bytes.
    if (encryptedData.size() < IV_SIZE + 16) throw DecryptionError("encrypted data too short");
    std::size_t cipherLength = encryptedData.size() - IV_SIZE;
    if (cipherLength % 16 != 0) throw DecryptionError("ciphertext is not a whole number of blocks");
    CipherContext context = NewContext();
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), encryptedData.data()) != 1)
        throw DecryptionError("cannot start decryption");
    SetModeAndPadding(context.get());
    // EVP may ask for up to one block more than the input while decrypting; the surplus is cut off
    // at the end.
    Bytes out(cipherLength + 16);
    int written = 0;
    if (EVP_DecryptUpdate(context.get(), out.data(), &written, encryptedData.data() + IV_SIZE, ChunkLength(cipherLength)) != 1)
        throw DecryptionError("cannot decrypt");
    int finalWritten = 0;
    // The update holds back the last block, and this call checks and strips its padding. It
    // therefore has to succeed before the output can be used.
    if (EVP_DecryptFinal_ex(context.get(), out.data() + written, &finalWritten) != 1)
        throw DecryptionError("bad padding");
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return out;
}

Bytes AesEncryptor::EncryptString(std::string_view plaintext, const Key& key)
{
    return Encrypt(Bytes(plaintext.begin(), plaintext.end()), key);
}

std::string AesEncryptor::DecryptString(const Bytes& encryptedData, const Key& key)
{
    Bytes plain = Decrypt(encryptedData, key);
    // The length comes from the buffer, so zero bytes inside the text are kept.
    return std::string(plain.begin(), plain.end());
}

// Accepts exactly two hexadecimal digits per key byte, in either case, with no prefix or
// separators.
bool AesEncryptor::ParseKey(std::string_view hex, Key& key)
{
    if (hex.size() != key.size() * 2) return false;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Key parsed{};
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        int high = digit(hex[2 * i]), low = digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        // The first digit of a pair is the high half: "a3" gives 10 * 16 + 3 = 163.
        parsed[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    // Assigned only after every digit has passed, so a failed parse leaves the caller's key
    // unchanged.
    key = parsed;
    return true;
}

} // namespace Quillon::Cryptography
