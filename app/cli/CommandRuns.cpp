#include "CommandRuns.h"

#include "CommandFailure.h"
#include "CommandLine.h"
#include "SheetFileIO.h"
#include "StagedOutputs.h"
#include "analysis/AnalysisFailure.h"
#include "analysis/AnalysisLibraries.h"
#include "analysis/AnalysisMessages.h"
#include "analysis/AnalysisRun.h"
#include "analysis/AnalysisState.h"
#include "common/NumberText.h"
#include "plots/PlotRendering.h"
#include "report/ReportEntry.h"

namespace cli
{

namespace
{

// The separator of the call becomes the program's, as the options dialog makes it.
QChar decimalOf(const CommandLine &line)
{
    const QChar decimal = line.decimal.value_or(numbertext::decimalSeparator());
    numbertext::setDecimalSeparator(decimal);
    return decimal;
}

Sheet readInput(const CommandLine &line, QChar decimal)
{
    return readSheet(line.input, line.inputKind,
                     {decimal, line.delimiter, line.sheetIndex, line.sheetName});
}

// The dialog's spin boxes keep the axes within the variables; here that is the caller's part.
// A sheet of fewer than two variables is left to the run, which refuses it as an analysis.
void checkAxes(const CommandLine &line, const Sheet &sheet)
{
    const int a = sheet.columnCount() - 1;
    const auto inRange = [a](int axis) { return axis >= 1 && axis <= a; };
    if (a >= 2 && (!inRange(line.horizontalAxis) || !inRange(line.verticalAxis)))
        throw CommandFailure(ExitCode::WrongUsage, analysis::messages::AxisOutOfRange.arg(a));
}

// The sheet goes once analysed: the outputs need only the state, and a big sheet's texts would
// otherwise stay in memory while they are written.
AnalysisState analyse(const CommandLine &line, QChar decimal)
{
    const Sheet sheet = readInput(line, decimal);
    checkAxes(line, sheet);
    const analysis::AnalysisLibraries libraries;
    AnalysisState state;
    analysis::AnalysisRequest request;
    request.horizontalAxis = line.horizontalAxis;
    request.verticalAxis = line.verticalAxis;
    request.decimal = decimal;
    request.permutations = line.permutations;
    request.seed = line.seed.value_or(DefaultPermutationSeed);
    try {
        analysis::RunAnalysis(sheet, request, state);
    } catch (const analysis::AnalysisFailure &failure) {
        throw CommandFailure(ExitCode::AnalysisFailed, failure.message());
    }
    return state;
}

void writeReport(const AnalysisState &state, ExportFormat format, const QString &path,
                 const QString &temporary)
{
    try {
        exportReportFile(state, format, temporary);
    } catch (const ExportError &error) {
        throw CommandFailure(ExitCode::FileFailed, ExportError(path, error.reason()).message());
    }
}

void writePlot(const AnalysisState &state, plots::PlotKind kind, const PlotOutput &output,
               const CommandLine &line, const QString &temporary)
{
    QString error;
    if (!plots::renderPlot(state, kind, temporary, output.format, line.plotSize, error,
                           line.plotOptions))
        throw CommandFailure(ExitCode::FileFailed, error);
}

} // namespace

void runBatch(const CommandLine &line)
{
    const AnalysisState state = analyse(line, decimalOf(line));

    StagedOutputs outputs;
    if (line.report)
        outputs.stage(*line.report, [&](const QString &temporary) {
            writeReport(state, line.reportFormat, *line.report, temporary);
        });
    const auto stagePlot = [&](const std::optional<PlotOutput> &plot, plots::PlotKind kind) {
        if (plot)
            outputs.stage(plot->path, [&](const QString &temporary) {
                writePlot(state, kind, *plot, line, temporary);
            });
    };
    stagePlot(line.distancePlot, plots::PlotKind::Distance);
    stagePlot(line.configurationPlot, plots::PlotKind::Configuration);
    outputs.commit();
}

void runConversion(const CommandLine &line)
{
    const QChar decimal = decimalOf(line);
    const Sheet sheet = readInput(line, decimal);
    StagedOutputs outputs;
    outputs.stage(line.output, [&](const QString &temporary) {
        writeSheet(temporary, line.outputKind, sheet, decimal, line.outputDelimiter);
    });
    outputs.commit();
}

} // namespace cli
