#include "CrossTable.h"

#include <gtest/gtest.h>

TEST(CrossTable, KeepsFirstSeenOrderAndJoinsRepeatedCells)
{
    CrossTable t;
    t.add("b", "y", "1");
    t.add("a", "x", "2");
    t.add("b", "x", "3");
    t.add("b", "y", "4");
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(t.rowLabel(0), "b");
    EXPECT_EQ(t.columnLabel(1), "x");
    EXPECT_EQ(t.cell(0, 0), "1 / 4");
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
    EXPECT_EQ(t.cell(a, price), "1,235");
    EXPECT_EQ(t.cell(b, price), "0,1");
    EXPECT_EQ(t.addRow("a"), a) << "a label known already names its first row";
    t.put(a, price, -0.0, CrossTable::NumberForm::Fixed3);
    t.put(a, price, QStringLiteral("x"));
    t.put(a, price, QString());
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
    byIndex.put(r1, second, 2, CrossTable::NumberForm::Fixed3);

    CrossTable byLabel;
    byLabel.add("r0", "x", "1.5");
    byLabel.add("r1", "x", "text");
    byLabel.add("r1", "y", "2.000");
    EXPECT_EQ(byIndex, byLabel);
    EXPECT_EQ(byIndex.cell(r0, second), "");
}

TEST(CrossTable, RowsAppendedWithoutLookupAreFoundByLaterAdds)
{
    CrossTable t;
    const int x = t.addColumn("x");
    t.appendDistinctRows({"a", "b", "c"});
    t.put(1, x, 2.5, CrossTable::NumberForm::Shortest);
    t.add("b", "x", "more");
    t.add("a", "y", "1");
    t.add("d", "x", "4");
    EXPECT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.addRow("c"), 2);
    EXPECT_EQ(t.cell(1, x), "2.5 / more");
    EXPECT_EQ(t.cell(0, 1), "1");
    EXPECT_EQ(t.rowLabel(3), "d");
}
