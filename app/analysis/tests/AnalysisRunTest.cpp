// The run from the sheet to the analysis state, with the real libraries.
#include "AnalysisRun.h"
#include "AnalysisFailure.h"
#include "AnalysisLibraries.h"
#include "AnalysisMessages.h"
#include "AnalysisState.h"
#include "QtPrinters.h"
#include "SheetFixtures.h"
#include "common/NumberText.h"
#include "rt/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace analysis
{
namespace
{

using testing::sheetOf;
using testing::stackedTables;
using testing::withTableNumbers;

// Each test gets a fresh fixture; its helpers run RunAnalysis on a sheet and check either success
// or the exact failure message.
class AnalysisRunTest : public ::testing::Test
{
  protected:
    // Runs and expects success.
    AnalysisState run(const Sheet &sheet, AnalysisRequest request = {})
    {
        AnalysisState state;
        RunAnalysis(sheet, request, state);
        EXPECT_FALSE(state.RunFailed);
        return state;
    }
    // Runs and expects the run to stop with this message, without the computation.
    AnalysisState failedRun(const Sheet &sheet, const QString &message,
                            AnalysisRequest request = {})
    {
        AnalysisState state;
        bool computed = false;
        // Wraps the real library call to record whether the run got as far as the computation.
        const KestCall kest = [&](std::span<const double> values, int n, int a, int m) {
            computed = true;
            return CallKest(values, n, a, m);
        };
        try {
            RunAnalysis(sheet, request, state, kest);
            ADD_FAILURE() << "the run did not stop";
        } catch (const AnalysisFailure &failure) {
            EXPECT_EQ(failure.message(), message);
        }
        // Besides throwing, the run marks the state it was given as failed.
        EXPECT_TRUE(state.RunFailed);
        EXPECT_FALSE(computed);
        return state;
    }

    // Constructed before each test and held until it ends, while the runs call the real libraries.
    AnalysisLibraries libraries;
};

// Column j of the rows first .. first + m - 1, standardised (divisor m - 1), as the library's
// target or table would be, then written as the report writes it.
QString standardised(const Sheet &sheet, int first, int m, int j, int i)
{
    // The mean is summed as value / m. For rows holding 1, 2 and 6: mean 3, squares 4 + 1 + 9 =
    // 14, deviation sqrt(14 / 2) = 2.646, so row 0 gives (1 - 3) / 2.646 = -0.756.
    double mean = 0;
    for (int r = first; r < first + m; ++r)
        mean += sheet.cell(j, r).toDouble() / m;
    double squares = 0;
    for (int r = first; r < first + m; ++r)
        squares += std::pow(sheet.cell(j, r).toDouble() - mean, 2);
    const double value =
        (sheet.cell(j, first + i).toDouble() - mean) / std::sqrt(squares / (m - 1));
    // The comparison is made on three-decimal text, so differences beyond the third decimal do not
    // fail the tests.
    return numbertext::formatFixed3(value, u'.');
}

TEST_F(AnalysisRunTest, NineObjectsInThreeTablesSplitIntoTargetAndTwoTables)
{
    // 3 tables of 3 rows over 4 variables: 9 objects, a target of 3 rows and 2 other tables.
    const Sheet sheet = stackedTables(3, 3, 4);
    const AnalysisState state = run(sheet);

    EXPECT_EQ(state.ObjectCount, 9);
    EXPECT_EQ(state.VariableCount, 4);
    EXPECT_EQ(state.RowsPerTable, 3);
    EXPECT_EQ(state.OtherTableCount, 2);
    // Each output in its own shape.
    const std::vector<std::tuple<const NumberTable *, int, int>> shapes{
        {&state.Xtz, 3, 4},       {&state.KXw, 6, 4},       {&state.KRR, 8, 4},
        {&state.KwR, 6, 4},       {&state.KA, 6, 4},        {&state.Kdsq, 2, 1},
        {&state.Kd, 2, 1},        {&state.KCfcombo, 8, 2},  {&state.KCicombo, 6, 2},
        {&state.KSCicombo, 6, 2}, {&state.KChcombo, 8, 2},  {&state.KSChcombo, 8, 2},
        {&state.Kmo, 3, 4},       {&state.Kvar, 3, 4},      {&state.Kstdev, 3, 4},
        {&state.Kcv, 3, 4},       {&state.StatTable, 12, 4}};
    for (const auto &[table, rows, columns] : shapes) {
        EXPECT_EQ(table->rows(), rows);
        EXPECT_EQ(table->columns(), columns);
    }
    // The target is the first three rows; the tables follow in sheet order.
    const auto shown = [](double value) { return numbertext::formatFixed3(value, u'.'); };
    // Sheet row 1 holds the first object, so the target starts at row 1 and the other tables at
    // rows 4 and 7; sheet column j becomes output column j - 1.
    for (int i = 0; i < 3; ++i) {
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(shown(state.Xtz.at(i, j - 1)), standardised(sheet, 1, 3, j, i));
            EXPECT_EQ(shown(state.KXw.at(i, j - 1)), standardised(sheet, 4, 3, j, i));
            EXPECT_EQ(shown(state.KXw.at(3 + i, j - 1)), standardised(sheet, 7, 3, j, i));
        }
    }
    // 9 objects times 4 variables gives 36 values. sheetValue counts both from zero: object 4 is
    // sheet row 5 and variable 2 is sheet column 3.
    EXPECT_EQ(state.SheetValues.size(), 36u);
    EXPECT_EQ(state.sheetValue(4, 2), sheet.cell(3, 5).toDouble());
}

TEST_F(AnalysisRunTest, StatisticsInterleaveTheFourTablesUnderGreekChiLabels)
{
    const AnalysisState state = run(stackedTables(3, 3, 2));
    // Each table gets four rows (mean, variance, standard deviation, CV); the prefix starts with
    // Greek capital chi, U+03A7, not a Latin X.
    EXPECT_EQ(state.StatRowLabels, QStringList({"Χt:Mean", "Χt:Variance", "Χt:Std.Dev", "Χt:CV",
                                                "Χ1:Mean", "Χ1:Variance", "Χ1:Std.Dev", "Χ1:CV",
                                                "Χ2:Mean", "Χ2:Variance", "Χ2:Std.Dev", "Χ2:CV"}));
    EXPECT_EQ(state.StatRowLabels.front().front(), QChar(0x03A7));
    for (int t = 0; t < 3; ++t) {
        for (int j = 0; j < 2; ++j) {
            // Row 4t + k of StatTable is statistic k of table t.
            EXPECT_EQ(state.StatTable.at(4 * t, j), state.Kmo.at(t, j));
            EXPECT_EQ(state.StatTable.at(4 * t + 1, j), state.Kvar.at(t, j));
            EXPECT_EQ(state.StatTable.at(4 * t + 2, j), state.Kstdev.at(t, j));
            EXPECT_EQ(state.StatTable.at(4 * t + 3, j), state.Kcv.at(t, j));
        }
    }
}

// Which rows form the target is decided by position: the blocks may come in any order.
TEST_F(AnalysisRunTest, TableNumbersOfEqualCountsGiveThePositionalSplit)
{
    // The table numbers are read as integers, so " 7 " and "+7" name one table; blocks of equal
    // size give the same result under any numbering.
    const Sheet sheet = stackedTables(2, 2, 2);
    const AnalysisState inOrder = run(sheet);
    for (const QStringList &numbers :
         {QStringList{"2", "2", "1", "1"}, QStringList{" 7 ", "+7", "3", "3"}}) {
        SCOPED_TRACE(numbers.join(u',').toStdString());
        EXPECT_EQ(run(withTableNumbers(sheet, numbers)), inOrder);
    }
}

TEST_F(AnalysisRunTest, UnequalTableSizesStopBeforeTheComputation)
{
    // The table sizes are 2 and 1; 1, 3 and 2; 2, 2 and 3.
    for (const QStringList &numbers :
         {QStringList{"1", "1", "2"}, QStringList{"1", "2", "2", "2", "3", "3"},
          QStringList{"1", "1", "2", "2", "3", "3", "3"}}) {
        SCOPED_TRACE(numbers.join(u',').toStdString());
        const Sheet sheet = withTableNumbers(stackedTables(1, int(numbers.size()), 3), numbers);
        failedRun(sheet, messages::UnequalTables);
    }
}

// A sheet sorted by object has tables of equal size, but its first rows are not one table. Every
// sheet here has tables of equal size.
TEST_F(AnalysisRunTest, TablesThatAreNotBlocksOfRowsStopBeforeTheComputation)
{
    // Interleaved rows, a table wrapped around another, and tables that come back after other
    // tables.
    for (const QStringList &numbers :
         {QStringList{"1", "2", "3", "1", "2", "3"}, QStringList{"1", "2", "2", "1"},
          QStringList{"2", "2", "1", "1", "2", "2", "1", "1"},
          QStringList{"1", "1", "2", " 2", "+1", "1"}}) {
        SCOPED_TRACE(numbers.join(u',').toStdString());
        const Sheet sheet = withTableNumbers(stackedTables(1, int(numbers.size()), 3), numbers);
        failedRun(sheet, messages::UnequalTables);
    }
    // Blocks in any order: the first block is the target, whatever its number.
    const Sheet sheet = stackedTables(3, 2, 2);
    // Table 3 comes first, so it is the target, and the result equals that of the run in sheet
    // order.
    const AnalysisState reordered = run(withTableNumbers(sheet, {"3", "3", "1", "1", "2", "2"}));
    EXPECT_EQ(reordered, run(sheet));
    EXPECT_EQ(reordered.RowsPerTable, 2);
    EXPECT_EQ(reordered.OtherTableCount, 2);
}

TEST_F(AnalysisRunTest, EmptyLabelsBecomeNumbersAndOtherLabelsStayAsTheyAre)
{
    // The header row comes first; the first column holds the object labels and the last column the
    // table numbers.
    const Sheet sheet = sheetOf({{"Γ / Σ", "", " height ", "  ", "C"},
                                 {"", "1", "2", "3", "1"},
                                 {"   ", "4", "5", "7", "1"},
                                 {" b ", "1", "3", "2", "2"},
                                 {"c", "2", "2", "9", "2"}});
    const AnalysisState state = run(sheet);
    // A label made only of spaces counts as empty and becomes its 1-based position, like object 2
    // and variable 3; any other label keeps its spaces.
    EXPECT_EQ(state.ObjectNames, QStringList({"1", "2", " b ", "c"}));
    EXPECT_EQ(state.VariableNames, QStringList({"1", " height ", "3"}));
}

TEST_F(AnalysisRunTest, AxisNamesAreTheHeaderTextsOfTheChosenColumns)
{
    const AnalysisState state = run(stackedTables(2, 3, 3), {3, 1, u'.'});
    EXPECT_EQ(state.HorizontalAxis, 3);
    EXPECT_EQ(state.VerticalAxis, 1);
    EXPECT_EQ(state.HorizontalAxisName, "v3");
    EXPECT_EQ(state.VerticalAxisName, "v1");
}

TEST_F(AnalysisRunTest, ConversionsFollowTheDecimalSeparator)
{
    // With a dot separator, 1,5 is not a number; the message shows the text trimmed.
    Sheet points = stackedTables(2, 3, 2, u'.');
    points.setCell(1, 2, QStringLiteral(" 1,5 "));
    failedRun(points,
              QStringLiteral("Γραμμή 2 (αντικείμενο «o2»), στήλη 1 («v1»):\n"
                             "'1,5' is not a valid floating point value"),
              {1, 2, u'.'});

    Sheet commas = stackedTables(2, 3, 2, u',');
    commas.setCell(1, 2, QStringLiteral(" 1,5 "));
    // With a comma separator, the same text reads as 1.5; it sits at object 1, variable 0.
    const AnalysisState state = run(commas, {1, 2, u','});
    EXPECT_EQ(state.sheetValue(1, 0), 1.5);
    EXPECT_EQ(state.Decimal, u',');
    EXPECT_TRUE(std::isfinite(state.Kmo.at(0, 0)));
}

// The message names the text, and on the line before it the row (its number and object) and the
// column (its number and name), with the labels the report would give them.
TEST_F(AnalysisRunTest, CellsThatAreNotNumbersStopTheRunNamingTheFirstOneAndWhereItIs)
{
    struct Case {
        int column, row;
        QString text;
        QString message;
    };
    Sheet good = stackedTables(2, 3, 2);
    // Blanking the label of row 5 and the header of column 2 makes the messages name them by
    // position, as «5» and «2».
    good.setCell(0, 5, QStringLiteral(" "));
    good.setCell(2, 0, QString());
    // Column 3 holds the table numbers, which are read as integers, so even 1.0 is refused.
    // Columns 1 and 2 are read as doubles, and 1e999 overflows a double. Texts are shown trimmed,
    // so "   " appears as ''.
    for (const Case &c : std::vector<Case>{
             {3, 4, "x",
              "Γραμμή 4 (αντικείμενο «o1»), στήλη 3 («C»):\n'x' is not a valid integer value"},
             {3, 2, " 1.0 ",
              "Γραμμή 2 (αντικείμενο «o2»), στήλη 3 («C»):\n'1.0' is not a valid integer value"},
             {3, 6, "",
              "Γραμμή 6 (αντικείμενο «o3»), στήλη 3 («C»):\n'' is not a valid integer value"},
             {2, 1, "abc",
              "Γραμμή 1 (αντικείμενο «o1»), στήλη 2 («2»):\n"
              "'abc' is not a valid floating point value"},
             {1, 6, "   ",
              "Γραμμή 6 (αντικείμενο «o3»), στήλη 1 («v1»):\n"
              "'' is not a valid floating point value"},
             {1, 5, "1e999",
              "Γραμμή 5 (αντικείμενο «5»), στήλη 1 («v1»):\n"
              "'1e999' is not a valid floating point value"}}) {
        SCOPED_TRACE(c.message.toStdString());
        Sheet sheet = good;
        sheet.setCell(c.column, c.row, c.text);
        failedRun(sheet, c.message);
    }
}

TEST_F(AnalysisRunTest, EveryRunRebuildsTheWholeState)
{
    const Sheet first = stackedTables(3, 4, 3);
    const AnalysisState once = run(first);

    // A run on another sheet, with another separator and other axes, fills reused first; the
    // equality below shows that none of it remains.
    AnalysisState reused = run(stackedTables(2, 5, 2, u','), {2, 1, u','});
    RunAnalysis(first, {}, reused);
    EXPECT_EQ(reused, once);

    Sheet broken = first;
    broken.setCell(1, 1, QStringLiteral("?"));
    // A failed run in between also leaves nothing that changes the next run.
    EXPECT_THROW(RunAnalysis(broken, {}, reused), AnalysisFailure);
    EXPECT_TRUE(reused.RunFailed);
    RunAnalysis(first, {}, reused);
    EXPECT_EQ(reused, once);
}

TEST_F(AnalysisRunTest, LibraryErrorsBecomeTheRunsMessage)
{
    const KestCall failing = [](std::span<const double>, int, int, int) -> KestOutputs {
        throw rt::Error("Xt must have nrows rows.");
    };
    AnalysisState state;
    try {
        RunAnalysis(stackedTables(2, 3, 2), {}, state, failing);
        FAIL() << "the run did not stop";
    } catch (const AnalysisFailure &failure) {
        // The library's text follows the fixed first line, after a line break.
        EXPECT_EQ(
            failure.message(),
            QStringLiteral("Σφάλμα κατά τον υπολογισμό της ανάλυσης:\nXt must have nrows rows."));
    }
    EXPECT_TRUE(state.RunFailed);
}

TEST_F(AnalysisRunTest, ResultsThatAreNotFiniteAreWrittenAsSuch)
{
    // The target's first variable has mean 0 (its coefficient of variation is infinite); the
    // second is constant (every correlation that involves it is undefined).
    const Sheet sheet = sheetOf({{"Γ / Σ", "v1", "v2", "v3", "C"},
                                 {"a", "-1", "5", "1", "1"},
                                 {"b", "0", "5", "4", "1"},
                                 {"c", "1", "5", "2", "1"},
                                 {"a", "2", "1", "3", "2"},
                                 {"b", "3", "4", "1", "2"},
                                 {"c", "1", "2", "5", "2"}});
    const AnalysisState state = run(sheet);
    // The target's v1 values -1, 0 and 1 have mean 0, so their CV divides a nonzero standard
    // deviation by 0 and gives +infinity.
    EXPECT_EQ(state.Kcv.at(0, 0), std::numeric_limits<double>::infinity());
    // The target's v2 values 5, 5 and 5 have zero spread, so a correlation with v2 divides by zero
    // and gives NaN.
    EXPECT_TRUE(std::isnan(state.KCfcombo.at(1, 0)));
    EXPECT_TRUE(std::isnan(state.KCfcombo.at(1, 1)));
}

} // namespace
} // namespace analysis
