#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace Engine::Sdl {

// A running 64-bit digest of everything a frame's picture is drawn from. Two frames with the same digest draw
// the same picture, so the second need not be drawn at all.
class FrameSignature {
public:
    void Add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            Mix(word);
        }
        if (i < size) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, size - i);
            Mix(word ^ (std::uint64_t(size - i) << 56));
        }
    }
    template <typename T> void Add(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        Add(&value, sizeof(T));
    }
    void Add(std::string_view text)
    {
        Add(text.size());
        Add(text.data(), text.size());
    }
    std::uint64_t Value() const { return state_; }

private:
    void Mix(std::uint64_t word)
    {
        state_ = (state_ ^ word) * 0x9E3779B97F4A7C15ull;
        state_ ^= state_ >> 29;
    }
    std::uint64_t state_ = 0xCBF29CE484222325ull;
};

} // namespace Engine::Sdl
