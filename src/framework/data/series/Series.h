#pragma once
#include <memory>

namespace Quillon::Data::Core {

// Picks the next element index of a list: call Next(count) with the list's length (at least 1).
class Series {
public:
    virtual ~Series() = default;

    // The index (0..count-1) for call number n.
    virtual int ForN(int count, int n) = 0;
    int Next(int count) { return ForN(count, ++n); }

    static std::unique_ptr<Series> Sequential();
    static std::unique_ptr<Series> Bounce();
    static std::unique_ptr<Series> Random();
    static std::unique_ptr<Series> RandomNoRepeat();

    // The number of the last call; -1 before the first.
    int n = -1;
};

} // namespace Quillon::Data::Core
