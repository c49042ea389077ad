/*
 * Tests a shown ReportPreview, with every message box and file or printer dialog replaced by
 * fakes. The tests cover editing by click, page setup, the toolbar, the outline, find, wheel
 * scrolling, export, save and open, printing, and preparation. Each test starts with a fresh
 * preview holding a report prepared from makeState(4, 2, 2). FakePrompter records each message and
 * gives scripted answers; FakeDialogs returns a preset path or page setup and turns printing into
 * a PDF file. A test sets the answer or path on a fake, triggers an action, then checks what the
 * fakes recorded and what the report now shows.
 */
#include "report/engine/ReportPreview.h"
#include "FailingDisks.h"
#include "ReportEntry.h"
#include "ReportFixtures.h"
#include "common/Prompter.h"
#include "report/engine/PageView.h"
#include "report/engine/PreviewDialogs.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Stores every call instead of showing a box, so a test can count and read the messages after an
// action.
struct FakePrompter : Prompter {
    struct Input {
        QString caption, prompt, text;
    };
    std::vector<Input> inputs;
    QStringList errors;
    QStringList informations;
    // Empty means input hands back the proposed text unchanged, which the preview sees as no new
    // value.
    QString answer; // what the input box returns; empty: the proposal (cancel)
    Answer questionAnswer = Answer::No;
    int questions = 0;

    void information(QWidget *, const QString &text) override { informations << text; }
    void error(QWidget *, const QString &text) override { errors << text; }
    // Counts each question, so a test can tell whether the preview asked before acting.
    Answer question(QWidget *, const QString &) override
    {
        ++questions;
        return questionAnswer;
    }
    // The proposal is recorded before the answer is chosen, so a test can check what was offered
    // even when it also supplies a reply.
    QString input(QWidget *, const QString &caption, const QString &prompt,
                  const QString &text) override
    {
        inputs.push_back({caption, prompt, text});
        return answer.isEmpty() ? text : answer;
    }
};

// Each method returns whatever the test last set, so the open, save and export paths and the page
// setup come from the test.
struct FakeDialogs : PreviewDialogs {
    QString path;
    std::optional<PageSetup> setup;
    QString printTo;
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return path;
    }
    QString openFileName(QWidget *, const QString &, const QString &) override { return path; }
    std::optional<PageSetup> pageSetup(QWidget *, const PageSetup &) override { return setup; }
    // Always accepts and redirects the printer to a PDF file at printTo, so the printed pages can
    // be read back from disk.
    bool choosePrinter(QWidget *, QPrinter &printer, int) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printTo);
        return true;
    }
};

// The fakes are declared before preview_, which is built with references to them, so they are
// constructed first and destroyed after it.
class ReportPreviewTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reporttest::ensureApplication();
        preview_ = std::make_unique<ReportPreview>(prompter_, dialogs_);
        // Makes the preview hold a report made from four objects per table, two further tables and
        // two variables.
        preview_->setReport(prepareReport(reporttest::makeState(4, 2, 2)));
        preview_->show();
    }

    // Clicks the text with this key on the page (by default the first that shows it); the page.
    int click(const ItemKey &key, int page = -1)
    {
        // With no page given, the click goes to the first page that shows the key.
        if (page < 0)
            page = preview_->report()->layout().homePage(key);
        preview_->goToPage(page);
        for (const PageItem &item : preview_->report()->pageItems(page))
            if (item.key == key) {
                // The item's page coordinates are scaled by the view's zoom and shifted by a
                // constant (12, 12). For example, at zoom 1.25 a centre at (100, 40) is clicked at
                // (137, 62).
                const QPointF at =
                    QPointF(12, 12) + item.rect.center() * preview_->pageView()->zoom();
                QTest::mouseClick(preview_->pageView(), Qt::LeftButton, {}, at.toPoint());
                return page;
            }
        // The page is returned even when nothing matched, so the caller's later checks still run
        // and fail on their own.
        ADD_FAILURE() << "no such text";
        return page;
    }

    QString textOn(int page, const ItemKey &key) const
    {
        for (const PageItem &item : preview_->report()->pageItems(page))
            if (item.key == key)
                return item.text;
        // A marker that no report text equals, so a missing item fails the comparison instead of
        // passing as empty text.
        return QStringLiteral("<absent>");
    }

    FakePrompter prompter_;
    FakeDialogs dialogs_;
    std::unique_ptr<ReportPreview> preview_;
    QTemporaryDir dir_;
};

// The column label the first test edits; its page shows Sig. (2-tailed).
const ItemKey secondSignificance{ItemRole::ColumnLabel, 10, -1, 3};

} // namespace

TEST_F(ReportPreviewTest, ClickingATextProposesItTrimmedAndConfirmingWritesItOnThatPageOnly)
{
    // The prompter's answer is still empty here, so the click proposes the text and leaves it
    // unchanged.
    const int page = click(secondSignificance);
    ASSERT_EQ(prompter_.inputs.size(), 1u);
    EXPECT_EQ(prompter_.inputs[0].caption, QStringLiteral("Μετονομασία"));
    EXPECT_EQ(prompter_.inputs[0].prompt, QStringLiteral("Δώστε νέα τιμή/ετικέτα:"));
    EXPECT_EQ(prompter_.inputs[0].text, "Sig. (2-tailed)");
    EXPECT_EQ(textOn(page, secondSignificance), "Sig. (2-tailed)");

    prompter_.answer = QStringLiteral("σημαντικότητα");
    // A footer exists on every page, so renaming it shows whether the edit reaches one page or all
    // of them.
    click({ItemRole::Footer}, page);
    EXPECT_EQ(textOn(page, {ItemRole::Footer}), QStringLiteral("σημαντικότητα"));
    if (page + 1 < preview_->report()->pageCount()) {
        // Pages are counted from zero but footers from one, so page + 1 carries the footer -(page
        // + 2)-.
        EXPECT_EQ(textOn(page + 1, {ItemRole::Footer}), QStringLiteral("-%1-").arg(page + 2));
    }
}

TEST_F(ReportPreviewTest, ANewPageSetupAsksFirstWhenPagesCarryEdits)
{
    prompter_.answer = QStringLiteral("νέο");
    click({ItemRole::Title});
    PageSetup landscape;
    landscape.orientation = QPageLayout::Landscape;
    dialogs_.setup = landscape;
    // Refusing leaves both the portrait setup and the edited title in place.
    prompter_.questionAnswer = Prompter::Answer::No;
    preview_->changePageSetup();
    EXPECT_EQ(prompter_.questions, 1);
    EXPECT_EQ(preview_->report()->setup().orientation, QPageLayout::Portrait);
    EXPECT_EQ(textOn(0, {ItemRole::Title}), QStringLiteral("νέο"));

    // Accepting relays the report out in landscape and drops its edits, so the next change has
    // nothing to ask about.
    prompter_.questionAnswer = Prompter::Answer::Yes;
    preview_->changePageSetup();
    EXPECT_EQ(preview_->report()->setup().orientation, QPageLayout::Landscape);
    EXPECT_FALSE(preview_->report()->hasEdits());
    preview_->changePageSetup(); // no edits now: nothing to ask
    EXPECT_EQ(prompter_.questions, 2);
}

TEST_F(ReportPreviewTest, ToolButtonsShowTheirGreekCaptionsAndNavigate)
{
    for (const char *caption :
         {"Εκτύπωση", "Άνοιγμα", "Αποθήκευση", "Εξαγωγή", "Γρήγορη εξαγωγή", "Εύρεση", "Διάρθρωση",
          "Μικρογραφίες", "Διαμόρφωση σελίδας", "Μεγέθυνση", "Σμίκρυνση", "100%", "Πρώτη",
          "Προηγούμενη", "Επόμενη", "Τελευταία"}) {
        QAction *action = preview_->action(QString::fromUtf8(caption));
        ASSERT_NE(action, nullptr) << caption;
        EXPECT_FALSE(action->toolTip().isEmpty());
    }
    for (QToolButton *button : preview_->findChildren<QToolButton *>()) {
        if (button->defaultAction()) {
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        }
    }
    // Zoom starts at 1.0, and one zoom-in step multiplies it by 1.25.
    EXPECT_DOUBLE_EQ(preview_->pageView()->zoom(), 1.0);
    preview_->action(QStringLiteral("Τελευταία"))->trigger();
    EXPECT_EQ(preview_->currentPage(), preview_->report()->pageCount() - 1);
    preview_->action(QStringLiteral("Προηγούμενη"))->trigger();
    EXPECT_EQ(preview_->currentPage(), preview_->report()->pageCount() - 2);
    preview_->action(QStringLiteral("Πρώτη"))->trigger();
    EXPECT_EQ(preview_->currentPage(), 0);
    preview_->action(QStringLiteral("Μεγέθυνση"))->trigger();
    EXPECT_DOUBLE_EQ(preview_->pageView()->zoom(), 1.25);
}

// The save and actual-size tools fill their buttons as the others do: the style's floppy and
// "normal size" pictures are only half a toolbar's size.
TEST_F(ReportPreviewTest, SaveAndActualSizeIconsAreDrawnAtTheToolBarsSize)
{
    for (const QString caption : {"Αποθήκευση", "100%"}) {
        QAction *action = preview_->action(caption);
        ASSERT_NE(action, nullptr);
        const QToolButton *button = nullptr;
        for (const QToolButton *candidate : preview_->findChildren<QToolButton *>())
            if (candidate->defaultAction() == action)
                button = candidate;
        ASSERT_NE(button, nullptr) << caption.toStdString();
        const QSize wanted = button->iconSize();
        // The icon must be drawn at three quarters or more of the button's icon size; for a wanted
        // 24 pixels, at least 18.
        EXPECT_GE(action->icon().actualSize(wanted).height() * 4, wanted.height() * 3)
            << caption.toStdString();
    }
}

// An enabled tool must not look disabled: its icon has dark or coloured strokes, not only the
// light grey of a disabled one. A page button is enabled only where it leads to another page.
TEST_F(ReportPreviewTest, QuickExportAndPageButtonsLookEnabledWhenTheyAre)
{
    // A single pixel that is mostly opaque and either dark or strongly saturated is enough; a
    // disabled icon's light grey strokes have neither.
    const auto looksEnabled = [](const QAction *action) {
        const QImage image = action->icon().pixmap(24).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (colour.alpha() > 128 &&
                    (colour.lightness() < 100 || colour.hslSaturation() > 100))
                    return true;
            }
        return false;
    };
    const auto enabled = [this](const char *caption) {
        return preview_->action(QString::fromUtf8(caption))->isEnabled();
    };
    for (const char *caption :
         {"Γρήγορη εξαγωγή", "Πρώτη", "Προηγούμενη", "Επόμενη", "Τελευταία"}) {
        EXPECT_TRUE(looksEnabled(preview_->action(QString::fromUtf8(caption)))) << caption;
    }
    EXPECT_TRUE(enabled("Γρήγορη εξαγωγή"));

    // back is whether First and Previous are enabled, and on is whether Next and Last are.
    struct Case {
        int page;
        bool back, on;
    };
    const int last = preview_->report()->pageCount() - 1;
    // Three pages or more keep page 1 distinct from both ends, so all three cases differ.
    ASSERT_GE(last, 2);
    for (const Case c : {Case{0, false, true}, Case{1, true, true}, Case{last, true, false}}) {
        preview_->goToPage(c.page);
        EXPECT_EQ(enabled("Πρώτη"), c.back) << c.page;
        EXPECT_EQ(enabled("Προηγούμενη"), c.back) << c.page;
        EXPECT_EQ(enabled("Επόμενη"), c.on) << c.page;
        EXPECT_EQ(enabled("Τελευταία"), c.on) << c.page;
    }

    const AnalysisState state = reporttest::makeState(4, 2, 2);
    // Right after prepare starts, quick export and the forward page buttons are checked to be
    // disabled. They are only expected to come back on once waitUntilPrepared returns.
    preview_->prepare([&state](const std::function<bool()> &keepGoing) {
        return prepareReport(state, PageSetup{}, keepGoing);
    });
    for (const char *caption : {"Γρήγορη εξαγωγή", "Πρώτη", "Επόμενη", "Τελευταία"})
        EXPECT_FALSE(enabled(caption)) << caption;
    preview_->waitUntilPrepared();
    EXPECT_TRUE(enabled("Επόμενη"));
    EXPECT_TRUE(enabled("Γρήγορη εξαγωγή"));
}

TEST_F(ReportPreviewTest, TheOutlineListsTheSectionsAndJumpsToThem)
{
    auto *outline = preview_->findChild<QTreeWidget *>();
    ASSERT_NE(outline, nullptr);
    // makeState(4, 2, 2) yields twelve sections, one outline entry each, with section 11 as the
    // last.
    ASSERT_EQ(outline->topLevelItemCount(), 12);
    EXPECT_EQ(outline->topLevelItem(8)->text(0), QStringLiteral("Αποστάσεις Xt - Xw"));
    QTreeWidgetItem *last = outline->topLevelItem(11);
    // The signal is emitted directly rather than by a mouse click, so the jump is tested apart
    // from where the item is drawn.
    emit outline->itemClicked(last, 0);
    EXPECT_EQ(preview_->currentPage(), preview_->report()->layout().sectionPage(11));
}

TEST_F(ReportPreviewTest, FindGoesToTheNextPageShowingTheText)
{
    // The first match is on the page where section 10 starts.
    EXPECT_TRUE(preview_->findNext("X2R(4)"));
    const int first = preview_->currentPage();
    EXPECT_EQ(first, preview_->report()->layout().sectionPage(10));
    EXPECT_TRUE(preview_->findNext("X2R(4)")); // the same text further on: section 11 then 12
    EXPECT_FALSE(preview_->findNext(QStringLiteral("κανένα τέτοιο κείμενο")));
}

// Enter in the find box finds the next match once, as the find-next button does.
TEST_F(ReportPreviewTest, EnterInTheFindBoxMovesOneMatch)
{
    const QString text = QStringLiteral("X1");
    using Match = std::pair<int, std::optional<ItemKey>>;
    std::vector<Match> byButton;
    for (int i = 0; i < 6; ++i) {
        // Six findNext calls record each match's page and highlight, to serve as the sequence the
        // Return key must reproduce.
        ASSERT_TRUE(preview_->findNext(text));
        byButton.emplace_back(preview_->currentPage(), preview_->pageView()->highlight());
    }

    // Setting the report again makes the search start over from the beginning for the typed-in
    // run.
    preview_->setReport(prepareReport(reporttest::makeState(4, 2, 2)));
    preview_->action(QStringLiteral("Εύρεση"))->trigger();
    auto *box = preview_->findChild<QLineEdit *>(QStringLiteral("findText"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    QTest::keyClicks(box, text);
    for (const Match &expected : byButton) {
        // Each Return must advance exactly one match; two matches per key, or none, would put the
        // sequence out of step.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(Match(preview_->currentPage(), preview_->pageView()->highlight()), expected);
    }
    // The Returns must not have closed the preview.
    EXPECT_TRUE(preview_->isVisible());
}

// The wheel turned on at the foot of a page shows the next page from its top; turned back at the
// top of a page, the previous page from its foot. The ends of the report stay where they are.
TEST_F(ReportPreviewTest, TheWheelScrollsPastTheEndOfAPageIntoTheNext)
{
    auto *scroll = preview_->findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    QScrollBar *bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page must be taller than the view";
    ASSERT_GE(preview_->report()->pageCount(), 2);
    const auto turn = [&](int notches) {
        // A notch is 120 units; a negative vertical delta turns the wheel toward the end of the
        // page.
        QWheelEvent wheel(QPointF(100, 100), scroll->viewport()->mapToGlobal(QPointF(100, 100)), {},
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(scroll->viewport(), &wheel);
    };

    turn(-1);
    EXPECT_EQ(preview_->currentPage(), 0);
    EXPECT_GT(bar->value(), 0); // within the page first
    // At most 100 turns, so the test ends even if the bar never reaches its maximum.
    for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i)
        turn(-1);
    ASSERT_EQ(bar->value(), bar->maximum());
    turn(-1);
    EXPECT_EQ(preview_->currentPage(), 1);
    EXPECT_EQ(bar->value(), bar->minimum());
    turn(1);
    EXPECT_EQ(preview_->currentPage(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    // The report's first and last pages are its ends: turning past them must leave the page and
    // the scroll position as they were.
    preview_->goToPage(0);
    bar->setValue(bar->minimum());
    turn(1);
    EXPECT_EQ(preview_->currentPage(), 0);
    const int last = preview_->report()->pageCount() - 1;
    preview_->goToPage(last);
    bar->setValue(bar->maximum());
    turn(-1);
    EXPECT_EQ(preview_->currentPage(), last);
    EXPECT_EQ(bar->value(), bar->maximum());
}

// Every export, the quick one included, ends with a message that names the file; a failed one
// with its error alone.
TEST_F(ReportPreviewTest, EveryExportEndsWithAConfirmationNamingTheFile)
{
    // Each format writes into the temporary folder, and its confirmation must be the newest
    // information.
    for (const ExportFormatInfo &info : exportFormats()) {
        SCOPED_TRACE(info.name.toStdString());
        dialogs_.path = dir_.filePath(info.name + u'.' + info.suffix);
        preview_->exportTo(info.format);
        ASSERT_TRUE(QFile::exists(dialogs_.path));
        EXPECT_EQ(prompter_.informations.value(prompter_.informations.size() - 1),
                  QStringLiteral("Η αναφορά εξήχθη στο αρχείο ") + dialogs_.path + u'.');
    }
    // Exactly one confirmation per format, with no extra message from any export.
    const qsizetype confirmed = prompter_.informations.size();
    EXPECT_EQ(confirmed, qsizetype(exportFormats().size()));

    dialogs_.path = dir_.filePath("quick.pdf");
    preview_->action(QStringLiteral("Γρήγορη εξαγωγή"))->trigger();
    ASSERT_TRUE(QFile::exists(dialogs_.path));
    EXPECT_EQ(prompter_.informations.size(), confirmed + 1);
    EXPECT_TRUE(prompter_.informations.value(confirmed).contains(dialogs_.path));

    // The folder does not exist, so the export fails. It adds one error and no confirmation.
    dialogs_.path = dir_.filePath("missing/report.pdf");
    preview_->exportTo(ExportFormat::Pdf);
    EXPECT_EQ(prompter_.informations.size(), confirmed + 1);
    EXPECT_EQ(prompter_.errors.size(), 1);
}

TEST_F(ReportPreviewTest, ExportsSavesAndOpensThroughItsDialogs)
{
    prompter_.answer = QStringLiteral("νέο");
    // Renames section 0's caption, which the CSV must then begin with, followed by CRLF.
    click({ItemRole::Caption, 0});
    dialogs_.path = dir_.filePath("report.csv");
    preview_->exportTo(ExportFormat::Csv);
    QFile csv(dialogs_.path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readAll().startsWith(QStringLiteral("νέο\r\n").toUtf8()));

    dialogs_.path = dir_.filePath("missing/report.pdf");
    preview_->exportTo(ExportFormat::Pdf);
    ASSERT_EQ(prompter_.errors.size(), 1);
    EXPECT_EQ(prompter_.errors[0],
              QStringLiteral("Σφάλμα κατά την εξαγωγή της αναφοράς στο αρχείο ") + dialogs_.path +
                  ".");

    dialogs_.path = dir_.filePath("report.vrp");
    preview_->saveReport();
    // Replacing the report with a different one shows that openReport reloads the saved, edited
    // caption rather than keeping what was shown.
    preview_->setReport(prepareReport(reporttest::makeState(2, 1, 1)));
    preview_->openReport();
    EXPECT_EQ(textOn(0, {ItemRole::Caption, 0}), QStringLiteral("νέο"));
    EXPECT_EQ(prompter_.errors.size(), 1);
}

// A disk that refuses the writes: the export and the save each show their message, and the files
// already at their paths stay as they were.
TEST_F(ReportPreviewTest, AFullDiskFailsTheExportAndTheSaveWithTheirMessages)
{
    // Each case pairs an action with the file it writes and the start of the error it must report.
    const struct {
        QString name;
        std::function<void()> write;
        QString sentence;
    } writers[] = {
        {"report.csv", [&] { preview_->exportTo(ExportFormat::Csv); },
         QStringLiteral("Σφάλμα κατά την εξαγωγή της αναφοράς στο αρχείο ")},
        {"report.vrp", [&] { preview_->saveReport(); },
         QStringLiteral("Σφάλμα κατά την αποθήκευση της αναφοράς στο αρχείο ")},
    };
    for (const auto &writer : writers) {
        SCOPED_TRACE(writer.name.toStdString());
        dialogs_.path = dir_.filePath(writer.name);
        QFile earlier(dialogs_.path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        // The error count is taken before each write, so each case must add exactly one error.
        const qsizetype errors = prompter_.errors.size();
        {
            // Created inside its own block, so the limit lasts only for the write and is gone
            // before the file is read back.
            const FileSizeLimit full(16);
            writer.write();
        }
        ASSERT_EQ(prompter_.errors.size(), errors + 1);
        EXPECT_EQ(prompter_.errors.back(), writer.sentence + dialogs_.path + ".");
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        // The failed write must leave the seven bytes written earlier untouched.
        EXPECT_EQ(earlier.readAll(), "earlier");
        earlier.close();
    }
}

TEST_F(ReportPreviewTest, PrintsThePreparedPagesWithTheirEdits)
{
    prompter_.answer = QStringLiteral("εκτυπωμένο");
    click({ItemRole::Caption, 1});
    dialogs_.printTo = dir_.filePath("printed.pdf");
    preview_->printPages();
    QProcess pdftotext;
    // The pdftotext tool reads the printed PDF and writes its text to standard output. It ends
    // each page with a form feed.
    pdftotext.start("pdftotext", {dialogs_.printTo, "-"});
    pdftotext.waitForFinished();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("εκτυπωμένο")));
    // One form feed per page means every prepared page was printed.
    EXPECT_EQ(text.count(u'\f'), preview_->report()->pageCount());
    EXPECT_TRUE(prompter_.errors.isEmpty());
}

TEST_F(ReportPreviewTest, EachPreparationStartsAfreshWithoutTheEarlierEdits)
{
    const AnalysisState state = reporttest::makeState(5, 2, 2);
    const auto build = [&state](const std::function<bool()> &keepGoing) {
        return prepareReport(state, PageSetup{}, keepGoing);
    };
    preview_->prepare(build);
    preview_->waitUntilPrepared();
    ASSERT_NE(preview_->report(), nullptr);
    prompter_.answer = QStringLiteral("νέο");
    // An edit is made first, so the second preparation can show that it starts without it.
    click({ItemRole::Title});
    EXPECT_TRUE(preview_->report()->hasEdits());
    preview_->prepare(build);
    preview_->waitUntilPrepared();
    ASSERT_NE(preview_->report(), nullptr);
    EXPECT_FALSE(preview_->report()->hasEdits());
    // The title comes back from the report's content, not from the earlier edit.
    EXPECT_EQ(textOn(0, {ItemRole::Title}), preview_->report()->content().title);
}
