// vistrel-xls-reader: reads an .xls workbook with FreeXL and writes what it finds on its standard
// output as xlsstream records. The program runs it as a process of its own, under limits, so that
// whatever FreeXL does on a damaged or hostile file stays here.
//
//   vistrel-xls-reader names FILE             the worksheets' names in workbook order
//   vistrel-xls-reader worksheet INDEX FILE   the cells of worksheet INDEX (from 0)
//
// Exits 0 after the end mark, 1 after a failure record, 2 on wrong arguments.
#include "XlsStream.h"

#include <cstdlib>
#include <string>

#include <freexl.h>

namespace
{

int fail(xlsstream::Writer &out, const std::string &what, int code)
{
    out.failure(what + " (FreeXL error " + std::to_string(code) + ")");
    out.finish();
    return 1;
}

int writeNames(xlsstream::Writer &out, const void *workbook)
{
    unsigned int count = 0;
    if (const int code = freexl_get_info(workbook, FREEXL_BIFF_SHEET_COUNT, &count);
        code != FREEXL_OK)
        return fail(out, "the workbook's worksheets cannot be counted", code);
    for (unsigned int i = 0; i < count; ++i) {
        const char *name = nullptr;
        if (const int code =
                freexl_get_worksheet_name(workbook, static_cast<unsigned short>(i), &name);
            code != FREEXL_OK)
            return fail(out, "the name of worksheet " + std::to_string(i + 1) + " cannot be read",
                        code);
        out.name(name != nullptr ? name : "");
    }
    out.end();
    return out.finish() ? 0 : 1;
}

void writeCell(xlsstream::Writer &out, unsigned int row, unsigned short column,
               const FreeXL_CellValue &value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        out.number(row, column, value.value.int_value);
        break;
    case FREEXL_CELL_DOUBLE:
        out.number(row, column, value.value.double_value);
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        if (value.value.text_value != nullptr)
            out.text(row, column, value.value.text_value);
        break;
    default:
        break;
    }
}

int writeWorksheet(xlsstream::Writer &out, const void *workbook, unsigned short index)
{
    const std::string worksheet = "worksheet " + std::to_string(index + 1);
    if (const int code = freexl_select_active_worksheet(workbook, index); code != FREEXL_OK)
        return fail(out, worksheet + " cannot be read", code);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (const int code = freexl_worksheet_dimensions(workbook, &rows, &columns); code != FREEXL_OK)
        return fail(out, worksheet + " cannot be read", code);
    // The stored dimensions only bound the search; the used rectangle comes from the cells.
    for (unsigned int row = 0; row < rows; ++row) {
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(workbook, row, column, &value) == FREEXL_OK)
                writeCell(out, row, column, value);
        }
    }
    out.end();
    return out.finish() ? 0 : 1;
}

} // namespace

// The workbook is never closed: the process ends at once, and FreeXL's closing of a damaged file
// is one more place it could fail after the output is complete.
int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool names = mode == "names" && argc == 3;
    const bool worksheet = mode == "worksheet" && argc == 4;
    if (!names && !worksheet)
        return 2;
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    xlsstream::Writer out(stdout);

    const void *workbook = nullptr;
    if (const int code = freexl_open(argv[argc - 1], &workbook); code != FREEXL_OK)
        return fail(out, std::string(argv[argc - 1]) + " cannot be read as an .xls workbook", code);
    if (names)
        return writeNames(out, workbook);
    char *end = nullptr;
    const unsigned long index = std::strtoul(argv[2], &end, 10);
    if (end == argv[2] || *end != '\0' || index > 0xFFFF)
        return 2;
    return writeWorksheet(out, workbook, static_cast<unsigned short>(index));
}
