// Workbooks to sheets and back, without any window.
#include "WorkbookFiles.h"
#include "WorkbookFixtures.h"
#include "files/NativeSheetFormat.h"
#include "files/SheetFileError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Reads every cell, including the header row 0 and the names column 0, so the result has
// objectCount + 1 rows of columnCount + 1 texts. Sheet::cell takes the column first.
QList<QStringList> grid(const Sheet &sheet)
{
    QList<QStringList> rows;
    for (int row = 0; row <= sheet.objectCount(); ++row) {
        QStringList cells;
        for (int column = 0; column <= sheet.columnCount(); ++column)
            cells << sheet.cell(column, row);
        rows << cells;
    }
    return rows;
}

// "#ERROR" becomes an error value and empty texts are skipped, so an empty string and an absent
// cell give the same worksheet.
WorksheetTexts worksheet(const QList<QStringList> &rows)
{
    WorksheetTexts texts;
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] == u"#ERROR")
                texts.addError(row, column);
            else if (!rows[row][column].isEmpty())
                texts.add(row, column, rows[row][column]);
        }
    }
    return texts;
}

// A chooser that always picks the first worksheet.
const workbookfiles::WorksheetChooser First = [](const QStringList &) { return 0; };

TEST(SheetFromWorksheet, TheUsedRectangleBecomesTheWholeGrid)
{
    // The used rectangle is 6 rows by 4 columns, giving 5 objects and 3 data columns. The error in
    // the corner gives way to the corner label, the error among the data of "b" becomes empty, and
    // "e" stays an object even though all its data cells are empty.
    const Sheet sheet = workbookfiles::sheetFromWorksheet(worksheet({
        {"#ERROR", "x", "y", "C"},
        {"a", "1", "2", "1"},
        {"b", "#ERROR", "", "1"},
        {"c", "3", "4", "2"},
        {"d", "5", "6", "2"},
        {"e", "", "", "3"},
    }));
    EXPECT_EQ(sheet.objectCount(), 5);
    EXPECT_EQ(sheet.columnCount(), 3);
    // A freshly imported sheet counts as modified.
    EXPECT_TRUE(sheet.isModified());
    const QList<QStringList> expected{
        {"Γ / Σ", "x", "y", "C"}, {"a", "1", "2", "1"}, {"b", "", "", "1"},
        {"c", "3", "4", "2"},     {"d", "5", "6", "2"}, {"e", "", "", "3"},
    };
    EXPECT_EQ(grid(sheet), expected);
}

// A single row or column has no objects or no data columns: that is a failure, not an
// unchanged sheet reported as imported. An error value among the names fails as well.
TEST(SheetFromWorksheet, RefusesWhatMakesNoSheet)
{
    // The refused cases are an empty worksheet, a header row alone, a names column alone, an error
    // among the column names, and an error among the object names.
    const QList<QList<QStringList>> refused{
        {},
        {{"Γ", "x", "y", "C"}},
        {{"Γ"}, {"a"}, {"b"}},
        {{"Γ", "x", "#ERROR"}, {"a", "1", "1"}},
        {{"Γ", "x", "C"}, {"a", "1", "1"}, {"#ERROR", "2", "1"}},
    };
    for (const QList<QStringList> &rows : refused)
        EXPECT_THROW(workbookfiles::sheetFromWorksheet(worksheet(rows)), SheetFileError);
}

class WorkbookFiles : public testing::Test
{
  protected:
    QString path() const { return folder_.filePath("data.xlsx"); }
    QTemporaryDir folder_;
};

TEST_F(WorkbookFiles, ExportThenImportGivesBackNamesTextsAndNumbersAsStored)
{
    // Sized to match the four objects and three data columns written below.
    Sheet sheet(4, 3);
    // The grid mixes a comma number "1,50", a point number "1.5", an exponent "7e2", text with a
    // trailing space, and a name that starts with U+FEFF.
    const QList<QStringList> cells{
        {"", "Ύψος", "βάρος 2", "C"},
        {"α", "1,50", "1.5", "1"},
        {"β", "-0,125", "", "1"},
        {"γ", "7e2", "κείμενο με κενά ", "2"},
        {QChar(0xFEFF) + QStringLiteral("δ"), "", "", "2"},
    };
    for (int row = 0; row < cells.size(); ++row) {
        for (int column = 0; column < cells[row].size(); ++column)
            sheet.setCell(column, row, cells[row][column]);
    }
    workbookfiles::exportWorkbook(path(), sheet, u',');

    QStringList offered;
    const std::optional<Sheet> imported = workbookfiles::importWorkbook(
        path(),
        [&offered](const QStringList &names) {
            // Records the names the chooser is offered. The exported workbook has a single
            // worksheet, named "output".
            offered = names;
            return 0;
        },
        u',');
    ASSERT_TRUE(imported);
    EXPECT_EQ(offered, QStringList{"output"});
    // The empty corner gets the label, and "1,50" and "7e2" come back as the numbers "1,5" and
    // "700". "1.5" is not a number under a comma separator, so it stays text, and the trailing
    // space and U+FEFF are kept.
    const QList<QStringList> expected{
        {"Γ / Σ", "Ύψος", "βάρος 2", "C"},
        {"α", "1,5", "1.5", "1"},
        {"β", "-0,125", "", "1"},
        {"γ", "700", "κείμενο με κενά ", "2"},
        {QChar(0xFEFF) + QStringLiteral("δ"), "", "", "2"},
    };
    EXPECT_EQ(grid(*imported), expected);
    // Row 2, column 1 is β's value. Read with a point separator, it gives "-0.125", which shows it
    // was stored as a number.
    EXPECT_EQ(grid(*workbookfiles::importWorkbook(path(), First, u'.'))[2][1], "-0.125");
}

TEST_F(WorkbookFiles, TheChooserPicksTheWorksheetOrCancels)
{
    const QString file = QStringLiteral(WORKBOOK_FIXTURES "/three-sheets.xls");
    // Cancelling gives no sheet and throws nothing, unlike an empty worksheet, which throws.
    EXPECT_FALSE(workbookfiles::importWorkbook(
        file, [](const QStringList &) { return std::nullopt; }, u','));
    EXPECT_EQ(workbookfiles::importWorkbook(file, First, u',')->cell(1, 1), "2,5");
    // The second worksheet is empty.
    EXPECT_THROW(workbookfiles::importWorkbook(
                     file, [](const QStringList &) { return 1; }, u','),
                 SheetFileError);
}

// A header wrapped with Alt+Enter, and line breaks of every kind in names and cells, arrive as
// spaces, so the imported sheet can be saved and reads back the same.
TEST_F(WorkbookFiles, LineBreaksInsideCellsBecomeSpacesAndTheSheetSaves)
{
    const QByteArray sheetData =
        R"(<sheetData><row r="1"><c r="B1" t="s"><v>0</v></c><c r="C1" t="inlineStr"><is>)"
        R"(<t>C&#13;&#10;D&#13;</t></is></c></row><row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2" )"
        R"(t="str"><v>x&#10;&#10;y</v></c><c r="C2"><v>1</v></c></row></sheetData>)";
    // B1 uses shared string 0 and A2 uses string 1. CR LF, a lone CR and each lone LF each turn
    // into one space: "x\n\ny" gives "x  y".
    fixtures::writeArchive(path(),
                           fixtures::workbookParts(sheetData, {"Ύψος\n(cm)", "α\r\nβ_x000D_"}));
    const std::optional<Sheet> sheet = workbookfiles::importWorkbook(path(), First, u',');
    ASSERT_TRUE(sheet);
    const QList<QStringList> expected{{"Γ / Σ", "Ύψος (cm)", "C D "}, {"α β ", "x  y", "1"}};
    EXPECT_EQ(grid(*sheet), expected);
    // Saving to the native text format and parsing it back gives the same grid, so no line break
    // survives the import.
    EXPECT_EQ(grid(nativesheet::parse(nativesheet::text(*sheet))), expected);
}

// Two cells at the far corners of a worksheet span a rectangle of seventeen billion cells.
TEST_F(WorkbookFiles, AUsedRangeBeyondAnySheetFailsWithoutFillingMemory)
{
    // A1 and XFD1048576 are the first and last cells a worksheet can address, so the used
    // rectangle is 1048576 rows by 16384 columns.
    fixtures::writeArchive(
        path(), fixtures::workbookParts(R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row>)"
                                        R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)"
                                        R"(</sheetData>)"));
    EXPECT_THROW(workbookfiles::importWorkbook(path(), First, u','), SheetFileError);
}

} // namespace
