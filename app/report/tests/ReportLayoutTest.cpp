#include "ReportContentBuilder.h"
#include "ReportEntry.h"
#include "ReportFixtures.h"
#include "report/engine/PreparedReport.h"
#include "report/engine/SectionMeasures.h"
#include "report/engine/TextMeasure.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace
{

using Cell = std::tuple<int, int, int>; // section, row, column

struct SectionShape {
    int rows;
    int columns;
    bool keepTogether = true;
    QString columnPrefix = QStringLiteral("c");
};

ReportContent contentOf(const std::vector<SectionShape> &shapes)
{
    ReportContent content;
    content.title = QStringLiteral("Title");
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        ReportSection section{QStringLiteral("Section %1").arg(s + 1), {}, shapes[s].keepTogether};
        for (int r = 0; r < shapes[s].rows; ++r)
            for (int c = 0; c < shapes[s].columns; ++c)
                section.table.add(QStringLiteral("r%1").arg(r),
                                  shapes[s].columnPrefix + QString::number(c),
                                  QStringLiteral("%1.%2").arg(r).arg(c));
        content.sections.push_back(std::move(section));
    }
    return content;
}

std::set<int> pagesOf(const PreparedReport &report, int section)
{
    std::set<int> pages;
    for (int p = 0; p < report.pageCount(); ++p)
        for (const PageItem &item : report.pageItems(p))
            if (item.key.section == section)
                pages.insert(p);
    return pages;
}

class ReportLayoutTest : public ::testing::Test
{
  protected:
    void SetUp() override { reporttest::ensureApplication(); }
};

} // namespace

// Every cell of every view lands on exactly one page, inside the margins, and every page that
// continues a table repeats its column labels.
TEST_F(ReportLayoutTest, EveryCellIsOnExactlyOnePageInsideTheMargins)
{
    const ReportContent content = buildReportContent(reporttest::makeState(40, 45, 5));
    const PreparedReport report(content, PageSetup{});
    const QRectF area = PageSetup{}.contentRect().adjusted(-0.01, -0.01, 0.01, 0.01);
    std::map<Cell, int> seen;
    for (int p = 0; p < report.pageCount(); ++p) {
        const std::vector<PageItem> items = report.pageItems(p);
        ASSERT_EQ(items.back().key.role, ItemRole::Footer);
        EXPECT_EQ(items.back().text, QStringLiteral("-%1-").arg(p + 1));
        std::set<std::pair<int, int>> labelledRows; // (section, row) with a row label here
        std::set<int> headedSections;
        for (const PageItem &item : items) {
            EXPECT_TRUE(area.contains(item.rect)) << p << " " << item.text.toStdString();
            if (item.key.role == ItemRole::ColumnLabel)
                headedSections.insert(item.key.section);
            if (item.key.role == ItemRole::RowLabel)
                labelledRows.insert({item.key.section, item.key.row});
            if (item.key.role != ItemRole::Cell)
                continue;
            ++seen[{item.key.section, item.key.row, item.key.column}];
            EXPECT_TRUE(labelledRows.count({item.key.section, item.key.row}));
            EXPECT_TRUE(headedSections.count(item.key.section));
        }
    }
    std::size_t cells = 0;
    for (const ReportSection &section : content.sections)
        cells += static_cast<std::size_t>(section.table.rowCount() * section.table.columnCount());
    EXPECT_EQ(seen.size(), cells);
    for (const auto &[cell, count] : seen)
        EXPECT_EQ(count, 1);
    EXPECT_GT(report.pageCount(), 10);
}

TEST_F(ReportLayoutTest, ACaptionStaysWithItsTableAndATableThatFitsStaysOnOnePage)
{
    const PreparedReport report(buildReportContent(reporttest::makeState(6, 3, 3)), PageSetup{});
    for (const int s : {0, 1, 4, 5, 9, 11}) {
        const std::set<int> pages = pagesOf(report, s);
        EXPECT_EQ(pages.size(), 1u) << s;
        EXPECT_EQ(*pages.begin(), report.layout().sectionPage(s));
    }
}

TEST_F(ReportLayoutTest, OnlyTheFreeSectionStartsOnAPageThatCannotHoldItWhole)
{
    // The first section fills the first page just so far that a second one of ten rows, kept
    // together, has to move to the next page; not kept together, it starts on the first.
    int rows = 1;
    while (PreparedReport(contentOf({{rows, 1}, {10, 1}}), PageSetup{}).layout().sectionPage(1) ==
           0)
        ++rows;
    for (const bool keep : {true, false}) {
        const PreparedReport report(contentOf({{rows, 1}, {10, 1, keep}}), PageSetup{});
        EXPECT_EQ(report.layout().sectionPage(1), keep ? 1 : 0) << keep;
        EXPECT_EQ(pagesOf(report, 1).size(), keep ? 1u : 2u) << keep;
    }
}

TEST_F(ReportLayoutTest, ACaptionNeverEndsAPageAlone)
{
    // The first section grows a row at a time, so the second one's caption meets every height on
    // the first page, its foot among them; the second table is longer than a page.
    for (const bool keep : {true, false}) {
        for (int rows = 1; rows < 200; ++rows) {
            const PreparedReport report(contentOf({{rows, 1}, {80, 1, keep}}), PageSetup{});
            if (pagesOf(report, 0).size() > 1)
                break;
            const int captionPage = report.layout().sectionPage(1);
            bool rowBesideCaption = false;
            for (const PageItem &item : report.pageItems(captionPage))
                rowBesideCaption |= item.key.section == 1 && item.key.role == ItemRole::RowLabel;
            EXPECT_TRUE(rowBesideCaption) << "kept together " << keep << ", " << rows << " rows";
        }
    }
}

TEST_F(ReportLayoutTest, AWideLongTableContinuesAcrossBeforeDown)
{
    const PreparedReport report(contentOf({{120, 30, true, QStringLiteral("column")}}),
                                PageSetup{});
    // The first row and column of the view on each page, in page order.
    std::vector<std::pair<int, int>> starts;
    for (int p = 0; p < report.pageCount(); ++p)
        for (const PageItem &item : report.pageItems(p))
            if (item.key.role == ItemRole::Cell) {
                starts.emplace_back(item.key.row, item.key.column);
                break;
            }
    ASSERT_GE(starts.size(), 4u);
    EXPECT_EQ(starts[0], std::make_pair(0, 0));
    EXPECT_EQ(starts[1].first, 0);  // across: the same rows
    EXPECT_GT(starts[1].second, 0); // further columns
    const auto down = std::find_if(starts.begin(), starts.end(),
                                   [](const auto &start) { return start.first > 0; });
    ASSERT_NE(down, starts.end());
    EXPECT_EQ(down->second, 0); // down again from the first column
}

TEST_F(ReportLayoutTest, ATextWiderThanThePageWrapsInsteadOfBeingCut)
{
    ReportContent content = contentOf({{2, 2}});
    const QString longText = QString(400, u'7');
    content.sections[0].table.add(QStringLiteral("r0"), QStringLiteral("c0"), longText);
    const PreparedReport report(content, PageSetup{});
    TextMeasure measure;
    const QRectF area = PageSetup{}.contentRect();
    for (const PageItem &item : report.pageItems(0)) {
        if (!item.text.contains(longText))
            continue;
        EXPECT_LE(item.rect.right(), area.right() + 0.01);
        EXPECT_GE(item.rect.height() - 6 + 0.01,
                  measure.wrappedHeight(ItemRole::Cell, item.text, item.rect.width() - 6));
    }
}

// A three-decimal number is measured from its sign and its count of whole digits: to the same
// value, bit for bit, as its text, under either separator.
TEST_F(ReportLayoutTest, ANumberMeasuredByItsShapeIsAsWideAsItsText)
{
    TextMeasure measure;
    for (const QChar decimal : {QChar(u'.'), QChar(u',')})
        for (const double value : {0.0, -0.0001, 0.0004, 9.9995, -9.9994, 123.4567, -98765.4321,
                                   1e12 + 0.5, 7.0 / 3})
            EXPECT_EQ(measure.fixed3Width(ItemRole::Cell, *numbertext::fixedShape(value, 3), decimal),
                      measure.width(ItemRole::Cell, numbertext::formatFixed3(value, decimal)))
                << value << ' ' << QString(decimal).toStdString();
}

TEST_F(ReportLayoutTest, AnotherPageSetupLaysTheReportOutAgain)
{
    PreparedReport report(buildReportContent(reporttest::makeState(30, 10, 4)), PageSetup{});
    const int portrait = report.pageCount();
    PageSetup landscape;
    landscape.orientation = QPageLayout::Landscape;
    report.relayout(landscape);
    EXPECT_NE(report.pageCount(), portrait);
    EXPECT_GT(report.pageItems(0).front().rect.width(), 0);
    EXPECT_NEAR(report.setup().pageSize().width(), 297 * PageSetup::pixelsPerMm, 0.5);
}

// A large table is measured in parts on several threads: its columns are still as wide as their
// widest cell and its rows wrap wherever that cell stands, and stopping stops every part.
TEST_F(ReportLayoutTest, ALargeTableIsMeasuredAsAWhole)
{
    const int rows = 30000;
    const QString wide = QStringLiteral("88888888.888");
    const QString tooLong = QString(400, u'7');
    ReportContent large;
    ReportSection section{QStringLiteral("Large"), {}, false};
    for (int r = 0; r < rows; ++r) {
        const QString label = QStringLiteral("r%1").arg(r);
        section.table.add(label, QStringLiteral("c0"), r == rows - 1 ? wide : QStringLiteral("1"));
        section.table.add(label, QStringLiteral("c1"), r == 12345 ? tooLong : QStringLiteral("1"));
    }
    large.sections.push_back(section);

    ReportContent small;
    small.sections.push_back({QStringLiteral("Small"), {}, false});
    small.sections[0].table.add(QStringLiteral("r0"), QStringLiteral("c0"), wide);
    small.sections[0].table.add(QStringLiteral("r12345"), QStringLiteral("c1"), tooLong);

    const auto rectOf = [](const PreparedReport &report, const QString &text) {
        for (int p = 0; p < report.pageCount(); ++p)
            for (const PageItem &item : report.pageItems(p))
                if (item.key.role == ItemRole::Cell && item.text == text)
                    return item.rect;
        return QRectF();
    };
    const PreparedReport measured(large, PageSetup{});
    const PreparedReport expected(small, PageSetup{});
    for (const QString &text : {wide, tooLong}) {
        EXPECT_EQ(rectOf(measured, text).width(), rectOf(expected, text).width());
        EXPECT_EQ(rectOf(measured, text).height(), rectOf(expected, text).height());
    }

    int asked = 0;
    EXPECT_THROW(PreparedReport(large, PageSetup{}, [&asked] { return ++asked < 3; }),
                 LayoutCancelled);
    EXPECT_EQ(asked, 3);
}

// The sections measured on another thread while the report is made lay the report out as those
// measured afterwards, on the pages they were measured for and on others.
TEST_F(ReportLayoutTest, SectionsMeasuredWhileMadeLayTheReportOutAlike)
{
    const AnalysisState state = reporttest::makeState(400, 30, 4);
    PageSetup landscape;
    landscape.orientation = QPageLayout::Landscape;
    for (const PageSetup &setup : {PageSetup{}, landscape}) {
        const PreparedReport expected(buildReportContent(state), setup);
        ReportContent content;
        ReportLayout::SectionMeasures measures(PageSetup{});
        fillReportContent(state, content,
                          [&measures](const ReportSection &section) { measures.add(section); });
        const PreparedReport measured(std::move(content), setup, {}, &measures);
        ASSERT_EQ(measured.pageCount(), expected.pageCount());
        for (int p = 0; p < expected.pageCount(); ++p) {
            const std::vector<PageItem> want = expected.pageItems(p);
            const std::vector<PageItem> got = measured.pageItems(p);
            ASSERT_EQ(got.size(), want.size()) << p;
            for (std::size_t i = 0; i < want.size(); ++i) {
                EXPECT_EQ(got[i].key, want[i].key) << p;
                EXPECT_EQ(got[i].rect, want[i].rect) << p;
                EXPECT_EQ(got[i].text, want[i].text) << p;
            }
        }
    }
    EXPECT_EQ(prepareReport(state).pageCount(),
              PreparedReport(buildReportContent(state), {}).pageCount());
}
