#include "ReportEntry.h"

#include "ReportContentBuilder.h"
#include "common/DialogPrompter.h"
#include "report/engine/ReportPreview.h"
#include "report/engine/StandardPreviewDialogs.h"

PreparedReport prepareReport(const AnalysisState &state, const PageSetup &setup,
                             const std::function<bool()> &keepGoing)
{
    return PreparedReport(buildReportContent(state), setup, keepGoing);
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
    ReportContent content = buildReportContent(state);
    const PreparedReport report = exportHasPages(format)
                                      ? PreparedReport(std::move(content), PageSetup{})
                                      : PreparedReport::withoutPages(std::move(content));
    exportReport(report, format, path);
}
