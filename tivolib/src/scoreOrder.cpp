#include "scoreOrder.h"

#include "rt/HugePages.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tivolib
{

namespace
{

// An unsigned number ordered as the score is: the sign bit flipped for positive numbers, all
// bits for negative ones; -0 counted as 0 and NaN above everything.
std::uint64_t keyOf(double score)
{
    if (std::isnan(score))
        return UINT64_MAX;
    const auto bits = std::bit_cast<std::uint64_t>(score + 0.0);
    constexpr std::uint64_t sign = std::uint64_t{1} << 63;
    return (bits & sign) != 0 ? ~bits : bits | sign;
}

constexpr int kDigitBits = 11;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;
constexpr int kDigits = (64 + kDigitBits - 1) / kDigitBits;

std::size_t digitOf(std::uint64_t key, int digit)
{
    return static_cast<std::size_t>(key >> (digit * kDigitBits)) & (kBuckets - 1);
}

} // namespace

// Least significant digit first: each pass is stable, so after the last one the splits are in
// key order and, within one key, in the order they came. Millions of splits sort several times
// faster this way than by comparisons.
void sortByScore(std::vector<Split> &splits)
{
    if (splits.empty())
        return;
    std::vector<std::array<std::size_t, kBuckets>> count(kDigits);
    for (const Split &split : splits) {
        const std::uint64_t key = keyOf(split.score);
        for (int digit = 0; digit < kDigits; ++digit)
            ++count[static_cast<std::size_t>(digit)][digitOf(key, digit)];
    }
    std::vector<Split> sorted = rt::largeVector<Split>(splits.size());
    for (int digit = 0; digit < kDigits; ++digit) {
        std::array<std::size_t, kBuckets> &next = count[static_cast<std::size_t>(digit)];
        // A digit shared by every key leaves the order as it is.
        if (next[digitOf(keyOf(splits.front().score), digit)] == splits.size())
            continue;
        std::size_t start = 0;
        for (std::size_t &bucket : next)
            start += std::exchange(bucket, start);
        for (const Split &split : splits)
            sorted[next[digitOf(keyOf(split.score), digit)]++] = split;
        splits.swap(sorted);
    }
}

} // namespace tivolib
