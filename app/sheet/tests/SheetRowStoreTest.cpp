// The sheet keeps each row's cells packed together; every edit packs the row again. These cases
// read and edit rows of every shape the packing treats apart (long cells, empty cells in the
// middle and at the end, rows shorter than the sheet, characters of several UTF-8 lengths) and
// check the cells, then the undo and redo of each edit, against the grid as written here.
#include "QtPrinters.h"
#include "SheetModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using Rows = std::vector<QStringList>;

// Longer than any text a string keeps inline.
const QString Long = QString(40, u'x');
// Greek letters take two bytes each in UTF-8, so this cell's byte length is about twice its
// character count, and it is also longer than any inline text.
const QString LongGreek = QStringLiteral("Ελληνικό κείμενο πολύ μεγαλύτερο από ένα κελί");

// Four variables and the table column.
Rows fixtureRows()
{
    // Row 0 is the header and column 0 holds the names; column 5 is the table column. Row 1 has
    // empty cells in the middle and at the end, and row 2 has only a name. Row 3 has a character
    // outside the BMP (four UTF-8 bytes, two UTF-16 units). Row 4 is empty, and row 5 has a gap
    // before its last cell.
    return {
        {"Γ / Σ", "μήκος", "βάρος", "τιμή", Long, "C"},
        {"α", Long, "", "1,5", "", ""},
        {"β", "", "", "", "", ""},
        {"γ", "𝄞", LongGreek, "", "", "2"},
        {"", "", "", "", "", ""},
        {"ε", "", "", "", "", "τέλος"},
    };
}

Sheet sheetOf(const Rows &rows)
{
    // The sizes leave out the header row and the name column, so six rows of six cells give
    // Sheet(5, 5), whose indices run from 0 to 5.
    Sheet sheet(static_cast<int>(rows.size()) - 1, static_cast<int>(rows[0].size()) - 1);
    // One builder serves every row: take() hands over the cells and leaves the builder empty, as
    // the next test checks.
    PackedCells::Builder cells;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const QString &text : rows[r])
            cells.add(text);
        sheet.setRowCells(static_cast<int>(r), cells.take());
    }
    return sheet;
}

Rows rowsOf(const Sheet &sheet)
{
    // Indices run from 0 through objectCount, so there is one more row than there are objects.
    Rows rows(static_cast<std::size_t>(sheet.objectCount()) + 1);
    for (int r = 0; r <= sheet.objectCount(); ++r) {
        // Every column is read back, trailing empties included, so the result has the fixture's
        // shape whatever the packed row keeps.
        for (int c = 0; c <= sheet.columnCount(); ++c)
            rows[static_cast<std::size_t>(r)] << sheet.cell(c, r);
    }
    return rows;
}

TEST(SheetRowStore, ReadsBackEveryShapeOfRow)
{
    const Sheet sheet = sheetOf(fixtureRows());
    EXPECT_EQ(rowsOf(sheet), fixtureRows());
    // Column 6 lies past the last column and -1 lies before the first; both read empty.
    EXPECT_EQ(sheet.cell(6, 1), "");
    EXPECT_EQ(sheet.cell(-1, 1), "");

    // Cells that are never visited stay empty here, so the grid matches the fixture only if every
    // non-empty cell is reported with its full text and no empty one is.
    Rows visited(fixtureRows().size(), QStringList(6));
    sheet.visitCells([&](int c, int r, std::string_view text) {
        EXPECT_FALSE(text.empty());
        // The view holds UTF-8 and need not end in a zero, so its size is passed explicitly.
        visited[static_cast<std::size_t>(r)][c] =
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    });
    EXPECT_EQ(visited, fixtureRows());
}

TEST(SheetRowStore, RowsWithTheSameTextsAreEqualHoweverMade)
{
    const PackedCells made{"a", "", "bb"};
    PackedCells::Builder builder;
    builder.add(std::string_view("a"));
    builder.add(QStringView());
    builder.add(QStringLiteral("bb"));
    // Two trailing empty cells leave the size at 3 and the rows equal, so empty cells at the end
    // are not kept.
    builder.endCell();
    builder.endCell();
    const PackedCells built = builder.take();
    EXPECT_EQ(built, made);
    EXPECT_EQ(built.size(), 3);
    EXPECT_EQ(PackedCells(made), made);
    // A row of only empty cells equals the default row and has no cells at all.
    EXPECT_EQ(PackedCells({"", ""}), PackedCells());
    EXPECT_EQ(PackedCells({"", ""}).size(), 0);
    // Cell boundaries count: the same bytes split differently make a different row.
    EXPECT_FALSE(PackedCells({"a", "b"}) == PackedCells({"ab"}));
    EXPECT_FALSE(PackedCells({"a", "b"}) == PackedCells({"a", "c"}));
    // A second take() on the drained builder gives an empty row.
    EXPECT_EQ(builder.take(), PackedCells());
}

// edit acts on a model that holds the fixture; expected turns a copy of the fixture rows into what
// that edit should leave.
struct EditCase {
    const char *name;
    std::function<void(SheetModel &)> edit;
    std::function<void(Rows &)> expected;
};

void setText(SheetModel &model, int column, int row, const QString &text)
{
    model.setData(model.indexOf(column, row), text);
}

// Mirrors the model's column insert: every row gets an empty cell at that column, and the header
// gets the new name.
void insertColumn(Rows &rows, int column, const QString &name)
{
    for (QStringList &cells : rows)
        cells.insert(column, QString());
    rows[0][column] = name;
}

void deleteColumn(Rows &rows, int column)
{
    for (QStringList &cells : rows)
        cells.remove(column);
}

const EditCase EditCases[] = {
    {"a middle cell shrinks", [](SheetModel &m) { setText(m, 1, 1, "7"); },
     [](Rows &rows) { rows[1][1] = "7"; }},
    {"a middle cell grows", [](SheetModel &m) { setText(m, 3, 1, LongGreek); },
     [](Rows &rows) { rows[1][3] = LongGreek; }},
    {"an empty middle cell is filled", [](SheetModel &m) { setText(m, 2, 3, "ζ"); },
     [](Rows &rows) { rows[3][2] = "ζ"; }},
    {"a long non-ASCII cell is emptied", [](SheetModel &m) { setText(m, 2, 3, ""); },
     [](Rows &rows) { rows[3][2] = ""; }},
    {"the last cell is emptied", [](SheetModel &m) { setText(m, 5, 3, ""); },
     [](Rows &rows) { rows[3][5] = ""; }},
    {"a cell past the end of a short row", [](SheetModel &m) { setText(m, 4, 2, Long); },
     [](Rows &rows) { rows[2][4] = Long; }},
    {"a column inserted in the middle", [](SheetModel &m) { m.insertColumn(2); },
     [](Rows &rows) { insertColumn(rows, 2, Sheet::NewColumnName); }},
    {"a column inserted before the table column", [](SheetModel &m) { m.insertColumn(5); },
     [](Rows &rows) { insertColumn(rows, 5, Sheet::NewColumnName); }},
    {"the first variable deleted", [](SheetModel &m) { m.deleteColumn(1); },
     [](Rows &rows) { deleteColumn(rows, 1); }},
    {"a middle variable deleted", [](SheetModel &m) { m.deleteColumn(3); },
     [](Rows &rows) { deleteColumn(rows, 3); }},
    {"the table column deleted", [](SheetModel &m) { m.deleteColumn(5); },
     [](Rows &rows) { deleteColumn(rows, 5); }},
    {"a row deleted", [](SheetModel &m) { m.deleteObject(3); },
     [](Rows &rows) { rows.erase(rows.begin() + 3); }},
    {"a block cleared",
     [](SheetModel &m) {
         // The range is inclusive left, top, right, bottom: columns 2 to 5 of rows 1 to 5,
         // reaching past the stored end of the short rows.
         m.clear({2, 1, 5, 5});
     },
     [](Rows &rows) {
         for (int r = 1; r <= 5; ++r)
             for (int c = 2; c <= 5; ++c)
                 rows[r][c] = "";
     }},
    {"a block pasted over rows of every length",
     [](SheetModel &m) { m.paste(2, 1, QStringLiteral("π\t%1\r\n\tρ\r\n%1\r\n").arg(Long)); },
     [](Rows &rows) {
         // Lines split at CRLF and cells at tabs, starting from column 2, row 1. The trailing CRLF
         // adds no row, and the empty first cell of the second line leaves column 2 of row 2
         // empty.
         rows[1][2] = "π";
         rows[1][3] = Long;
         rows[2][2] = "";
         rows[2][3] = "ρ";
         rows[3][2] = Long;
     }},
    {"a pasted block that grows the sheet",
     [](SheetModel &m) { m.paste(4, 5, QStringLiteral("a\tβ\t%1\r\nδ").arg(Long)); },
     [](Rows &rows) {
         // Three cells from column 4 need a column 6, and two lines from row 5 need a row 6. The
         // new column goes in before the table column, which moves to 6 and takes the third pasted
         // cell. The new row takes the default object name.
         insertColumn(rows, 5, Sheet::NewColumnName);
         rows.push_back({Sheet::NewObjectName, "", "", "", "", "", ""});
         rows[5][4] = "a";
         rows[5][5] = "β";
         rows[5][6] = Long;
         rows[6][4] = "δ";
     }},
};

TEST(SheetRowStore, EditsChangeTheirCellsAndUndoAndRedoExactly)
{
    // Each case starts from a new model and sheet, so one case's history cannot reach the next.
    for (const EditCase &edit : EditCases) {
        SCOPED_TRACE(edit.name);
        SheetModel model;
        model.replaceSheet(sheetOf(fixtureRows()));
        edit.edit(model);
        Rows expected = fixtureRows();
        edit.expected(expected);
        EXPECT_EQ(rowsOf(model.sheet()), expected);
        // ASSERT ends the whole test, not just this case, if the edit left no history step.
        ASSERT_TRUE(model.history().canUndo());
        model.history().undo();
        // Undo must give back the fixture cell for cell, and redo must give back the edited grid,
        // for every shape of row.
        EXPECT_EQ(rowsOf(model.sheet()), fixtureRows());
        model.history().redo();
        EXPECT_EQ(rowsOf(model.sheet()), expected);
    }
}

} // namespace
