// tivolib's entries: fts on Burt tables whose blocks fit their numbers of categories now and
// then, combnk, combntns and remainder with counts up to far beyond memory, in both forms.
#include "Draw.h"
#include "Promise.h"

#include "tivolib.h"

#include <vector>

namespace
{

using fuzzing::Draw;

void fts(Draw &draw)
{
    const std::vector<bool> requested = draw.coins(4);
    mxArray *B, *h;
    if (draw.coin()) {
        // q variables of a few categories each, and a square table of their total order.
        const std::size_t q = draw.between(0, 14);
        h = draw.wholeNumbers(1, q, 4);
        double order = 0;
        for (std::size_t j = 0; j < q; ++j)
            order += mxGetPr(h)[j];
        const auto H = order >= 0 && order < 200 ? static_cast<std::size_t>(order) : draw.extent();
        B = draw.wholeNumbers(H, H, 20);
    } else {
        h = draw.arrayOrNull();
        B = draw.arrayOrNull();
    }
    fuzzing::checkC(requested,
                    [&](mxArray **const *o) { return mlfFts(o[0], o[1], o[2], o[3], B, h); });
}

// A vector of elements, or anything else now and then.
mxArray *elements(Draw &draw)
{
    if (draw.below(4) == 0)
        return draw.arrayOrNull();
    const std::size_t n = draw.between(0, 30);
    return draw.coin() ? draw.matrix(1, n) : draw.matrix(n, 1);
}

void combinations(Draw &draw, mxArray *(*form)(mxArray *, mxArray *))
{
    mxArray *k = draw.coin() ? draw.count() : draw.arrayOrNull();
    mxArray *v = elements(draw);
    fuzzing::checkC({}, [&](mxArray **const *) { return form(v, k); });
}

void remainder(Draw &draw)
{
    mxArray *novars = draw.coin() ? draw.count() : draw.arrayOrNull();
    const std::size_t rows = draw.extent(), cols = draw.extent();
    mxArray *r = draw.coin() ? draw.wholeNumbers(rows, cols, 30) : draw.arrayOrNull();
    fuzzing::checkC({}, [&](mxArray **const *) { return mlfRemainder(r, novars); });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::installHandlerAndBudget();
    tivolibInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Draw draw(data, size);
    switch (draw.below(8)) {
    case 0:
        fts(draw);
        break;
    case 1:
        combinations(draw, mlfCombnk);
        break;
    case 2:
        combinations(draw, mlfCombntns);
        break;
    case 3:
        remainder(draw);
        break;
    case 4:
        fuzzing::checkVector(draw, mlxFts, 2, 5);
        break;
    case 5:
        fuzzing::checkVector(draw, mlxCombnk, 2, 1);
        break;
    case 6:
        fuzzing::checkVector(draw, mlxCombntns, 2, 1);
        break;
    default:
        fuzzing::checkVector(draw, mlxRemainder, 2, 1);
        break;
    }
    return 0;
}
