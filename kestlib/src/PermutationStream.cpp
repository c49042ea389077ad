/*
 * Each block of each table gets its own generator, seeded by chaining splitMix64 over seed, table
 * and block. next() shuffles from the identity order with draws that favour no value.
 */
#include "PermutationStream.h"

#include <numeric>
#include <utility>

namespace kestlib
{

std::uint64_t splitMix64(std::uint64_t x)
{
    std::uint64_t z = x + 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t streamSeed(std::uint64_t seed, std::uint64_t table, std::uint64_t block)
{
    // Each of table and block is added after the value before it has been mixed, so the (table,
    // block) pairs get separate seeds.
    return splitMix64(splitMix64(splitMix64(seed) + table) + block);
}

PermutationStream::PermutationStream(std::uint64_t seed, std::uint64_t table, std::uint64_t block,
                                     rt::Index objects)
    : generator_(streamSeed(seed, table, block)), order_(static_cast<std::size_t>(objects))
{
}

const std::vector<rt::Index> &PermutationStream::next()
{
    // Resetting to the identity makes each permutation depend only on the generator's draws, not
    // on the last permutation.
    std::iota(order_.begin(), order_.end(), rt::Index{0});
    for (std::size_t i = order_.size(); i-- > 1;)
        std::swap(order_[i], order_[below(i + 1)]);
    // The vector is reused, so the next call overwrites it.
    return order_;
}

std::uint64_t PermutationStream::below(std::uint64_t n)
{
    // 2^64 mod n: the outputs under it are the surplus of the last, incomplete round of n.
    const std::uint64_t surplus = (0 - n) % n;
    std::uint64_t x = generator_();
    while (x < surplus)
        x = generator_();
    return x % n;
}

} // namespace kestlib
