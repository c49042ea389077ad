// The .xlsx reader from the archive up (zip entries, relationships, shared strings, worksheets)
// within a small budget, each worksheet made into a sheet; and the workbook writer's round trip.
// The first write may turn texts into numbers (a text "1.50" comes back as the number 1.5), so
// the check is that a sheet written and read once reads back the same when written again.
#include "ReaderFuzzing.h"

#include "files/SheetFileError.h"
#include "files/workbook/WorkbookFiles.h"
#include "files/workbook/XlsxWorkbook.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace
{

constexpr int worksheetsRead = 4;
constexpr QChar decimal = u'.';

WorkbookBudget smallBudget()
{
    WorkbookBudget budget;
    budget.decompressedBytes = 32 << 20;
    budget.floor = 4 << 20;
    budget.sharedStrings = 100000;
    budget.sharedStringBytes = 16 << 20;
    budget.cells = 200000;
    budget.cellTextBytes = 16 << 20;
    return budget;
}

std::optional<Sheet> worksheetSheet(XlsxWorkbook &workbook, int index)
{
    try {
        const WorksheetTexts texts = workbook.readWorksheet(index, decimal);
        if (qint64(texts.rowCount()) * texts.columnCount() > fuzzing::LargeSheetCells)
            return std::nullopt;
        return workbookfiles::sheetFromWorksheet(texts);
    } catch (const SheetFileError &) {
        return std::nullopt;
    }
}

// Nothing when the writer refuses the sheet, as it may (a text longer than a cell holds).
std::optional<Sheet> writtenAndRead(const Sheet &sheet)
{
    static const QString path = fuzzing::scratchPath(QStringLiteral("workbook.xlsx"));
    try {
        workbookfiles::exportWorkbook(path, sheet, decimal);
    } catch (const SheetFileError &) {
        return std::nullopt;
    }
    try {
        XlsxWorkbook workbook(path, smallBudget());
        if (std::optional<Sheet> readBack = worksheetSheet(workbook, 0))
            return readBack;
    } catch (const SheetFileError &) {
    }
    fuzzing::broken("a workbook the program wrote reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::optional<Sheet> first;
    try {
        XlsxWorkbook workbook(fuzzing::scratchFile(fuzzing::bytesOf(data, size)), smallBudget());
        const int worksheets = std::min<int>(worksheetsRead, workbook.worksheetNames().size());
        for (int index = 0; index < worksheets; ++index)
            if (std::optional<Sheet> sheet = worksheetSheet(workbook, index); sheet && !first)
                first = std::move(sheet);
    } catch (const SheetFileError &) {
        return 0;
    }
    if (!first)
        return 0;
    if (const std::optional<Sheet> once = writtenAndRead(*first)) {
        const std::optional<Sheet> twice = writtenAndRead(*once);
        if (!twice)
            fuzzing::broken("a sheet read from a workbook the program wrote can be written");
        fuzzing::requireSameSheet(*once, *twice);
    }
    return 0;
}
