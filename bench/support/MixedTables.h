// Tables for kest and its permutation test: a target of m objects by a variables, and K further
// tables stacked below one another, variable j of table t following the target's variable
// (j + t) mod a with noise. The same seed always gives the same tables.
#pragma once

#include "kestlib.h"

#include <cstddef>
#include <functional>
#include <random>

struct MixedTables {
    mxArray *Xt, *Xw, *nrows;
};

// Each value of table t is weight * (the target's value) + noise(t) * (a normal draw of mean 50
// and deviation 10). The caller destroys the three arrays.
inline MixedTables mixedTables(int K, int m, int a, double weight,
                               const std::function<double(int t)> &noise)
{
    std::mt19937_64 random(17);
    std::normal_distribution<double> normal(50, 10);
    MixedTables tables{mxCreateDoubleMatrix(m, a, 0),
                       mxCreateDoubleMatrix(std::size_t(K) * m, a, 0), mxCreateDoubleScalar(m)};
    double *Xt = mxGetPr(tables.Xt);
    for (std::size_t k = 0; k < std::size_t(m) * a; ++k)
        Xt[k] = normal(random);
    double *Xw = mxGetPr(tables.Xw);
    const std::size_t rows = std::size_t(K) * m;
    for (int t = 0; t < K; ++t)
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < a; ++j) {
                const double source = Xt[std::size_t((j + t) % a) * m + i];
                Xw[std::size_t(j) * rows + std::size_t(t) * m + i] =
                    weight * source + noise(t) * normal(random);
            }
    return tables;
}
