#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace Solver {

// Large zero-filled blocks for the state searches, asked of the system directly: fresh pages arrive zeroed (no
// clearing pass), and blocks of several megabytes are backed by large pages where the system allows it, so that
// random lookups in a table of megabytes do not each miss the address cache too.
class ZeroedBlock {
public:
    ZeroedBlock() = default;
    explicit ZeroedBlock(std::size_t bytes);
    ~ZeroedBlock() { Release(); }
    ZeroedBlock(ZeroedBlock&& other) noexcept { *this = std::move(other); }
    ZeroedBlock& operator=(ZeroedBlock&& other) noexcept
    {
        if (this != &other) {
            Release();
            data_ = std::exchange(other.data_, nullptr);
            bytes_ = std::exchange(other.bytes_, 0);
        }
        return *this;
    }
    ZeroedBlock(const ZeroedBlock&) = delete;
    ZeroedBlock& operator=(const ZeroedBlock&) = delete;

    void* Data() const { return data_; }
    std::size_t Bytes() const { return bytes_; }

private:
    void Release();

    void* data_ = nullptr;
    std::size_t bytes_ = 0;
};

// A growing array of plain values that doubles its room through realloc: a block at the end of the heap grows in
// place and one in its own mapping has its pages moved rather than copied, where a vector always copies and
// holds both rooms at once. The per-state lists of the searches are read front to back, so they need no large
// pages.
template <typename T> class BulkArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    BulkArray() = default;
    ~BulkArray() { std::free(data_); }
    BulkArray(const BulkArray&) = delete;
    BulkArray& operator=(const BulkArray&) = delete;

    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    const T& operator[](std::size_t i) const { return data_[i]; }

    void push_back(T value)
    {
        if (size_ == capacity_) Reserve(size_ + 1);
        data_[size_++] = value;
    }
    void append(const T* values, std::size_t n)
    {
        if (size_ + n > capacity_) Reserve(size_ + n);
        std::memcpy(data_ + size_, values, n * sizeof(T));
        size_ += n;
    }

private:
    void Reserve(std::size_t wanted)
    {
        std::size_t room = capacity_ ? capacity_ : 1024;
        while (room < wanted) room *= 2;
        void* grown = std::realloc(data_, room * sizeof(T));
        if (grown == nullptr) throw std::bad_alloc();
        data_ = static_cast<T*>(grown);
        capacity_ = room;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace Solver
