/*
 * Reads and writes sheets for the command line by choosing the native, delimited-text or workbook
 * code from the file kind. Each call runs inside failingWith, which turns the format code's
 * exceptions into a CommandFailure with FileFailed. The message is the window's sentence, a line
 * break, then the reason. A text output is checked cell by cell before anything is written, and
 * the program's own corner label is changed rather than refused. A workbook's worksheet is chosen
 * by name or index through a callback. When no worksheet matches, the reason the callback recorded
 * becomes a usage error.
 */
#include "SheetFileIO.h"

#include "CommandFailure.h"
#include "common/ExplainedError.h"
#include "files/InterchangeCommands.h"
#include "files/SheetFileCommands.h"
#include "files/SheetFileError.h"
#include "files/SheetFiles.h"
#include "files/UnsavableCell.h"
#include "files/workbook/WorkbookCommands.h"
#include "files/workbook/WorkbookFiles.h"

#include <new>
#include <string_view>

namespace cli
{

namespace
{

// Runs the file work, turning its failure into the window's sentence and the reason.
template <typename Work> auto failingWith(const QString &sentence, Work &&work)
{
    try {
        // The work's own return type passes through unchanged, so one helper serves readers that
        // return a Sheet or an optional Sheet and writers that return nothing.
        return work();
    } catch (const SheetFileError &error) {
        // The format's own reason arrives as UTF-8 bytes from what() and is converted before it is
        // appended.
        throw CommandFailure(ExitCode::FileFailed,
                             sentence + u'\n' + QString::fromUtf8(error.what()));
    } catch (const ExplainedError &error) {
        throw CommandFailure(ExitCode::FileFailed, withExplanation(sentence, error));
    } catch (const std::bad_alloc &) {
        // A sheet too large to hold in memory fails as a file failure too, with a fixed reason
        // under the same sentence.
        throw CommandFailure(ExitCode::FileFailed, sentence + QStringLiteral("\nout of memory"));
    }
}

// Names the delimiter for the refusal message. Tab and space get words of their own because
// neither would be visible between quotes; any other delimiter is quoted.
QString delimiterContent(QChar delimiter)
{
    if (delimiter == u'\t')
        return QStringLiteral("τον χαρακτήρα Tab");
    if (delimiter == u' ')
        return QStringLiteral("διάστημα");
    return QStringLiteral("τον οριοθέτη «%1»").arg(delimiter);
}

// The first cell a delimited text cannot carry; the delimiters are ASCII, so bytes will do.
void checkDelimitable(const Sheet &sheet, QChar delimiter)
{
    // Comparing single bytes of the UTF-8 cell text is enough only while the delimiter is ASCII,
    // as the comment above says.
    const char byte = static_cast<char>(delimiter.unicode());
    sheet.visitCells([&](int column, int row, std::string_view text) {
        // Line breaks are checked first, so a cell holding both a line break and the delimiter is
        // refused for the line break. The first failing cell stops the whole visit by throwing.
        if (text.find_first_of("\r\n") != std::string_view::npos)
            throw unsavableCell(
                sheet, column, row,
                QStringLiteral("αλλαγή γραμμής, που δεν γράφεται σε αρχείο κειμένου"));
        if (text.find(byte) != std::string_view::npos)
            throw unsavableCell(sheet, column, row,
                                delimiterContent(delimiter) +
                                    QStringLiteral(", που χωρίζει τα κελιά του αρχείου κειμένου"));
    });
}

// The corner label is the program's, not data: written as "Γ/Σ" rather than refused, so that a
// space-delimited output stays possible.
Sheet withDelimitableCorner(const Sheet &sheet, QChar delimiter)
{
    Sheet written = sheet;
    QString corner = Sheet::CornerLabel;
    // remove drops every occurrence of the delimiter from a copy of the label. CornerLabel itself
    // stays unchanged for later calls.
    written.setCell(0, 0, corner.remove(delimiter));
    return written;
}

void writeDelimitedText(const QString &path, const Sheet &sheet, QChar delimiter)
{
    // Only a corner that equals the program's label exactly is rewritten. A user's own corner text
    // that holds the delimiter is refused like any other cell.
    const bool programCorner = sheet.cell(0, 0) == Sheet::CornerLabel;
    if (programCorner && Sheet::CornerLabel.contains(delimiter)) {
        const Sheet written = withDelimitableCorner(sheet, delimiter);
        // The rest of the sheet is still checked after the corner is changed, since any other cell
        // may hold the delimiter or a line break.
        checkDelimitable(written, delimiter);
        return sheetfiles::exportDelimitedText(path, written, delimiter);
    }
    checkDelimitable(sheet, delimiter);
    sheetfiles::exportDelimitedText(path, sheet, delimiter);
}

bool sameName(const QString &first, const QString &second)
{
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

// The chooser below runs inside importWorkbook with the workbook's worksheet names. It returns a
// zero-based index, or nullopt after leaving its reason in missing.
Sheet readWorkbook(const QString &path, const SheetReading &reading)
{
    QString missing;
    // Worksheet names are unique regardless of letter case, as the spreadsheet programs keep them.
    const workbookfiles::WorksheetChooser choose =
        [&](const QStringList &names) -> std::optional<int> {
        // A name takes precedence over an index when both are given. A name matching none of the
        // worksheets lists all of them in the message.
        if (reading.sheetName) {
            for (int i = 0; i < names.size(); ++i)
                if (sameName(names[i], *reading.sheetName))
                    return i;
            missing = QStringLiteral("the workbook has no worksheet named '%1'; it has: %2")
                          .arg(*reading.sheetName, names.join(QStringLiteral(", ")));
            return std::nullopt;
        }
        const int index = reading.sheetIndex.value_or(1);
        // The index counts from 1, so --sheet-index 3 on a workbook of three worksheets returns 2.
        // On a workbook of two, the reason names 3 and the count 2.
        if (index <= names.size())
            return index - 1;
        missing = QStringLiteral("--sheet-index %1: the workbook has %2 worksheet(s)")
                      .arg(index)
                      .arg(names.size());
        return std::nullopt;
    };
    std::optional<Sheet> sheet = failingWith(workbookcommands::ImportFailed, [&] {
        return workbookfiles::importWorkbook(path, choose, reading.decimal);
    });
    // An empty result here means the chooser declined rather than that the file failed, since file
    // failures have already thrown inside failingWith.
    if (!sheet)
        usageError(missing);
    return std::move(*sheet);
}

} // namespace

Sheet readSheet(const QString &path, SheetFileKind kind, const SheetReading &reading)
{
    switch (kind) {
    case SheetFileKind::Native:
        return failingWith(SheetFileCommands::OpenFailed,
                           [&] { return sheetfiles::openNativeSheet(path); });
    case SheetFileKind::DelimitedText:
        return failingWith(InterchangeCommands::ImportFailed, [&] {
            return sheetfiles::importDelimitedText(path, reading.delimiter);
        });
    case SheetFileKind::Xlsx:
    case SheetFileKind::Xls:
        // Both workbook kinds leave the switch and share readWorkbook, so the worksheet choice
        // works the same for .xlsx and .xls.
        break;
    }
    return readWorkbook(path, reading);
}

void writeSheet(const QString &path, SheetFileKind kind, const Sheet &sheet, QChar decimal,
                QChar delimiter)
{
    switch (kind) {
    case SheetFileKind::Native:
        // Returning the void result of failingWith ends the function, just as the break does for
        // the workbook kinds.
        return failingWith(SheetFileCommands::SaveFailed,
                           [&] { sheetfiles::saveNativeSheet(path, sheet); });
    case SheetFileKind::DelimitedText:
        return failingWith(InterchangeCommands::ExportFailed,
                           [&] { writeDelimitedText(path, sheet, delimiter); });
    case SheetFileKind::Xlsx:
    case SheetFileKind::Xls:
        break;
    }
    // Only a workbook output writes numbers with the decimal separator. The native and text
    // writers receive no separator and write the cells as they are.
    failingWith(workbookcommands::ExportFailed,
                [&] { workbookfiles::exportWorkbook(path, sheet, decimal); });
}

} // namespace cli
