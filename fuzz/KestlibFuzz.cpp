// kestlib's entries: kest on tables that fit together now and then, normcdf, zscore and distchck
// with their variable lists, each in its C form and its argument-vector form.
#include "Draw.h"
#include "Promise.h"

#include "kestlib.h"

#include <algorithm>
#include <vector>

namespace
{

using fuzzing::Draw;

// The 15 coins are drawn first and match mlfKest's 15 out-pointers, so o[0] to o[14] are null for
// the outputs not requested.
void kest(Draw &draw)
{
    const std::vector<bool> requested = draw.coins(15);
    mxArray *Xt, *Xw, *nrows;
    if (draw.coin()) {
        // Whole tables of the right shape, so that the rotations themselves run.
        // Objects may be many; a dozen variables already take every path.
        const std::size_t m = draw.extent(), c = draw.between(0, 12), tables = draw.below(4);
        // Xw gets tables whole tables (0 to 3) plus 0 or 1 spare row, which the rotation ignores.
        // For example, m = 5, tables = 2 and leftOver = 1 give 11 rows: two tables and one ignored
        // row.
        const std::size_t leftOver = draw.below(2);
        // nrows either matches m or is an arbitrary count, so the shape checks can fail as well as
        // pass.
        nrows = draw.coin() ? draw.scalar(double(m)) : draw.count();
        Xt = draw.matrix(m, c);
        Xw = draw.matrix(tables * m + leftOver, c);
    } else {
        // Without the fitted shapes, any input may be missing or odd, which reaches the
        // undefined-variable and shape messages.
        nrows = draw.coin() ? draw.count() : draw.arrayOrNull();
        Xt = draw.arrayOrNull();
        Xw = draw.arrayOrNull();
    }
    fuzzing::checkC(requested, [&](mxArray **const *o) {
        return mlfKest(o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10], o[11],
                       o[12], o[13], o[14], Xt, Xw, nrows);
    });
}

void normcdf(Draw &draw)
{
    // x is always given, while mu and sigma may be NULL, which the library reads as 0 and 1.
    mxArray *x = draw.array(), *mu = draw.arrayOrNull(), *sigma = draw.arrayOrNull();
    fuzzing::checkC({}, [&](mxArray **const *) { return mlfNormcdf(x, mu, sigma); });
}

void zscore(Draw &draw)
{
    mxArray *d = draw.arrayOrNull();
    fuzzing::checkC({}, [&](mxArray **const *) { return mlfZscore(d); });
}

void distchck(Draw &draw)
{
    const int given = draw.below(5);
    const std::vector<bool> requested = draw.coins(draw.below(6));
    // A list is needed whenever an output is requested; with none requested, a coin decides
    // between an empty list and a NULL list.
    const bool listGiven = !requested.empty() || draw.coin();
    mxArray *nparms = draw.coin() ? draw.count() : draw.arrayOrNull();
    mxArray *a[4];
    for (mxArray *&each : a)
        each = draw.array();
    fuzzing::checkC(requested, [&](mxArray **const *o) {
        // The list of out-pointers ends with NULL, and may itself be NULL.
        std::vector<mxArray **> list(o, o + requested.size());
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        list.push_back(nullptr);
        mxArray ***varargout = listGiven ? list.data() : nullptr;
        // A variadic call needs a fixed argument count at compile time, so each of the 0 to 4
        // given arrays has its own call, ending with NULL.
        switch (given) {
        case 0:
            return mlfDistchck(varargout, nparms, nullptr);
        case 1:
            return mlfDistchck(varargout, nparms, a[0], nullptr);
        case 2:
            return mlfDistchck(varargout, nparms, a[0], a[1], nullptr);
        case 3:
            return mlfDistchck(varargout, nparms, a[0], a[1], a[2], nullptr);
        default:
            return mlfDistchck(varargout, nparms, a[0], a[1], a[2], a[3], nullptr);
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::installHandlerAndBudget();
    kestlibInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Draw draw(data, size);
    switch (draw.below(8)) {
    case 0:
        kest(draw);
        break;
    case 1:
        normcdf(draw);
        break;
    case 2:
        zscore(draw);
        break;
    case 3:
        distchck(draw);
        break;
    case 4:
        // The counts are the declared inputs and outputs: mlfKest's result plus its 15
        // out-pointers gives 16.
        fuzzing::checkVector(draw, mlxKest, 3, 16);
        break;
    case 5:
        fuzzing::checkVector(draw, mlxNormcdf, 3, 1);
        break;
    case 6:
        fuzzing::checkVector(draw, mlxZscore, 1, 1);
        break;
    default:
        // mlxDistchck is checked with 5 inputs, that is nparms plus the four arrays, and 5
        // outputs.
        fuzzing::checkVector(draw, mlxDistchck, 5, 5);
        break;
    }
    return 0;
}
