#pragma once
#include <concepts>

namespace Quillon::Data::Core {

// A value that hands out independent (deep) copies of itself.
template <typename T>
class Duplicable {
public:
    virtual ~Duplicable() = default;
    virtual T Copy() const = 0;
};

// The same contract for plain records that would rather not carry a virtual table (aggregates, JSON records).
template <typename T>
concept DuplicableRecord = requires(const T& value) {
    { value.Copy() } -> std::same_as<T>;
};

} // namespace Quillon::Data::Core
