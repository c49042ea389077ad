// The preview asks before showing or writing to PDF a report of more than 5,000 pages, and says
// how many; No leaves everything as it was.
#include "PreviewDialogs.h"
#include "ReportPreview.h"
#include "ScriptedPrompter.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace
{

// Every dialog cancels. Only saveFileName counts its calls, so a test can tell whether the file
// chooser was reached.
class CancellingDialogs : public PreviewDialogs
{
  public:
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        ++saveAsked;
        return {};
    }
    QString openFileName(QWidget *, const QString &, const QString &) override { return {}; }
    std::optional<PageSetup> pageSetup(QWidget *, const PageSetup &) override { return {}; }
    bool choosePrinter(QWidget *, QPrinter &, int) override { return false; }

    int saveAsked = 0;
};

// One column of rows not kept together, so the page count grows with the number of rows.
PreparedReport reportOfRows(int rows)
{
    ReportContent content;
    content.title = QStringLiteral("Μεγάλη αναφορά");
    ReportSection section;
    section.caption = QStringLiteral("Τιμές");
    section.keepTogether = false;
    section.table.addColumn(QStringLiteral("x"));
    for (int r = 0; r < rows; ++r)
        section.table.appendRow(QString::number(r), {QStringLiteral("0.125")});
    content.sections.push_back(std::move(section));
    return PreparedReport(std::move(content), PageSetup{});
}

// Just over the pages asked about; made once, as it is large.
const PreparedReport &largeReport()
{
    // A function-local static is built once, on first use, and shared by every test in the
    // process.
    static const PreparedReport report = [] {
        PreparedReport r = reportOfRows(225000);
        // This guards that the report lies above the 5,000-page threshold the preview asks about.
        EXPECT_GT(r.pageCount(), 5000);
        return r;
    }();
    return report;
}

const PreparedReport &smallReport()
{
    static const PreparedReport report = reportOfRows(100);
    return report;
}

class PreviewPageCount : public ::testing::Test
{
  protected:
    QString pageCountText() const
    {
        // The test expects the question to show the count as the Greek locale writes it, thousands
        // grouping included.
        return QLocale(QLocale::Greek, QLocale::Greece).toString(largeReport().pageCount());
    }

    void prepare(const PreparedReport &report)
    {
        // The preparer ignores the function it is given and returns a copy of the report. Waiting
        // makes sure any question has been asked before the test reads it.
        preview_.prepare([&report](const std::function<bool()> &) { return report; });
        preview_.waitUntilPrepared();
    }

    ScriptedPrompter prompter_;
    CancellingDialogs dialogs_;
    // Members are built in declaration order, so prompter_ and dialogs_ exist before the preview
    // takes references to them.
    ReportPreview preview_{prompter_, dialogs_};
};

} // namespace

TEST_F(PreviewPageCount, ShowingManyPagesIsAskedAndNoClosesThePreview)
{
    for (const Prompter::Answer answer : {Prompter::Answer::No, Prompter::Answer::Yes}) {
        // This clears the texts recorded during the previous answer's round, so only one question
        // is counted.
        prompter_.forget();
        preview_.show();
        // The answer is queued before preparing, since the question comes during preparation.
        prompter_.answerQuestions({answer});
        prepare(largeReport());
        const QStringList questions = prompter_.texts(ScriptedPrompter::Kind::Question);
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].contains(pageCountText() + QStringLiteral(" σελίδες")))
            << questions[0].toStdString();
        const bool shown = answer == Prompter::Answer::Yes;
        // No leaves the preview with no report and hidden; Yes shows the report.
        EXPECT_EQ(preview_.report() != nullptr, shown);
        EXPECT_EQ(preview_.isVisible(), shown);
    }
}

TEST_F(PreviewPageCount, AFewPagesAreShownWithoutAQuestion)
{
    prepare(smallReport());
    EXPECT_TRUE(prompter_.texts(ScriptedPrompter::Kind::Question).isEmpty());
    ASSERT_NE(preview_.report(), nullptr);
}

TEST_F(PreviewPageCount, OnlyAPdfOfManyPagesIsAskedAbout)
{
    struct Case {
        const PreparedReport &report;
        ExportFormat format;
        bool asked;
    };
    const Case cases[] = {
        {largeReport(), ExportFormat::Pdf, true},
        {largeReport(), ExportFormat::Csv, false},
        {smallReport(), ExportFormat::Pdf, false},
    };
    for (const Case &c : cases) {
        // Each case starts from its own report, with no recorded questions, no counted save
        // dialogs and one queued No.
        preview_.setReport(c.report);
        prompter_.forget();
        dialogs_.saveAsked = 0;
        prompter_.answerQuestions({Prompter::Answer::No});
        preview_.exportTo(c.format);
        const QStringList questions = prompter_.texts(ScriptedPrompter::Kind::Question);
        EXPECT_EQ(questions.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(questions.value(0).contains(pageCountText()));
        }
        // No stops before the file is chosen; otherwise the file chooser comes (and cancels).
        EXPECT_EQ(dialogs_.saveAsked, c.asked ? 0 : 1);
    }
}
