// The library's results kept as numbers, as the report and the plots read them.
#pragma once

#include "NumberTable.h"

#include "mx.h"

#include <QStringList>

struct AnalysisState;

namespace analysis
{

struct KestOutputs;

// Every element of the output in a table of the output's own shape.
NumberTable outputTable(const mxArray *output);

// The sixteen tables of the state from the outputs of one kest call. Each output is let go as
// soon as it is kept, so that the results are never held twice.
void fillOutputTables(AnalysisState &state, KestOutputs &&outputs);

// The four statistics of every table interleaved (mean, variance, standard deviation,
// coefficient of variation of the target, then of table 1, ...), and their row labels.
NumberTable statisticsTable(const AnalysisState &state);
QStringList statisticsRowLabels(int otherTables);

} // namespace analysis
