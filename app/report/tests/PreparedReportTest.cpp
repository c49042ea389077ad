/*
 * Tests a prepared report: content laid out into pages whose items, found by ItemKey, can be
 * edited one page at a time. Edits change only their own page, text() takes a text from the first
 * page that shows it, and relayout or a new preparation drops every edit. reportfile::save and
 * open must carry content, page setup, page count and edits through a file, and must refuse
 * damaged files with a message. The entry tests export straight from an AnalysisState, with or
 * without laying out pages, and compare that output with exports of a laid-out report.
 */
#include "report/engine/PreparedReport.h"
#include "ReportContentBuilder.h"
#include "ReportEntry.h"
#include "ReportFixtures.h"
#include "report/engine/ReportFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Named for the third section's first column label; the fixture relies on that label appearing on
// more than one page.
const ItemKey firstColumnOfSection3{ItemRole::ColumnLabel, 2, -1, 0};

// The pages that show a text.
std::vector<int> pagesWith(const PreparedReport &report, const ItemKey &key)
{
    // Pages are listed in ascending order, once for each matching item on them.
    std::vector<int> pages;
    for (int p = 0; p < report.pageCount(); ++p)
        for (const PageItem &item : report.pageItems(p))
            if (item.key == key)
                pages.push_back(p);
    return pages;
}

QString textOn(const PreparedReport &report, int page, const ItemKey &key)
{
    for (const PageItem &item : report.pageItems(page))
        if (item.key == key)
            return item.text;
    // This marker cannot equal a real text, so a missing item always fails an equality check.
    return QStringLiteral("<absent>");
}

class PreparedReportTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reporttest::ensureApplication();
        // 40 rows make the report long enough for section 3 to spill onto a continuation page.
        report_ = prepareReport(reporttest::makeState(40, 3, 3));
        pages_ = pagesWith(report_, firstColumnOfSection3);
        ASSERT_GE(pages_.size(), 2u); // the column label is repeated on a continuation page
    }

    PreparedReport report_;
    std::vector<int> pages_;
    QTemporaryDir dir_;
};

} // namespace

TEST_F(PreparedReportTest, AnEditChangesItsOwnPageOnly)
{
    // Editing the continuation page's copy leaves the first page's copy as "v1".
    report_.setItemText(pages_[1], firstColumnOfSection3, QStringLiteral("νέο"));
    EXPECT_EQ(textOn(report_, pages_[1], firstColumnOfSection3), QStringLiteral("νέο"));
    EXPECT_EQ(textOn(report_, pages_[0], firstColumnOfSection3), "v1");
    // Exports that hold each text once take it from the first page that shows it.
    EXPECT_EQ(report_.text(firstColumnOfSection3), "v1");
    // Editing the first page's copy is what changes text(), as used by the exports that hold each
    // text once.
    report_.setItemText(pages_[0], firstColumnOfSection3, QStringLiteral("πρώτο"));
    EXPECT_EQ(report_.text(firstColumnOfSection3), QStringLiteral("πρώτο"));
    EXPECT_TRUE(report_.hasEdits());
}

TEST_F(PreparedReportTest, ANewLayoutOrANewRunDropsTheEdits)
{
    // A title edit on page 0 is dropped by relayout, and the title goes back to the content's own
    // title.
    report_.setItemText(0, {ItemRole::Title}, QStringLiteral("άλλος τίτλος"));
    PageSetup letter;
    letter.paper = QPageSize::Letter;
    report_.relayout(letter);
    EXPECT_FALSE(report_.hasEdits());
    EXPECT_EQ(textOn(report_, 0, {ItemRole::Title}), report_.content().title);
    EXPECT_FALSE(prepareReport(reporttest::makeState(40, 3, 3)).hasEdits());
}

TEST_F(PreparedReportTest, ASavedReportOpensWithItsPagesAndEdits)
{
    PageSetup setup;
    setup.orientation = QPageLayout::Landscape;
    setup.marginsMm = QMarginsF(10, 15, 10, 15);
    // The pages are laid out again before being searched, since where the label repeats depends on
    // orientation and margins.
    report_.relayout(setup);
    const std::vector<int> pages = pagesWith(report_, firstColumnOfSection3);
    report_.setItemText(pages.back(), firstColumnOfSection3, QStringLiteral("νέο"));
    // Footers count pages from 1, so the unedited footer of page index 2 reads "-3-".
    report_.setItemText(1, {ItemRole::Footer}, QStringLiteral("σελίδα"));
    const QString path = dir_.filePath("report.vrp");
    reportfile::save(report_, path);
    const PreparedReport opened = reportfile::open(path);
    // The content, the page setup and the page count must all come back equal, not just the edited
    // texts.
    EXPECT_EQ(opened.content(), report_.content());
    EXPECT_EQ(opened.setup(), setup);
    ASSERT_EQ(opened.pageCount(), report_.pageCount());
    EXPECT_EQ(textOn(opened, pages.back(), firstColumnOfSection3), QStringLiteral("νέο"));
    EXPECT_EQ(textOn(opened, 1, {ItemRole::Footer}), QStringLiteral("σελίδα"));
    EXPECT_EQ(textOn(opened, 2, {ItemRole::Footer}), "-3-");
}

TEST_F(PreparedReportTest, ADamagedFileIsRefusedWithAMessage)
{
    const QString path = dir_.filePath("report.vrp");
    reportfile::save(report_, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // The four cases: the first half of a good file, unrelated text, no bytes at all, and a whole
    // good file followed by extra bytes; each must be refused with the same message.
    const QByteArray damaged[] = {whole.left(whole.size() / 2), QByteArray("not a report"),
                                  QByteArray(), whole + "tail"};
    for (const QByteArray &bytes : damaged) {
        const QString broken = dir_.filePath("broken.vrp");
        QFile out(broken);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        try {
            reportfile::open(broken);
            // The byte count identifies which damaged case was opened.
            ADD_FAILURE() << bytes.size();
        } catch (const ReportFileError &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Το αρχείο ") + broken +
                          QStringLiteral(" δεν είναι αναφορά του Vistrel ή είναι κατεστραμμένο."));
        }
    }
    // Saving into a folder that does not exist throws as well.
    EXPECT_THROW(reportfile::save(report_, dir_.filePath("missing/report.vrp")), ReportFileError);
}

TEST(ReportEntry, TheCommandLineWritesEveryFormatWithoutADisplay)
{
    reporttest::ensureApplication();
    QTemporaryDir dir;
    const AnalysisState state = reporttest::makeState(4, 2, 2);
    for (const ExportFormatInfo &info : exportFormats()) {
        // The name includes the format's enum value, so two formats sharing a suffix still write
        // separate files.
        const QString path =
            dir.filePath(QStringLiteral("report%1.%2").arg(int(info.format)).arg(info.suffix));
        // Exports straight from the analysis state without a prepared report; a non-empty file is
        // all that is checked.
        exportReportFile(state, info.format, path);
        EXPECT_GT(QFile(path).size(), 0) << info.suffix.toStdString();
    }
}

TEST(ReportEntry, AnEmptyRunGivesOnePageOfCaptionsAndExportsIt)
{
    reporttest::ensureApplication();
    // Even an empty run lays out one page, and every format must export it without throwing.
    const PreparedReport report = prepareReport(AnalysisState{});
    EXPECT_EQ(report.pageCount(), 1);
    QTemporaryDir dir;
    for (const ExportFormatInfo &info : exportFormats())
        EXPECT_NO_THROW(exportReport(report, info.format, dir.filePath("empty." + info.suffix)));
}

// The command line writes these formats from the content alone, without laying out pages.
TEST(ReportEntry, ExportsWithoutPagesWriteWhatTheLaidOutReportWrites)
{
    reporttest::ensureApplication();
    QTemporaryDir dir;
    const AnalysisState state = reporttest::makeState(4, 2, 2);
    const PreparedReport laidOut = prepareReport(state);
    // A file that cannot be opened fails the test but still returns empty bytes, so the comparison
    // goes ahead.
    const auto bytesOf = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    };
    for (const ExportFormatInfo &info : exportFormats()) {
        // Paged formats are skipped; for each of the rest the direct and laid-out outputs must
        // match byte for byte.
        if (exportHasPages(info.format))
            continue;
        const QString name = QStringLiteral("report%1.%2").arg(int(info.format)).arg(info.suffix);
        // The d and p prefixes keep the two outputs of one format apart.
        const QString direct = dir.filePath(u'd' + name), paged = dir.filePath(u'p' + name);
        exportReportFile(state, info.format, direct);
        exportReport(laidOut, info.format, paged);
        EXPECT_EQ(bytesOf(direct), bytesOf(paged)) << info.suffix.toStdString();
    }
}
