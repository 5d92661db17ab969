#pragma once
#include <sstream>
#include <stdexcept>
#include <string>

namespace Engine {

// A broken precondition or configuration fault. The message is the fixed text followed by the offending value.
class ProgrammingError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Bad outside input (a level file, a save file, a preference file, a command line).
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename... Values>
[[noreturn]] void Fail(const std::string& fixedMessage, const Values&... values)
{
    std::ostringstream out;
    out << fixedMessage;
    ((out << values), ...);
    throw ProgrammingError(out.str());
}

inline void Require(bool condition, const std::string& fixedMessage)
{
    if (!condition) throw ProgrammingError(fixedMessage);
}

} // namespace Engine
