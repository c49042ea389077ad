/*
 * Tests for CrossTable. They cover label-driven add() against index-driven addRow, addColumn and
 * put, and numbers formatted under the table's separator. They also cover repeated cells joined
 * with " / ", and writeCell giving exactly what cell() returns without writing into storage
 * another text shares.
 */
#include "CrossTable.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(CrossTable, KeepsFirstSeenOrderAndJoinsRepeatedCells)
{
    CrossTable t;
    // Rows and columns take the order their labels first appear: rows b then a, columns y then x.
    t.add("b", "y", "1");
    t.add("a", "x", "2");
    t.add("b", "x", "3");
    t.add("b", "y", "4");
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.rowLabel(0), "b");
    EXPECT_EQ(t.columnLabel(1), "x");
    // The cell (b, y) was added twice, and its texts are joined in the order given.
    EXPECT_EQ(t.cell(0, 0), "1 / 4");
    // A row with nothing put in a column reads as empty.
    EXPECT_EQ(t.cell(1, 0), "");
    EXPECT_EQ(t.cell(1, 1), "2");
}

TEST(CrossTable, NumbersPutByIndexReadAsTheirFormUnderTheTablesSeparator)
{
    CrossTable t(u',');
    const int price = t.addColumn("price");
    const int a = t.addRow("a");
    const int b = t.addRow("b");
    t.put(a, price, 1.23456, CrossTable::NumberForm::Fixed3);
    t.put(b, price, 0.1, CrossTable::NumberForm::Shortest);
    // Fixed3 rounds to three decimals, 1.23456 to "1,235"; Shortest gives the fewest digits that
    // read back, "0,1"; both use the table's comma.
    EXPECT_EQ(t.cell(a, price), "1,235");
    EXPECT_EQ(t.cell(b, price), "0,1");
    EXPECT_EQ(t.addRow("a"), a) << "a label known already names its first row";
    t.put(a, price, -0.0, CrossTable::NumberForm::Fixed3);
    t.put(a, price, QStringLiteral("x"));
    t.put(a, price, QString());
    // -0.0 keeps its sign as "-0,000", and the empty text adds nothing to the join.
    EXPECT_EQ(t.cell(a, price), "1,235 / -0,000 / x");
}

TEST(CrossTable, AColumnAddedAfterTheRowsKeepsEveryCellInPlace)
{
    CrossTable byIndex;
    const int first = byIndex.addColumn("x");
    const int r0 = byIndex.addRow("r0");
    const int r1 = byIndex.addRow("r1");
    byIndex.put(r0, first, 1.5, CrossTable::NumberForm::Shortest);
    byIndex.put(r1, first, QStringLiteral("text"));
    const int second = byIndex.addColumn("y");
    // Fixed3 of 2 reads "2.000", which the label-built table gives as text, so the two tables
    // compare equal.
    byIndex.put(r1, second, 2, CrossTable::NumberForm::Fixed3);

    CrossTable byLabel;
    byLabel.add("r0", "x", "1.5");
    byLabel.add("r1", "x", "text");
    byLabel.add("r1", "y", "2.000");
    EXPECT_EQ(byIndex, byLabel);
    // Row r0 never got a value in the later column and reads empty.
    EXPECT_EQ(byIndex.cell(r0, second), "");
}

TEST(CrossTable, RowsAppendedWithoutLookupAreFoundByLaterAdds)
{
    CrossTable t;
    const int x = t.addColumn("x");
    // Rows added without lookup; the later add("b") still finds row 1 and joins onto it instead of
    // adding a row.
    t.appendDistinctRows({"a", "b", "c"});
    t.put(1, x, 2.5, CrossTable::NumberForm::Shortest);
    t.add("b", "x", "more");
    // The new label y becomes column 1, and row a gets its first cell there.
    t.add("a", "y", "1");
    t.add("d", "x", "4");
    EXPECT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.addRow("c"), 2);
    EXPECT_EQ(t.cell(1, x), "2.5 / more");
    EXPECT_EQ(t.cell(0, 1), "1");
    EXPECT_EQ(t.rowLabel(3), "d");
}

// One column of every kind of cell under a comma, and what cell() returns for each.
class CellKinds : public ::testing::Test
{
  protected:
    enum Row { Empty, Text, Fixed, NegativeZero, Large, Shortest, NotANumber, Infinite, Joined };

    void SetUp() override
    {
        table.addColumn("value");
        // Rows are added in enum order, so each Row value is also its row index.
        for (int row = Empty; row <= Joined; ++row)
            table.addRow(QString::number(row));
        const auto fixed3 = CrossTable::NumberForm::Fixed3;
        const auto shortest = CrossTable::NumberForm::Shortest;
        table.put(Text, 0, QString("κείμενο")); // in storage of its own, as read from a file
        table.put(Fixed, 0, 0.0625, fixed3);
        // -1e-4 rounds to zero but keeps its sign as "-0,000"; -1e15 is written out in full, with
        // no exponent.
        table.put(NegativeZero, 0, -1e-4, fixed3);
        table.put(Large, 0, -1e15, fixed3);
        table.put(Shortest, 0, 0.1, shortest);
        // NaN and infinities are written as "NaN" and "-Inf" whatever their form.
        table.put(NotANumber, 0, std::numeric_limits<double>::quiet_NaN(), fixed3);
        table.put(Infinite, 0, -INFINITY, shortest);
        table.put(Joined, 0, 2.5, shortest);
        // 1.0005 as a double lies just below the half, so Fixed3 gives "1,000", joined after
        // Shortest's "2,5".
        table.put(Joined, 0, 1.0005, fixed3);
    }

    CrossTable table{u','};
    // The row never put expects a null QString, not just an empty one, and both tests check
    // nullness too.
    const std::vector<QString> expected{QString(),
                                        QStringLiteral("κείμενο"),
                                        "0,062",
                                        "-0,000",
                                        "-1000000000000000,000",
                                        "0,1",
                                        "NaN",
                                        "-Inf",
                                        "2,5 / 1,000"};
};

// The cells are read twice over into one text, so that each kind follows each other kind, a
// number after a text cell among them: writing it must not reach the table's own text.
TEST_F(CellKinds, WritingCellsIntoOneTextGivesWhatCellReturns)
{
    QString text;
    for (int pass = 0; pass < 2; ++pass)
        for (int row = Empty; row <= Joined; ++row) {
            const QString &cell = expected[std::size_t(row)];
            // writeCell replaces the text's contents and does not append to them.
            table.writeCell(row, 0, text);
            EXPECT_EQ(text, cell) << "row " << row;
            EXPECT_EQ(text.isNull(), cell.isNull()) << "row " << row;
            EXPECT_EQ(table.cell(row, 0), cell) << "row " << row;
            EXPECT_EQ(table.cell(row, 0).isNull(), cell.isNull()) << "row " << row;
        }
}

TEST_F(CellKinds, ANumberIsWrittenInTheTextsOwnStorageAndNeverIntoASharedOne)
{
    QString text;
    // Reserving gives the text storage of its own, large enough for every number written here.
    text.reserve(32);
    const QChar *storage = text.constData();
    table.writeCell(Fixed, 0, text);
    EXPECT_EQ(text, "0,062");
    EXPECT_EQ(text.constData(), storage) << "the text's own storage is reused";

    // kept now shares the storage, so the next writeCell must detach before writing.
    const QString kept = text;
    table.writeCell(Shortest, 0, text);
    EXPECT_EQ(text, "0,1");
    EXPECT_EQ(kept, "0,062") << "a text sharing the storage keeps its value";
}
