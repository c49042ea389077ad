// Random reorderings of a table's objects, fixed by a seed so that any implementation can draw
// the same ones (the sequence is written down in kestlib.h, mlfPermtest).
#pragma once

#include "rt/Matrix.h"

#include <cstdint>
#include <random>
#include <vector>

namespace kestlib
{

// Permutation q of a table comes from the generator of block q / permutationsPerBlock, so blocks
// can be drawn on any thread in any order.
inline constexpr std::uint64_t permutationsPerBlock = 1000;

// The SplitMix64 output for state x: spreads nearby seeds far apart.
std::uint64_t splitMix64(std::uint64_t x);

// The seed of the generator of block `block` of table `table` (both from 0).
std::uint64_t streamSeed(std::uint64_t seed, std::uint64_t table, std::uint64_t block);

class PermutationStream
{
  public:
    PermutationStream(std::uint64_t seed, std::uint64_t table, std::uint64_t block,
                      rt::Index objects);

    // The next permutation of 0..objects-1: Fisher-Yates from the identity order.
    const std::vector<rt::Index> &next();

  private:
    // Uniform on 0..n-1, by rejection so that no value is favoured.
    std::uint64_t below(std::uint64_t n);

    std::mt19937_64 generator_;
    std::vector<rt::Index> order_;
};

} // namespace kestlib
