#pragma once
#include <stdexcept>

namespace Solver {

// Input that cannot be worked with at all: a missing or malformed recipe, a bad date. The level tool exits with
// code 2 on it.
class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Solver
