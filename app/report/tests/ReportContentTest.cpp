/*
 * Tests how buildReportContent turns an AnalysisState into a title and numbered sections, each
 * holding a caption and a CrossTable of text cells. Most cases start from a makeState fixture and
 * change one field, such as the decimal character, the names, a result table or the permutation
 * results, to check labels, separator rows, number formatting, merged names and empty cells. The
 * last test runs a whole analysis on a sheet with a fixed seed and checks that its permutation
 * section agrees with its distances and does not change when run again.
 */
#include "ReportContentBuilder.h"
#include "ReportFixtures.h"
#include "ReportTexts.h"
#include "analysis/AnalysisLibraries.h"
#include "analysis/AnalysisRun.h"
#include "sheet/Sheet.h"

#include <gtest/gtest.h>

#include <cmath>

using reporttest::makeState;

namespace
{

// Labels in row order, for comparing with a QStringList in one assertion.
QStringList rowLabels(const CrossTable &t)
{
    QStringList labels;
    for (int r = 0; r < t.rowCount(); ++r)
        labels << t.rowLabel(r);
    return labels;
}

QStringList columnLabels(const CrossTable &t)
{
    QStringList labels;
    for (int c = 0; c < t.columnCount(); ++c)
        labels << t.columnLabel(c);
    return labels;
}

// Sections are numbered from 1 as in the report, so number 1 is index 0; the number must lie
// between 1 and the section count.
const CrossTable &view(const ReportContent &content, int number)
{
    return content.sections[static_cast<std::size_t>(number - 1)].table;
}

} // namespace

TEST(ReportContent, TitleAndCaptionsUseChiWhereTheReportSaysSo)
{
    const ReportContent content = buildReportContent(makeState(2, 1, 2));
    // Without permutation results there are exactly 12 sections.
    ASSERT_EQ(content.sections.size(), 12u);
    EXPECT_EQ(content.title,
              QStringLiteral(
                  "Αριθμητικά Αποτελέσματα της Προκρούστιας Ορθογώνιας Προβολής ή Περιστροφής"));
    // U+03A7 is the Greek capital chi: Χt in these captions is Greek, while the X of Xw and XwR is
    // Latin.
    const QChar chi(0x03A7);
    EXPECT_EQ(content.sections[0].caption, QStringLiteral("Πίνακας Στόχος ") + chi + u't');
    EXPECT_EQ(content.sections[1].caption,
              QStringLiteral("Πίνακας Στόχος ") + chi + QStringLiteral("t (z-scores)"));
    EXPECT_EQ(content.sections[2].caption, QStringLiteral("Πίνακες Αντικειμένων Xw"));
    EXPECT_EQ(content.sections[9].caption,
              QStringLiteral("Πίνακας Συσχετίσεων μεταξύ Xt και XwR (ομόλογες στήλες)"));
    EXPECT_EQ(content.sections[10].caption, QStringLiteral("Πίνακας Συσχετίσεων μεταξύ ") + chi +
                                                QStringLiteral("t και XwR (ομόλογες γραμμές)"));
    EXPECT_EQ(content.sections[11].caption, QStringLiteral("Πίνακας Συσχετίσεων μεταξύ ") + chi +
                                                QStringLiteral("w και XwR (ομόλογες στήλες)"));
    // Only section 9 (index 8), the distances, goes without keepTogether.
    for (std::size_t s = 0; s < 12; ++s)
        EXPECT_EQ(content.sections[s].keepTogether, s != 8) << s;
}

TEST(ReportContent, OtherTablesHaveSeparatorRowsBeforeEachTable)
{
    const ReportContent content = buildReportContent(makeState(3, 2, 2, {"A", "B", "C"}));
    // Each further table opens with a separator row bearing its own name, X1 or X2, followed by
    // one row per object.
    const QStringList expected{"X1", "X1:A", "X1:B", "X1:C", "X2", "X2:A", "X2:B", "X2:C"};
    EXPECT_EQ(rowLabels(view(content, 3)), expected);
    EXPECT_EQ(rowLabels(view(content, 4)), expected);
    // Separator rows carry no values: cell (0, 0) and cell (4, 1) both sit on one.
    EXPECT_EQ(view(content, 3).cell(0, 0), "");
    EXPECT_EQ(view(content, 3).cell(4, 1), "");
    EXPECT_EQ(rowLabels(view(content, 7)),
              (QStringList{"X1R", "X1:A", "X1:B", "X1:C", "X2R", "X2:A", "X2:B", "X2:C"}));
    // In section 8 the separators are named for the pair, Xt-X1R and Xt-X2R, at rows 0 and 4.
    EXPECT_EQ(rowLabels(view(content, 8)).first(), "Xt-X1R");
    EXPECT_EQ(rowLabels(view(content, 8))[4], "Xt-X2R");
    // Row i of the stacked tables is sheet row m + i; its z-scores are KXw row i.
    EXPECT_EQ(view(content, 3).cell(1, 0), "3.25");
    EXPECT_EQ(view(content, 4).cell(5, 1), "3.001");
}

TEST(ReportContent, DistancesHaveTwoRowsAndOneColumnPerTable)
{
    // Three tables give three columns, one per table against Xt; the rows are d^2 and d.
    const CrossTable t = view(buildReportContent(makeState(2, 3, 2)), 9);
    EXPECT_EQ(rowLabels(t), (QStringList{"d^2", "d"}));
    EXPECT_EQ(columnLabels(t), (QStringList{"X1-Xt", "X2-Xt", "X3-Xt"}));
    EXPECT_EQ(t.cell(1, 2), "2.000");
}

TEST(ReportContent, RowCorrelationsKeepTheSecondSignificanceColumnApart)
{
    const CrossTable t = view(buildReportContent(makeState(4, 2, 2)), 11);
    EXPECT_EQ(columnLabels(t), (QStringList{"r", "Sig. (2-tailed)", "rho", "Sig. (2-tailed) "}));
    // Four objects for each of two tables make 8 rows, each labelled with the paired objects.
    ASSERT_EQ(t.rowCount(), 8);
    EXPECT_EQ(t.rowLabel(0), "Xt(1), X1R(1)");
    EXPECT_EQ(t.rowLabel(7), "Xt(4), X2R(4)");
    EXPECT_EQ(t.cell(7, 3), "7.001");
}

TEST(ReportContent, RotationsAndColumnCorrelationsAreLabelledByTableAndVariable)
{
    const ReportContent content = buildReportContent(makeState(3, 2, 2));
    // Two tables with two variables each give four rows labelled table:variable.
    EXPECT_EQ(rowLabels(view(content, 6)), (QStringList{"X1:1", "X1:2", "X2:1", "X2:2"}));
    EXPECT_EQ(rowLabels(view(content, 10)),
              (QStringList{"Xt(1), X1R(1)", "Xt(2), X1R(2)", "Xt(1), X2R(1)", "Xt(2), X2R(2)"}));
    EXPECT_EQ(columnLabels(view(content, 10)), (QStringList{"r", "Sig. (2-tailed)"}));
    EXPECT_EQ(rowLabels(view(content, 12)).at(3), "X2(2), X2R(2)");
    EXPECT_EQ(columnLabels(view(content, 12)).size(), 4);
    // Section 5 opens with a Greek chi label and has 12 rows.
    EXPECT_EQ(rowLabels(view(content, 5)).first(), QStringLiteral("Χt:Mean"));
    EXPECT_EQ(rowLabels(view(content, 5)).size(), 12);
}

TEST(ReportContent, SheetValuesReadBackExactlyAndResultsKeepThreeDecimals)
{
    AnalysisState state = makeState(1, 1, 1);
    // Sheet values are written in their shortest exact form, so 0.1 + 0.2 shows all 17 digits,
    // while results keep three decimals; both use the comma as decimal character.
    state.SheetValues = {2.5, 0.1 + 0.2};
    state.Decimal = u',';
    const ReportContent content = buildReportContent(state);
    EXPECT_EQ(view(content, 1).cell(0, 0), "2,5");
    EXPECT_EQ(view(content, 3).cell(1, 0), "0,30000000000000004");
    EXPECT_EQ(view(content, 2).cell(0, 0), "0,000");
}

TEST(ReportContent, RepeatedNamesShareARowOrColumnAndKeepEveryValue)
{
    // Both objects are named A and both variables v, so they merge into one row and one column,
    // and the cell joins all four values with " / " in order.
    const ReportContent content = buildReportContent(makeState(2, 1, 2, {"A", "A"}, {"v", "v"}));
    const CrossTable &target = view(content, 1);
    ASSERT_EQ(target.rowCount(), 1);
    ASSERT_EQ(target.columnCount(), 1);
    EXPECT_EQ(target.cell(0, 0), "0.25 / 0.5 / 1.25 / 1.5");
    EXPECT_EQ(view(content, 2).cell(0, 0), "0.000 / 0.001 / 1.000 / 1.001");
}

TEST(ReportContent, NoFurtherTablesGiveViewsWithoutRows)
{
    // With no further tables, every section built from them has no rows, while the target sections
    // 1 and 5 keep theirs.
    const ReportContent content = buildReportContent(makeState(3, 0, 2));
    for (const int number : {3, 4, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_EQ(view(content, number).rowCount(), 0) << number;
    EXPECT_EQ(view(content, 1).rowCount(), 3);
    EXPECT_EQ(view(content, 5).rowCount(), 4);
}

TEST(ReportContent, ResultTablesSmallerThanTheCountsLeaveCellsEmpty)
{
    // A result table smaller than the counts, and one object name fewer, leave cells empty instead
    // of failing; the row still gets the label X1:4.
    AnalysisState state = makeState(2, 1, 2);
    state.KwR = NumberTable(1, 1);
    state.ObjectNames.removeLast();
    const ReportContent content = buildReportContent(state);
    EXPECT_EQ(view(content, 7).cell(2, 1), "");
    EXPECT_EQ(view(content, 7).rowLabel(2), "X1:4");
}

TEST(ReportContent, WithoutPermutationsThereIsNoThirteenthSection)
{
    AnalysisState state = makeState(3, 2, 2);
    EXPECT_EQ(buildReportContent(state).sections.size(), 12u);
    // Results of no permutations at all are no test either.
    state.Permutations = {0, 1, {1, 2}, {0, 0}, {1, 1}};
    EXPECT_EQ(buildReportContent(state).sections.size(), 12u);
}

TEST(ReportContent, ThePermutationSectionGivesEachTablesDistanceCountAndP)
{
    // Each case sets the values of the second table, which are checked in column 1.
    struct Case {
        int permutations;
        QChar decimal;
        double dsq, count, p;
        QStringList cells; // d^2, count, p
    };
    const double nan = std::nan("");
    // p takes as many decimals as P has digits: 999 gives 3 ("0.001"), 9999 gives 4 ("0.0001"),
    // 1000 gives 4, so 2/1001 ≈ 0.001998 reads "0.0020", and 1 gives one decimal ("1.0"); NaN is
    // written as "NaN".
    const Case cases[] = {
        {999, u'.', 0.5, 0, 0.001, {"0.500", "0", "0.001"}},
        {999, u',', 12.25, 12, 0.013, {"12,250", "12", "0,013"}},
        // p to as many decimals as P has digits, so the smallest p never reads as 0.
        {9999, u'.', 1, 0, 0.0001, {"1.000", "0", "0.0001"}},
        {1000, u'.', 1, 1, 2.0 / 1001, {"1.000", "1", "0.0020"}},
        {1, u'.', 1, 1, 1, {"1.000", "1", "1.0"}},
        {99, u'.', nan, nan, nan, {"NaN", "NaN", "NaN"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cells.join(u' ').toStdString());
        AnalysisState state = makeState(2, 2, 2);
        state.Decimal = c.decimal;
        // The first table's values stay fixed, so only column 1 differs from case to case.
        state.Permutations = {c.permutations, 5, {3, c.dsq}, {7, c.count}, {0.5, c.p}};
        const ReportContent content = buildReportContent(state);
        ASSERT_EQ(content.sections.size(), 13u);
        EXPECT_EQ(content.sections[12].caption, QStringLiteral("Έλεγχος Μεταθέσεων (Xt - Xw)"));
        EXPECT_TRUE(content.sections[12].keepTogether);
        const CrossTable &t = view(content, 13);
        EXPECT_EQ(rowLabels(t), (QStringList{"d^2", "count", "p"}));
        EXPECT_EQ(columnLabels(t), (QStringList{"X1-Xt", "X2-Xt"}));
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(t.cell(row, 1), c.cells[row]) << row;
    }
}

// A run with a fixed seed: a copy of the target fits better than every reordering of it, and a
// table of the target's objects in reverse order fits worse than some.
TEST(ReportContent, ThePermutationSectionOfARunAgreesWithItsDistances)
{
    const QStringList target{"1", "4", "2", "8", "5", "7", "3", "6"};
    const QStringList second{"2", "1", "7", "3", "8", "4", "6", "5"};
    const int m = static_cast<int>(target.size());
    // Rows are 1-based and hold three tables of m objects, one after another; column 3 carries the
    // table number 1, 2 or 3.
    Sheet sheet(3 * m, 3);
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < m; ++i) {
            const int row = t * m + i + 1;
            // Tables 1 and 2 take the objects in the same order, so table 2 is a copy of table 1;
            // table 3 takes them reversed.
            const int source = t == 2 ? m - 1 - i : i;
            sheet.setCell(1, row, target[source]);
            sheet.setCell(2, row, second[source]);
            sheet.setCell(3, row, QString::number(t + 1));
        }
    const analysis::AnalysisLibraries libraries;
    analysis::AnalysisRequest request;
    request.permutations = 999;
    request.seed = 4;
    AnalysisState state;
    analysis::RunAnalysis(sheet, request, state);

    const ReportContent content = buildReportContent(state);
    ASSERT_EQ(content.sections.size(), 13u);
    const CrossTable &t = view(content, 13);
    ASSERT_EQ(t.columnCount(), 2);
    // The d^2 row must match the distances section for each of the two tables compared with the
    // target.
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(t.cell(0, k), view(content, 9).cell(0, k)) << "d^2 of table " << k + 1;
    // No reordering fits as well as the copy, so the count is 0 and p is (0 + 1) / (999 + 1) =
    // 0.001.
    EXPECT_EQ(t.cell(1, 0), "0");
    EXPECT_EQ(t.cell(2, 0), "0.001");
    const int count = t.cell(1, 1).toInt();
    EXPECT_GT(count, 0);
    // p is (count + 1) / 1000 with three decimals; a count of 41, for example, gives "0.042".
    EXPECT_EQ(t.cell(2, 1), QString::number((count + 1) / 1000.0, 'f', 3));

    // The same seed gives the same section.
    AnalysisState again;
    // A second run with the same request and seed must give an equal section.
    analysis::RunAnalysis(sheet, request, again);
    EXPECT_EQ(view(buildReportContent(again), 13), t);
}
