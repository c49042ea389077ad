// Fills the twelve sections of the results report from the state of the last analysis run, and
// a thirteenth with the permutation test when the run made one.
#pragma once

#include "report/engine/ReportContent.h"

#include <functional>

struct AnalysisState;

ReportContent buildReportContent(const AnalysisState &state);
// The same into `content`, calling sectionMade with each section as soon as it is made, in
// order. A section stays in place, unchanged, as long as the content does (its vector may be
// moved); on a failure the content is left as far as it was made.
void fillReportContent(const AnalysisState &state, ReportContent &content,
                       const std::function<void(const ReportSection &)> &sectionMade);
