// The orthogonal polar factor against U * V' from a long double SVD, and the SVD taking over
// where Newton's iteration has no accurate inverse to work with.
#include "PolarFactor.h"
#include "Arrays.h"

#include "rt/Numeric.h"

#include <Eigen/SVD>

#include <random>
#include <string>

namespace
{

using namespace kesttest;
using LMatrix = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;

rt::Matrix exactFactor(const rt::Matrix &A)
{
    Eigen::JacobiSVD<LMatrix> svd(A.cast<long double>(), Eigen::ComputeFullU | Eigen::ComputeFullV);
    return (svd.matrixU() * svd.matrixV().transpose()).cast<double>();
}

// A with the singular values given, between random orthogonal factors.
rt::Matrix withSingularValues(std::mt19937_64 &random, const rt::Vector &s)
{
    std::normal_distribution<double> normal;
    const rt::Index n = s.size();
    auto orthogonal = [&] {
        rt::Matrix G(n, n);
        for (double &v : G.reshaped())
            v = normal(random);
        return rt::Matrix(Eigen::HouseholderQR<rt::Matrix>(G).householderQ());
    };
    return orthogonal() * s.asDiagonal() * orthogonal();
}

TEST(PolarFactor, AgreesWithTheSvdOfWellConditionedMatrices)
{
    std::mt19937_64 random(8);
    struct Case {
        rt::Index n;
        double condition;
    };
    // The error bound grows with the condition number: the factor moves by about
    // condition * eps when A is rounded.
    for (const Case c : {Case{2, 3}, Case{5, 10}, Case{20, 4}, Case{50, 8}, Case{20, 1e6}}) {
        const rt::Vector s = rt::Vector::LinSpaced(c.n, 1, c.condition);
        const rt::Matrix A = withSingularValues(random, s);
        const rt::Matrix Q = kestlib::orthogonalPolarFactor(A);
        EXPECT_LT((Q - exactFactor(A)).cwiseAbs().maxCoeff(), 1e-14 * c.condition)
            << "n " << c.n << " condition " << c.condition;
    }
}

TEST(PolarFactor, ReflectionsAreKept)
{
    const rt::Matrix A = rows({{1, 0, 0}, {0, -2, 0}, {0, 0, 3}});
    const rt::Matrix Q = kestlib::orthogonalPolarFactor(A);
    EXPECT_LT((Q - rows({{1, 0, 0}, {0, -1, 0}, {0, 0, 1}})).cwiseAbs().maxCoeff(), 1e-15);
}

// Singular, nearly singular and non-finite matrices go to the SVD unchanged.
TEST(PolarFactor, SvdWhereNoAccurateInverseExists)
{
    std::mt19937_64 random(4);
    rt::Matrix zeroRow = withSingularValues(random, rt::Vector::LinSpaced(6, 1, 2));
    zeroRow.row(2).setZero();
    rt::Vector nearlySingular = rt::Vector::LinSpaced(6, 1, 2);
    nearlySingular(0) = 1e-12;
    rt::Matrix withNaN = rt::Matrix::Identity(3, 3);
    withNaN(1, 2) = NAN;
    const struct {
        const char *name;
        rt::Matrix A;
    } cases[] = {{"zero row", zeroRow},
                 {"nearly singular", withSingularValues(random, nearlySingular)},
                 {"zero", rt::Matrix::Zero(4, 4)},
                 {"NaN", withNaN}};
    for (const auto &c : cases) {
        const rt::Svd svd = rt::economySvd(c.A);
        EXPECT_TRUE(sameBits(kestlib::orthogonalPolarFactor(c.A), svd.U * svd.V.transpose()))
            << c.name;
    }
}

} // namespace
