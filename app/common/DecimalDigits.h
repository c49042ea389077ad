// Whole numbers as decimal digits, for the millions of numbers a long report writes (cell texts,
// PDF coordinates): digits counted by comparisons and written two at a time, with no division
// by a power of ten chosen at run time.
#pragma once

#include <array>
#include <cstdint>

namespace decimaldigits
{

// 10^0 to 10^19, all that an unsigned 64-bit number holds.
inline constexpr auto powersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t &p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// How many digits the value has: one for zero.
inline int countOf(std::uint64_t value)
{
    int digits = 1;
    while (digits < static_cast<int>(powersOfTen.size()) && value >= powersOfTen[digits])
        ++digits;
    return digits;
}

// The last `count` digits of the value, zeros in front where it has fewer, written backwards to
// end at `end`, as chars or QChars; the value keeps its digits before them. Returns their start.
template <typename Char> Char *writeBackwards(Char *end, std::uint64_t &value, int count)
{
    static constexpr auto pairs = [] {
        std::array<char, 200> digits{}; // "00" to "99", one after the other
        for (std::size_t i = 0; i < 100; ++i) {
            digits[2 * i] = static_cast<char>('0' + i / 10);
            digits[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return digits;
    }();
    Char *at = end;
    for (; count >= 2; count -= 2, value /= 100) {
        const auto pair = static_cast<std::size_t>(value % 100) * 2;
        *--at = Char(static_cast<char16_t>(pairs[pair + 1]));
        *--at = Char(static_cast<char16_t>(pairs[pair]));
    }
    if (count == 1) {
        *--at = Char(static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    }
    return at;
}

} // namespace decimaldigits
