#include "combntns.h"

#include "combinations.h"

#include "rt/Error.h"

#include <cmath>

namespace tivolib
{

const rt::Signature combntnsSignature{"combntns", 1, 2, 1, {"choicevec", "choose"}, {"out"}};

namespace
{

const char *const kNotAVector = "Input choices must be a vector";

} // namespace

rt::Matrix combntns(const rt::Matrix &choicevec, const rt::Matrix &choose)
{
    if (std::min(choicevec.rows(), choicevec.cols()) != 1)
        rt::raise(kNotAVector);
    // An empty choose has no element to take, whichever dimension is 0.
    if (choose.size() != 1)
        rt::raise("Input choose must be a scalar");
    const double k = choose(0, 0);
    const auto choices = static_cast<double>(choicevec.size());
    if (choices < k)
        rt::raise("Not enough choices to choose that many");
    // Taking one element off per level, a choose below 1 or with a fraction reaches an empty
    // vector before it reaches a size it can take.
    if (!(k >= 1 && k == std::floor(k)))
        rt::raise(kNotAVector);
    return combinationsOf(choicevec, static_cast<rt::Index>(k), Order::Lexicographic);
}

rt::Outputs Mcombntns(int, const rt::Args &args)
{
    if (!args.given(0) || !args.given(1))
        rt::raise("Incorrect number of arguments");
    return rt::outputsOf(combntns(args[0], args[1]));
}

} // namespace tivolib
