// The progress file: the encrypted envelope and the record inside it. The first byte chooses whether the rest is
// a file as stored (decrypted with a fixed key) or a decrypted record text.
#include "FuzzInput.h"

#include "engine/Error.h"
#include "engine/Json.h"
#include "framework/cryptography/AesEncryptor.h"
#include "framework/cryptography/DecryptionError.h"
#include "game/persistence/ProgressRecord.h"

#include <cstdlib>

namespace {
const Game::Persistence::ProgressRules RULES{{{1, 15, 0, {}, {}}, {2, 15, 15, {}, {}}, {3, 30, 30, {}, {}}}, 3};
const Quillon::Cryptography::Key KEY{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

void CheckRecord(const std::string& text)
{
    try {
        const auto read = Game::Persistence::ReadProgressRecord(text, RULES);
        const auto& f = read.file;
        if (f.coins < 0 || f.videoHints.remaining < 0 || f.videoHints.remaining > 3 || f.videoHints.depletionTime < 0)
            std::abort();
        // A repaired record reads back as itself with nothing left to repair.
        const auto again = Game::Persistence::ReadProgressRecord(Engine::JsonText::Compact(Engine::Json(f)), RULES);
        if (!again.repairs.empty()) std::abort();
    } catch (const Engine::DataError&) {
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::QuietLog();
    if (size == 0) return 0;
    const std::string rest = Fuzz::Text(data + 1, size - 1);
    if (data[0] & 1) {
        try {
            CheckRecord(Quillon::Cryptography::AesEncryptor::DecryptString(
                Quillon::Cryptography::Bytes(rest.begin(), rest.end()), KEY));
        } catch (const Quillon::Cryptography::DecryptionError&) {
        }
    } else {
        CheckRecord(rest);
        // Whatever is written decrypts to the same text.
        const auto envelope = Quillon::Cryptography::AesEncryptor::EncryptString(rest, KEY);
        if (Quillon::Cryptography::AesEncryptor::DecryptString(envelope, KEY) != rest) std::abort();
    }
    return 0;
}
