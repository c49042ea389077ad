#include "KestResults.h"

#include "rt/Budget.h"
#include "rt/HugePages.h"

namespace kestlib
{

KestResults::KestResults(rt::Index tables, rt::Index nrows, rt::Index cols)
{
    // The outputs stacked table by table, with the rows each table adds.
    struct Stack {
        rt::Matrix *output;
        rt::Index rowsPerTable;
        rt::Index cols;
    };
    const Stack stacks[] = {{&KXw, nrows, cols},  {&KRR, cols, cols},    {&KwR, nrows, cols},
                            {&KA, nrows, cols},   {&Kdsq, 1, 1},         {&Kd, 1, 1},
                            {&KCfcombo, cols, 2}, {&KCicombo, nrows, 2}, {&KSCicombo, nrows, 2},
                            {&KChcombo, cols, 2}, {&KSChcombo, cols, 2}};
    rt::Matrix *const statistics[] = {&Kmo, &Kvar, &Kstdev, &Kcv};

    // Small inputs can ask for huge outputs (a c x c rotation per table): refuse them before
    // anything is allocated. Counted in doubles so the products cannot overflow.
    double count = 0;
    for (const Stack &s : stacks)
        count += static_cast<double>(tables) * static_cast<double>(s.rowsPerTable) *
                 static_cast<double>(s.cols);
    count += 4 * (static_cast<double>(tables) + 1) * static_cast<double>(cols);
    rt::requireResultSize(count);

    if (tables > 0)
        for (const Stack &s : stacks) {
            s.output->resize(tables * s.rowsPerTable, s.cols);
            rt::adviseHugePages(s.output->data(),
                                static_cast<std::size_t>(s.output->size()) * sizeof(double));
        }
    for (rt::Matrix *m : statistics)
        m->resize(tables + 1, cols);
}

rt::Outputs KestResults::release() &&
{
    rt::Outputs outputs;
    for (rt::Matrix *m : {&Xtz, &KXw, &KRR, &KwR, &KA, &Kdsq, &Kd, &KCfcombo, &KCicombo, &KSCicombo,
                          &KChcombo, &KSChcombo, &Kmo, &Kvar, &Kstdev, &Kcv})
        outputs.emplace_back(std::move(*m));
    return outputs;
}

} // namespace kestlib
