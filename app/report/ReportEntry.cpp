#include "ReportEntry.h"

#include "ReportContentBuilder.h"
#include "common/DialogPrompter.h"
#include "report/engine/ReportPreview.h"
#include "report/engine/SectionMeasures.h"
#include "report/engine/StandardPreviewDialogs.h"

PreparedReport prepareReport(const AnalysisState &state, const PageSetup &setup,
                             const std::function<bool()> &keepGoing)
{
    ReportContent content;
    // The sections are measured for their pages on another thread while the next ones are made.
    // Declared after the content, so that on a failure it stops before the content goes.
    ReportLayout::SectionMeasures measures(setup);
    fillReportContent(state, content,
                      [&measures](const ReportSection &section) { measures.add(section); });
    return PreparedReport(std::move(content), setup, keepGoing, &measures);
}

void showReportPreview(const AnalysisState &state, QWidget *parent)
{
    DialogPrompter prompter;
    StandardPreviewDialogs dialogs;
    ReportPreview preview(prompter, dialogs, parent);
    preview.prepare([&state](const std::function<bool()> &keepGoing) {
        return prepareReport(state, PageSetup{}, keepGoing);
    });
    preview.exec();
}

void exportReportFile(const AnalysisState &state, ExportFormat format, const QString &path)
{
    const PreparedReport report = exportHasPages(format)
                                      ? prepareReport(state)
                                      : PreparedReport::withoutPages(buildReportContent(state));
    exportReport(report, format, path);
}
