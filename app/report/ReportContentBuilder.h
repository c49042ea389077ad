// Fills the twelve sections of the results report from the state of the last analysis run, and
// a thirteenth with the permutation test when the run made one.
#pragma once

#include "report/engine/ReportContent.h"

struct AnalysisState;

ReportContent buildReportContent(const AnalysisState &state);
