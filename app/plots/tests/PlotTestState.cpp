/*
 * Builds AnalysisState values shaped like a finished run's, for the distance plot and
 * configuration plot tests.
 */
#include "PlotTestState.h"

namespace plots::testing
{

AnalysisState distanceState(const std::vector<double> &distances, QChar decimal)
{
    AnalysisState state;
    state.RowsPerTable = 3;
    state.OtherTableCount = static_cast<int>(distances.size());
    state.Decimal = decimal;
    state.Kd = NumberTable(state.OtherTableCount, 1);
    for (int k = 0; k < state.OtherTableCount; ++k)
        state.Kd.set(k, 0, distances[static_cast<std::size_t>(k)]);
    return state;
}

AnalysisState configurationState(int m, int K, int a, const TableValue &value, int horizontal,
                                 int vertical)
{
    AnalysisState state;
    state.RowsPerTable = m;
    state.OtherTableCount = K;
    state.VariableCount = a;
    state.HorizontalAxis = horizontal;
    state.VerticalAxis = vertical;
    // Axis names default to V followed by the variable number, as V1 and V2.
    state.HorizontalAxisName = QStringLiteral("V%1").arg(horizontal);
    state.VerticalAxisName = QStringLiteral("V%1").arg(vertical);
    state.Xtz = NumberTable(m, a);
    // KwR stacks the K rotated tables, m rows each: object i of table k sits in row (k - 1) · m +
    // i, so with m = 4 object i = 1 of table 2 is row 5.
    state.KwR = NumberTable(K * m, a);
    for (int j = 0; j < a; ++j) {
        for (int i = 0; i < m; ++i)
            state.Xtz.set(i, j, value(0, i, j));
        for (int k = 1; k <= K; ++k)
            for (int i = 0; i < m; ++i)
                state.KwR.set((k - 1) * m + i, j, value(k, i, j));
    }
    return state;
}

} // namespace plots::testing
