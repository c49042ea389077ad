// The prepared report's reader (.vrp): a report it opens, saved and opened again, saves to the
// same bytes.
#include "ReaderFuzzing.h"

#include "report/engine/ReportFile.h"

#include <QFile>

#include <cstddef>
#include <cstdint>

namespace
{

// Each save overwrites the same report.vrp, and the bytes read back are what the comparison uses.
// A refused save stops the run, because the report had already opened.
QByteArray savedBytes(const PreparedReport &report)
{
    static const QString path = fuzzing::scratchPath(QStringLiteral("report.vrp"));
    try {
        reportfile::save(report, path);
    } catch (const ReportFileError &) {
        fuzzing::broken("a report that opened can be saved");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fuzzing::broken("a saved report can be read");
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzing::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    PreparedReport report;
    try {
        // A report the reader refuses ends the run quietly; only reports that open are checked.
        report = reportfile::open(fuzzing::scratchFile(fuzzing::bytesOf(data, size)));
    } catch (const ReportFileError &) {
        return 0;
    }
    const QByteArray saved = savedBytes(report);
    try {
        // The saved bytes overwrite the scratch "input" file, are opened and saved again, and must
        // match byte for byte.
        if (savedBytes(reportfile::open(fuzzing::scratchFile(saved))) != saved)
            fuzzing::broken("a report saved and opened again saves the same");
    } catch (const ReportFileError &) {
        fuzzing::broken("a saved report opens again");
    }
    return 0;
}
