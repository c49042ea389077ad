/*
 * Turns kest's column-major output arrays into row-by-row NumberTables in the analysis state, then
 * derives the interleaved statistics table and its labels from four of them. fillOutputTables must
 * run before statisticsTable, which reads Kmo, Kvar, Kstdev and Kcv from the state.
 */
#include "ResultTables.h"

#include "AnalysisState.h"
#include "LibraryCalls.h"

#include <array>

namespace analysis
{

namespace
{

// The labels start with the Greek capital chi.
const QString Chi = QStringLiteral("Χ");
const std::array<QString, 4> StatisticNames{QStringLiteral("Mean"), QStringLiteral("Variance"),
                                            QStringLiteral("Std.Dev"), QStringLiteral("CV")};

} // namespace

NumberTable outputTable(const mxArray *output)
{
    const auto rows = mxGetM(output);
    const auto columns = mxGetN(output);
    NumberTable table(static_cast<int>(rows), static_cast<int>(columns));
    // In a 3 x 2 output, element (2, 1) is data[1 * 3 + 2] = data[5].
    const double *data = mxGetPr(output); // column by column
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < columns; ++j)
            table.set(static_cast<int>(i), static_cast<int>(j), data[j * rows + i]);
    return table;
}

void fillOutputTables(AnalysisState &state, KestOutputs &&outputs)
{
    // The order must follow KestOutputs' order; reordering it would store outputs in the wrong
    // fields.
    const std::array<NumberTable *, KestOutputs::Count> tables{
        &state.Xtz,      &state.KXw,       &state.KRR,      &state.KwR,
        &state.KA,       &state.Kdsq,      &state.Kd,       &state.KCfcombo,
        &state.KCicombo, &state.KSCicombo, &state.KChcombo, &state.KSChcombo,
        &state.Kmo,      &state.Kvar,      &state.Kstdev,   &state.Kcv};
    for (std::size_t i = 0; i < KestOutputs::Count; ++i) {
        *tables[i] = outputTable(outputs.arrays[i].get());
        outputs.arrays[i].reset();
    }
}

NumberTable statisticsTable(const AnalysisState &state)
{
    const std::array<const NumberTable *, 4> statistics{&state.Kmo, &state.Kvar, &state.Kstdev,
                                                        &state.Kcv};
    // The table count and width come from Kmo; the other three statistics are read at the same (t,
    // j) positions.
    const int tables = state.Kmo.rows();
    const int a = state.Kmo.columns();
    NumberTable table(4 * tables, a);
    for (int t = 0; t < tables; ++t)
        for (int s = 0; s < 4; ++s)
            for (int j = 0; j < a; ++j)
                table.set(4 * t + s, j, statistics[static_cast<std::size_t>(s)]->at(t, j));
    return table;
}

QStringList statisticsRowLabels(int otherTables)
{
    QStringList labels;
    labels.reserve(4 * (otherTables + 1));
    for (int t = 0; t <= otherTables; ++t) {
        // Table 0 is the target "Χt", the others "Χ1", "Χ2"...; K = 2 gives 12 labels, "Χt:Mean"
        // to "Χ2:CV".
        const QString table = Chi + (t == 0 ? QStringLiteral("t") : QString::number(t));
        for (const QString &name : StatisticNames)
            labels.append(table + u':' + name);
    }
    return labels;
}

} // namespace analysis
