// The permutation test of a run: how well each further table fits the target compared with the
// same table with its objects in random orders.
#pragma once

#include <cstdint>
#include <vector>

// The seed of the random orders when none is chosen, so that repeated runs give the same p-values.
inline constexpr std::uint64_t DefaultPermutationSeed = 1;

// The most permutations a run takes, kestlib's own limit.
inline constexpr int MaxPermutations = 1000000;

struct PermutationResults {
    int permutations = 0; // P; 0 when the test was not asked for
    std::uint64_t seed = DefaultPermutationSeed;
    // One value per further table: the residual sum of squares (kest's Kdsq), how many orders
    // fit at least as well, and the p-value (count + 1) / (P + 1). NaN where the data are not
    // finite.
    std::vector<double> dsq, count, p;

    bool operator==(const PermutationResults &) const = default;
};
