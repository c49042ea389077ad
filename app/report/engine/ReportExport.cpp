/*
 * Names the export formats and writes a prepared report in one of them. exportReport sizes a
 * progress counter, then sends the streamed formats through writeThroughDevice, which writes into
 * a SafeFileWriter's device and commits it. The other formats are written by a library to a
 * StagedFile's temporary path, which is then committed. Both routes run under asExport, which
 * turns an ExplainedError from the file into an ExportError for the path.
 */
#include "ReportExport.h"

#include "PreparedReport.h"
#include "ReportExporters.h"

#include "common/ExplainedError.h"
#include "common/SafeFileWriter.h"
#include "common/StagedFile.h"

namespace
{

QString errorText(const QString &path, const QString &reason)
{
    const QString failed =
        QStringLiteral("Σφάλμα κατά την εξαγωγή της αναφοράς στο αρχείο ") + path + u'.';
    // A reason, when one is given, follows the message after one space; without a reason, the
    // message ends at the full stop after the path.
    return reason.isEmpty() ? failed : failed + u' ' + reason;
}

// The file's own failures (no room, no folder) fail the export like the writer's.
template <typename Work> void asExport(const QString &path, Work work)
{
    try {
        work();
    } catch (const ExplainedError &) {
        // The ExplainedError's own text is not passed on: the ExportError carries the path and an
        // empty reason.
        throw ExportError(path);
    }
}

// Formats streamed through a device: every write is checked before the file takes the path.
template <typename Write> void writeThroughDevice(const QString &path, Write write)
{
    asExport(path, [&] {
        SafeFileWriter file(path);
        write(file.device());
        // commit is reached only after write returns; if write throws, nothing is committed.
        file.commit();
    });
}

} // namespace

ExportError::ExportError(const QString &path) : ExportError(path, QString()) {}

// The same text serves both as what() and as message_, and reason_ keeps the reason on its own.
ExportError::ExportError(const QString &path, const QString &reason)
    : std::runtime_error(errorText(path, reason).toStdString()), reason_(reason),
      message_(errorText(path, reason))
{
}

const std::vector<ExportFormatInfo> &exportFormats()
{
    // Two entries share the suffix txt, so a search by suffix meets PlainText first.
    static const std::vector<ExportFormatInfo> formats = {
        {ExportFormat::Pdf, QStringLiteral("Αρχείο PDF"), QStringLiteral("pdf")},
        {ExportFormat::Rtf, QStringLiteral("Εμπλουτισμένο κείμενο (RTF)"), QStringLiteral("rtf")},
        {ExportFormat::Odt, QStringLiteral("Κείμενο OpenDocument"), QStringLiteral("odt")},
        {ExportFormat::Ods, QStringLiteral("Υπολογιστικό φύλλο OpenDocument"),
         QStringLiteral("ods")},
        {ExportFormat::Xlsx, QStringLiteral("Βιβλίο εργασίας Excel"), QStringLiteral("xlsx")},
        {ExportFormat::Html, QStringLiteral("Σελίδα HTML"), QStringLiteral("html")},
        {ExportFormat::Csv, QStringLiteral("Αρχείο CSV"), QStringLiteral("csv")},
        {ExportFormat::PlainText, QStringLiteral("Απλό κείμενο"), QStringLiteral("txt")},
        {ExportFormat::FramedText, QStringLiteral("Μορφοποιημένο κείμενο"), QStringLiteral("txt")},
    };
    return formats;
}

const ExportFormatInfo &formatInfo(ExportFormat format)
{
    for (const ExportFormatInfo &info : exportFormats())
        if (info.format == format)
            return info;
    // A format that is not listed falls back to the first entry, PDF.
    return exportFormats().front();
}

std::optional<ExportFormat> exportFormatFromName(const QString &name)
{
    // Matching ignores case and surrounding spaces, so " PDF " finds ExportFormat::Pdf.
    const QString wanted = name.trimmed().toLower();
    // FramedText can only be reached by this extra name, because "txt" matches PlainText first.
    if (wanted == QStringLiteral("framed"))
        return ExportFormat::FramedText;
    for (const ExportFormatInfo &info : exportFormats())
        if (info.suffix == wanted)
            return info.format;
    return std::nullopt;
}

bool exportHasPages(ExportFormat format)
{
    // True only for PDF, RTF, ODT, ODS and XLSX.
    return format != ExportFormat::Csv && format != ExportFormat::PlainText &&
           format != ExportFormat::FramedText && format != ExportFormat::Html;
}

void exportReport(const PreparedReport &report, ExportFormat format, const QString &path,
                  const ExportProgress &progress)
{
    // Progress for PDF counts pages; for every other format it counts the rows of work from
    // rowWork.
    const qint64 work =
        format == ExportFormat::Pdf ? report.pageCount() : exporters::rowWork(report);
    exporters::Progress counter(progress, work, path);
    // Formats that libraries write to a path of their own choosing.
    const auto throughTarget = [&](auto write) {
        asExport(path, [&] {
            StagedFile target(path);
            write(report, target.temporaryPath(), counter);
            target.commit();
        });
    };
    switch (format) {
    case ExportFormat::Pdf:
        return writeThroughDevice(
            path, [&](QIODevice &out) { exporters::writePdf(report, out, counter); });
    case ExportFormat::Rtf:
        return writeThroughDevice(
            path, [&](QIODevice &out) { exporters::writeRtf(report, out, counter); });
    case ExportFormat::Html:
        return writeThroughDevice(
            path, [&](QIODevice &out) { exporters::writeHtml(report, out, counter); });
    case ExportFormat::Csv:
        return writeThroughDevice(
            path, [&](QIODevice &out) { exporters::writeCsv(report, out, counter); });
    case ExportFormat::PlainText:
    case ExportFormat::FramedText:
        return writeThroughDevice(path, [&](QIODevice &out) {
            exporters::writeText(report, out, format == ExportFormat::FramedText, counter);
        });
    case ExportFormat::Odt:
        return throughTarget(exporters::writeOdt);
    case ExportFormat::Ods:
        return throughTarget(exporters::writeOds);
    case ExportFormat::Xlsx:
        // The switch has a case for each listed format and no default.
        return throughTarget(exporters::writeXlsx);
    }
}
