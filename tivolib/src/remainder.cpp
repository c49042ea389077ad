#include "remainder.h"

#include "rt/Budget.h"
#include "rt/Frame.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tivolib
{

const rt::Signature remainderSignature{"remainder", 3, 2, 1, {"r", "novars"}, {"c"}};

namespace
{

// The distinct numbers of r among 1 to n, ascending.
std::vector<double> presentAmong(const rt::Matrix &r, double n)
{
    std::vector<double> present;
    present.reserve(static_cast<std::size_t>(r.size()));
    for (double x : r.reshaped())
        if (x >= 1 && x <= n && x == std::floor(x))
            present.push_back(x);
    std::sort(present.begin(), present.end());
    present.erase(std::unique(present.begin(), present.end()), present.end());
    return present;
}

// The numbers 1, 2, ..., floor(novars) missing from r, ascending, as a row (1 x 0 when none
// remain). Elements of r that are not such numbers play no part.
rt::Matrix remainder(const rt::Matrix &r, double novars)
{
    const double n = novars >= 1 ? std::floor(novars) : 0;
    const std::vector<double> present = presentAmong(r, n);
    const double remaining = n - static_cast<double>(present.size());
    rt::requireResultSize(remaining);

    rt::Matrix c(1, static_cast<rt::Index>(remaining));
    rt::Index at = 0;
    auto next = present.begin();
    for (double i = 1; at < c.size(); ++i) {
        if (next != present.end() && *next == i) {
            ++next;
            continue;
        }
        c(0, at++) = i;
    }
    return c;
}

} // namespace

rt::Outputs Mremainder(int, const rt::Args &args)
{
    const rt::Matrix &r = args[0];
    const rt::Matrix &novars = args[1];
    // Counting up to novars takes its first element; an empty one counts nothing.
    rt::Matrix c = novars.size() == 0 ? rt::Matrix(1, 0) : remainder(r, novars(0, 0));
    if (c.size() == 0)
        return {std::nullopt};
    return rt::outputsOf(std::move(c));
}

} // namespace tivolib
