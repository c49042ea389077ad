// arbolib's entries: cah on count tables and on category codes, calcindist, and dendrog on
// hierarchies that cah made as well as on arbitrary arrays, in both forms.
#include "Draw.h"
#include "Promise.h"

#include "arbolib.h"

#include <vector>

namespace
{

using fuzzing::Draw;

// A table of counts, or of category codes when zeroone is 1, of any shape.
mxArray *table(Draw &draw)
{
    if (draw.coin())
        return draw.array();
    const std::size_t rows = draw.extent(), cols = draw.extent();
    return draw.wholeNumbers(rows, cols, draw.between(1, 9));
}

void cah(Draw &draw)
{
    const std::vector<bool> requested = draw.coins(11);
    mxArray *zeroone = draw.coin() ? draw.scalar(draw.below(2)) : draw.arrayOrNull();
    mxArray *cutoff = draw.coin() ? draw.count() : draw.arrayOrNull();
    mxArray *X = table(draw);
    fuzzing::checkC(requested, [&](mxArray **const *o) {
        return mlfCah(o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10], X, zeroone,
                      cutoff);
    });
}

void calcindist(Draw &draw)
{
    mxArray *X = draw.coin() ? table(draw) : draw.arrayOrNull();
    fuzzing::checkC({}, [&](mxArray **const *) { return mlfCalcindist(X); });
}

// The merges of a classification of a random table, or an arbitrary array.
mxArray *hierarchy(Draw &draw)
{
    if (draw.coin())
        return draw.array();
    mxArray *noCut = draw.scalar(0), *X = table(draw);
    mxArray *Z = mlfCah(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, X, noCut, noCut);
    return Z ? draw.keep(Z) : draw.array();
}

void dendrog(Draw &draw)
{
    const int further = draw.below(3);
    mxArray *p = draw.coin() ? draw.count() : draw.arrayOrNull();
    mxArray *Z = hierarchy(draw);
    mxArray *extra = draw.array();
    fuzzing::checkC({}, [&](mxArray **const *) {
        switch (further) {
        case 0:
            return mlfDendrog(Z, nullptr);
        case 1:
            return mlfDendrog(Z, p, nullptr);
        default:
            return mlfDendrog(Z, p, extra, nullptr);
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzing::installHandlerAndBudget();
    arbolibInitialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Draw draw(data, size);
    switch (draw.below(6)) {
    case 0:
        cah(draw);
        break;
    case 1:
        calcindist(draw);
        break;
    case 2:
        dendrog(draw);
        break;
    case 3:
        fuzzing::checkVector(draw, mlxCah, 3, 12);
        break;
    case 4:
        fuzzing::checkVector(draw, mlxCalcindist, 1, 1);
        break;
    default:
        fuzzing::checkVector(draw, mlxDendrog, 2, 1);
        break;
    }
    return 0;
}
