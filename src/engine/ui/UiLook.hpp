#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>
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
        constexpr std::size_t n = (sizeof(T) + sizeof(std::uint32_t) - 1) / sizeof(std::uint32_t);
        if (used_ + n > words_.size()) words_.resize(std::max(words_.size() * 2, used_ + n + 64));
        words_[used_ + n - 1] = 0;  // what a value shorter than its words leaves over
        std::memcpy(words_.data() + used_, &value, sizeof(T));
        used_ += n;
    }
    void Clear() { used_ = 0; }
    void Swap(UiLook& other) {
        words_.swap(other.words_);
        std::swap(used_, other.used_);
    }
    friend bool operator==(const UiLook& a, const UiLook& b) {
        return a.used_ == b.used_ &&
               std::memcmp(a.words_.data(), b.words_.data(), a.used_ * sizeof(std::uint32_t)) == 0;
    }

private:
    std::vector<std::uint32_t> words_;  // kept between records, so that recording allocates nothing
    std::size_t used_ = 0;
};

}  // namespace kv::ui
