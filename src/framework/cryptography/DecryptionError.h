#pragma once
#include <stdexcept>

namespace Quillon::Cryptography {

// An envelope that is too short, misaligned, wrongly padded or made under another key.
class DecryptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Quillon::Cryptography
