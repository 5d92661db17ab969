/*
 * Checks AES-128 in CBC mode with an envelope made of a 16-byte initialization vector followed by
 * the padded ciphertext. The first tests stay inside the class: sizes, round trips, damaged input
 * and key parsing. The last two exchange data with the openssl command in both directions, which
 * catches an error that encryption and decryption would share and a round trip would hide. Those
 * two work through files in a temporary folder and are skipped where the command is missing.
 */
#include "framework/cryptography/AesEncryptor.h"
#include "framework/cryptography/DecryptionError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using Quillon::Cryptography::AesEncryptor;
using Quillon::Cryptography::Bytes;
using Quillon::Cryptography::DecryptionError;
using Quillon::Cryptography::Key;

namespace {

// The key test spells out the same bytes as hex text, so the two must be changed together.
const Key KEY = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

// Writes the high half of each byte first, so 0x5a gives 5 and then 10, "5a". The openssl options
// -K and -iv expect this form.
std::string Hex(const std::uint8_t* data, std::size_t length)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// A file that is missing or empty yields an empty string, not an error.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // a command reads them. Binary mode keeps them unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
}

class OpensslTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping leaves SetUp at once, but TearDown still runs; the folder is then empty, which
        // is what the check there is for.
        if (std::system("openssl version > /dev/null 2>&1") != 0) GTEST_SKIP() << "openssl command not available";
        folder = std::filesystem::temp_directory_path() / ("meadow-aes-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

} // namespace

TEST(AesEncryptor, LengthIsVectorPlusWholeBlocksWithPaddingAlwaysAdded)
{
    struct Case {
        std::size_t plain;
        std::size_t encrypted;
    };
    // The size is 16 + (plain / 16 + 1) * 16. For 15 bytes that is 16 + 16 = 32; for 16 a whole
    // block of padding is added, giving 16 + 32 = 48.
    for (Case c : {Case{0, 32}, Case{1, 32}, Case{15, 32}, Case{16, 48}, Case{17, 48}, Case{31, 48}, Case{32, 64},
                   Case{33, 64}, Case{1000, 16 + 1008}}) {
        Bytes encrypted = AesEncryptor::EncryptString(std::string(c.plain, 'x'), KEY);
        EXPECT_EQ(encrypted.size(), c.encrypted) << "plaintext of " << c.plain;
        EXPECT_EQ(AesEncryptor::DecryptString(encrypted, KEY), std::string(c.plain, 'x'));
    }
}

TEST(AesEncryptor, TwoEncryptionsDifferButDecryptAlike)
{
    // The two escaped bytes are one UTF-8 character. The second escape ends before "llo" because l
    // is not a hex digit.
    const std::string text = "{\"coins\":12,\"name\":\"h\xc3\xa9llo\"}";
    Bytes first = AesEncryptor::EncryptString(text, KEY);
    Bytes second = AesEncryptor::EncryptString(text, KEY);
    EXPECT_NE(first, second);
    // The leading 16 bytes are the vector, which has to be new for each call even with the same
    // text and key.
    EXPECT_NE(Bytes(first.begin(), first.begin() + 16), Bytes(second.begin(), second.begin() + 16));
    EXPECT_EQ(AesEncryptor::DecryptString(first, KEY), text);
    EXPECT_EQ(AesEncryptor::DecryptString(second, KEY), text);
}

TEST(AesEncryptor, DamagedEnvelopesFailToDecrypt)
{
    // The text is exactly 16 bytes, so the envelope is 48: vector, text block, padding block.
    Bytes good = AesEncryptor::EncryptString("some record text", KEY);
    Bytes lastByteFlipped = good;
    lastByteFlipped.back() ^= 0x01;  // the padding no longer checks (a 1-in-256 chance it still does is ruled out below)
    // Each of these lacks a whole block after the vector or ends in a partial one: 0, 16, 31, 47
    // and 17 bytes.
    std::vector<Bytes> damaged = {Bytes{}, Bytes(good.begin(), good.begin() + 16), Bytes(good.begin(), good.begin() + 31),
                                  Bytes(good.begin(), good.end() - 1), Bytes(good.begin(), good.begin() + 17)};
    for (const Bytes& bytes : damaged) EXPECT_THROW(AesEncryptor::Decrypt(bytes, KEY), DecryptionError) << bytes.size();
    // The flipped bit garbles the padding block. Usually that throws; if the garbled end happens
    // to pass as padding, leftover bytes follow the text, so the result still differs. Both
    // outcomes are accepted.
    try {
        EXPECT_NE(AesEncryptor::DecryptString(lastByteFlipped, KEY), "some record text");
    } catch (const DecryptionError&) {
    }
}

TEST(AesEncryptor, ParsesKeysOfExactly32HexDigits)
{
    Key key{};
    EXPECT_TRUE(AesEncryptor::ParseKey("00112233445566778899AABBccddeeff", key));
    EXPECT_EQ(key, KEY);
    // Empty, too short, 31 digits, 33 digits, a letter beyond f, and a leading space that brings
    // the length to 32.
    for (const char* bad : {"", "0011", "00112233445566778899aabbccddeef", "00112233445566778899aabbccddeeff0",
                            "00112233445566778899aabbccddeefg", " 0112233445566778899aabbccddeeff"}) {
        // Starts out as a valid key to show that a failed parse leaves the caller's value alone.
        Key untouched = KEY;
        EXPECT_FALSE(AesEncryptor::ParseKey(bad, untouched)) << bad;
        EXPECT_EQ(untouched, KEY);
    }
}

TEST_F(OpensslTool, DecryptsWhatTheGameWrites)
{
    const std::string text = "{\"currentLevel\":{\"packNo\":1,\"levelNo\":2},\"coins\":5}";
    Bytes encrypted = AesEncryptor::EncryptString(text, KEY);
    // The tool takes the vector through -iv, so the file must hold the ciphertext only.
    WriteAll(folder / "cipher", std::string(encrypted.begin() + 16, encrypted.end()));
    std::string command = "openssl enc -d -aes-128-cbc -K " + Hex(KEY.data(), KEY.size()) + " -iv " +
                          Hex(encrypted.data(), 16) + " -in " + (folder / "cipher").string() + " -out " +
                          (folder / "plain").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ReadAll(folder / "plain"), text);
}

TEST_F(OpensslTool, ReadsWhatTheToolWrites)
{
    const std::string text = "{\"coins\":42,\"ratedGame\":true}";
    const std::uint8_t iv[16] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 11, 12, 13, 14, 15};
    WriteAll(folder / "plain", text);
    std::string command = "openssl enc -aes-128-cbc -K " + Hex(KEY.data(), KEY.size()) + " -iv " + Hex(iv, 16) +
                          " -in " + (folder / "plain").string() + " -out " + (folder / "cipher").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string cipher = ReadAll(folder / "cipher");
    // Puts the envelope together by hand, vector first, since the tool's output does not contain
    // the vector given to it.
    Bytes envelope(16 + cipher.size());
    std::copy(std::begin(iv), std::end(iv), envelope.begin());
    std::copy(cipher.begin(), cipher.end(), envelope.begin() + 16);
    EXPECT_EQ(AesEncryptor::DecryptString(envelope, KEY), text);
}
