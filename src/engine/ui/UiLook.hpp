#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace kv::ui {

// What a canvas's geometry is made from, word by word in the order its build reads it: two equal
// records make equal geometry, so a canvas whose record is last frame's hands over last frame's.
class UiLook {
public:
    // Plain values only (numbers, vectors, colours, rects, enums, pointers): their bytes are kept.
    template <class T>
    void Add(const T& value) {
        static_assert(
            (std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(std::uint32_t) == 0) || std::is_scalar_v<T>,
            "padding bytes would make equal values look different");
        const std::size_t at = words_.size();
        words_.resize(at + (sizeof(T) + sizeof(std::uint32_t) - 1) / sizeof(std::uint32_t));
        std::memcpy(words_.data() + at, &value, sizeof(T));
    }
    void Clear() { words_.clear(); }
    void Swap(UiLook& other) { words_.swap(other.words_); }
    friend bool operator==(const UiLook& a, const UiLook& b) { return a.words_ == b.words_; }

private:
    std::vector<std::uint32_t> words_;
};

}  // namespace kv::ui
