// lumalib's entry: the frequency table of any array, in both forms.
#include "Draw.h"
#include "Promise.h"

#include "lumalib.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::installHandlerAndBudget();
    lumalibInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::Draw draw(data, size);
    // One coin in two checks the argument-vector form, with one input and up to four outputs.
    if (draw.coin()) {
        fuzzing::checkVector(draw, mlxTab, 1, 4);
        return 0;
    }
    // The three coins are mlfTab's three out-pointers.
    const std::vector<bool> requested = draw.coins(3);
    mxArray *x = draw.arrayOrNull();
    fuzzing::checkC(requested, [&](mxArray **const *o) { return mlfTab(o[0], o[1], o[2], x); });
    return 0;
}
