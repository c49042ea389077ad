// The main window: its actions, menus and tool bars, captions, the save-changes question and
// the ways out, the about box.
#include "ShellFixture.h"
#include "StatusLine.h"
#include "TAboutBox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace
{

using MainForm = ShellTest;

// The items of a menu, separators as "-" and submenus as their title.
QStringList items(const QMenu *menu)
{
    // A submenu's entry is an ordinary action whose text is the submenu title, so it shows up
    // under that title.
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Matches the top-level entry's full text, including any & marker, and returns null when no entry
// matches.
QMenu *menuTitled(const QMainWindow &window, const QString &title)
{
    for (QAction *action : window.menuBar()->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// Each row gives the action, its object name, caption, shortcut, tool tip and status tip; an empty
// shortcut or tip means none is set.
TEST_F(MainForm, ActionsCarryTheirCaptionsShortcutsAndHints)
{
    const struct {
        QAction *action;
        const char *name;
        QString caption;
        QString shortcut;
        QString toolTip;
        QString statusTip;
    } cases[] = {
        {actions().FileNew, "FileNew", "Δημιουργία", "Ctrl+N", "Δημιουργία",
         "Δημιουργία νέου αρχείου"},
        {actions().FileOpen, "FileOpen", "&Άνοιγμα...", "Ctrl+O", "Άνοιγμα",
         "Ανοίγει το επιλεγμένο αρχείο"},
        {actions().FileSave1, "FileSave1", "Αποθήκευση", "Ctrl+S", "Αποθήκευση",
         "Αποθηκεύει το ενεργό αρχείο"},
        {actions().FileSaveAs, "FileSaveAs", "Αποθήκευση ως...", "", "αποθήκευση ως",
         "αποθήκευση ως"},
        {actions().ImportXLSData, "ImportXLSData", "Εισαγωγή δεδομένων από...", "",
         "Εισαγωγή δεδομένων από αρχείο", "Εισαγωγή δεδομένων από αρχείο"},
        {actions().ExportXLSData, "ExportXLSData", "Εξαγωγή δεδομένων προς...", "",
         "Εξαγωγή δεδομένων προς αρχείο", "Εξαγωγή δεδομένων προς αρχείο"},
        {actions().Options, "Options", "Επιλογές..", "", "Επιλογές..", ""},
        {actions().FileExit1, "FileExit1", "Έξοδος", "Ctrl+Q", "Έξοδος", "Έξοδος από το πρόγραμμα"},
        {actions().AFC, "AFC", "Προκρούστια Προβολή", "", "Προκρούστια Προβολή",
         "Προκρούστια Προβολή"},
        {actions().About, "About", "Πληροφορίες", "", "Πληροφορίες", "Πληροφορίες"},
        {actions().Undo, "Undo", "Αναίρεση", "Ctrl+Z", "Αναίρεση", ""},
        {actions().Redo, "Redo", "Επανάληψη", "Ctrl+Shift+Z", "Επανάληψη", ""},
        {actions().InsertVariable, "InsertVariable", "Στήλη", "", "Στήλη", ""},
        {actions().InsertCase, "InsertCase", "Γραμμή", "", "Γραμμή", ""},
        {actions().DeleteVariable, "DeleteVariable", "Στήλη", "", "Στήλη", ""},
        {actions().DeleteCase, "DeleteCase", "Γραμμή", "", "Γραμμή", ""},
        {actions().Cut2, "Cut2", "Αποκοπή", "Ctrl+X", "Αποκοπή", ""},
        {actions().Copy, "Copy", "Αντιγραφή", "Ctrl+C", "Αντιγραφή", ""},
        {actions().Paste, "Paste", "Επικόλληση", "Ctrl+V", "Επικόλληση", ""},
        {actions().SelectAll, "SelectAll", "Επιλογή όλων", "Ctrl+A", "Επιλογή όλων", ""},
        {actions().Del, "Del", "Απαλοιφή Περιεχομένων", "Del", "Απαλοιφή Περιεχομένων", ""},
        {actions().AutoFormat, "AutoFormat", "Αυτόματη μορφοποίηση", "", "Αυτόματη μορφοποίηση",
         ""},
    };
    for (const auto &c : cases) {
        // SCOPED_TRACE puts the action's name on any failure in this pass, so a failing row can be
        // told apart from the others.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.action->objectName(), c.name);
        EXPECT_EQ(c.action->text(), c.caption);
        EXPECT_EQ(c.action->shortcut().toString(), c.shortcut);
        EXPECT_EQ(c.action->toolTip(), c.toolTip);
        EXPECT_EQ(c.action->statusTip(), c.statusTip);
    }
    // shortcut() gives only the first key sequence, so Redo's second one, Ctrl+Y, is checked
    // through the full list.
    EXPECT_EQ(actions().Redo->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
}

TEST_F(MainForm, MenusListTheirItemsInOrder)
{
    QStringList titles;
    for (const QAction *action : main().menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"Αρχείο", "Επεξεργασία", "Ανάλυση", "Βοήθεια"}));

    // The Options item here reads with three dots while the Options action's caption has two, so
    // the menu holds an item of its own for it; the next test checks that this item runs the
    // action.
    EXPECT_EQ(items(menuTitled(main(), "Αρχείο")),
              QStringList({"Δημιουργία", "&Άνοιγμα...", "Πρόσφατα αρχεία", "Παραδείγματα",
                           "Εισαγωγή δεδομένων από...", "Εξαγωγή δεδομένων προς...", "-",
                           "Αποθήκευση ως...", "Αποθήκευση", "-", "Επιλογές...", "Έξοδος"}));
    QMenu *edit = menuTitled(main(), "Επεξεργασία");
    EXPECT_EQ(items(edit), QStringList({"Αναίρεση", "Επανάληψη", "-", "Εισαγωγή...", "Διαγραφή...",
                                        "-", "Αποκοπή", "Αντιγραφή", "Επικόλληση", "Επιλογή όλων",
                                        "Απαλοιφή Περιεχομένων", "-", "Αυτόματη μορφοποίηση"}));
    // The menu entry is the same QAction object as the one in actions(), so enabling it or
    // changing its text shows in both places.
    EXPECT_EQ(edit->actions()[0], actions().Undo);
    // Positions 3 and 4 are the Insert and Delete submenu entries, and their submenus hold the
    // shared column and row actions.
    EXPECT_EQ(items(edit->actions()[3]->menu()), QStringList({"Στήλη", "Γραμμή"}));
    EXPECT_EQ(edit->actions()[3]->menu()->actions()[0], actions().InsertVariable);
    EXPECT_EQ(edit->actions()[4]->menu()->actions()[1], actions().DeleteCase);
    EXPECT_EQ(items(menuTitled(main(), "Ανάλυση")), QStringList({"Προκρούστια Προβολή"}));
    EXPECT_EQ(items(menuTitled(main(), "Βοήθεια")), QStringList({"Πληροφορίες", "Περιεχόμενα"}));
}

TEST_F(MainForm, MenuItemsWithTheirOwnCaptionRunTheirAction)
{
    // Index 10 counts the two separators: six items, a separator, two save items and a separator
    // come before Options.
    QAction *options = menuTitled(main(), "Αρχείο")->actions()[10];
    int runs = 0;
    QObject::connect(actions().Options, &QAction::triggered, [&] { ++runs; });
    options->trigger();
    EXPECT_EQ(runs, 1);

    // The context menu's last entry is the auto-fit item; after it runs, the fixture's sheet is
    // expected to have column 1 at width 69.
    QAction *fit = main().popupMenu()->actions().last();
    EXPECT_EQ(fit->text(), "Αυτόματη Προσαρμογή");
    fit->trigger();
    EXPECT_EQ(grid().columnWidths()[1], 69);
}

TEST_F(MainForm, ContextMenuListsTheEditingCommands)
{
    EXPECT_EQ(items(main().popupMenu()),
              QStringList({"Αναίρεση", "Επανάληψη", "-", "Αποκοπή", "Αντιγραφή", "Επικόλληση", "-",
                           "Εισαγωγή...", "Διαγραφή...", "Απαλοιφή Περιεχομένων", "-",
                           "Αυτόματη Προσαρμογή"}));
}

// findChildren lists the bars in the order they were created; two bars share the same title and
// each holds one action.
TEST_F(MainForm, FourToolBarsWithTheirButtons)
{
    QStringList bars;
    for (const QToolBar *bar : main().findChildren<QToolBar *>()) {
        QStringList buttons;
        for (const QAction *action : bar->actions())
            buttons << action->objectName();
        bars << bar->windowTitle() + ": " + buttons.join(' ');
    }
    EXPECT_EQ(bars, QStringList({"Αρχείο: FileNew FileOpen FileSave1",
                                 "Επεξεργασία: Cut2 Copy Paste Undo Redo", "Βοήθεια: AFC",
                                 "Βοήθεια: About"}));
}

// The caption is the file path, or the untitled name, followed by " - Vistrel v1.0"; setDocument
// with an empty string goes back to the untitled name.
TEST_F(MainForm, CaptionSizeAndStatusBar)
{
    EXPECT_EQ(main().windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
    main().showCaptionFor("/home/a/b.vtl");
    EXPECT_EQ(main().windowTitle(), "/home/a/b.vtl - Vistrel v1.0");
    // The document's file and the caption change together; none is untitled.
    main().setDocument("/home/a/c.vtl");
    EXPECT_EQ(main().currentFileName(), "/home/a/c.vtl");
    EXPECT_EQ(main().windowTitle(), "/home/a/c.vtl - Vistrel v1.0");
    main().setDocument(QString());
    EXPECT_EQ(main().currentFileName(), QString());
    EXPECT_EQ(main().windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
    EXPECT_EQ(main().size(), QSize(804, 559));
    EXPECT_EQ(main().statusBar()->objectName(), "StatusBar1");
    EXPECT_EQ(main().statusText(), statusLine(1, 1, 1, 2));
}

// The four answers are used one per question, in order: Yes with a successful save continues, Yes
// with a failed save stops, No continues without saving, and Cancel stops, so the save step runs
// only for the two Yes answers.
TEST_F(MainForm, SaveChangesQuestionAsksWithItsTextAndThreeAnswers)
{
    int saves = 0;
    bool written = true;
    main().setSaveStep([&] {
        ++saves;
        return written;
    });
    main().setCurrentFileName("/data/a.vtl");
    prompter.answerQuestions({Prompter::Answer::Yes, Prompter::Answer::Yes, Prompter::Answer::No,
                              Prompter::Answer::Cancel});
    EXPECT_TRUE(main().askSaveChanges());
    written = false;
    EXPECT_FALSE(main().askSaveChanges()) << "a failed save stops the command";
    EXPECT_TRUE(main().askSaveChanges());
    EXPECT_FALSE(main().askSaveChanges());
    EXPECT_EQ(saves, 2);
    // The question joins its two lines with \n\r, in that order.
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Question)[0],
              "Το αρχείο /data/a.vtl έχει τροποποιηθεί.\n\rΑποθήκευση αλλαγών;");
}

TEST_F(MainForm, SaveChangesQuestionNamesAnUntitledSheetAsItsCaptionDoes)
{
    main().setCurrentFileName(QString());
    prompter.answerQuestions({Prompter::Answer::Cancel});
    EXPECT_FALSE(main().askSaveChanges());
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Question)[0],
              "Το αρχείο Δίχως Όνομα έχει τροποποιηθεί.\n\rΑποθήκευση αλλαγών;");
}

// With an unmodified sheet, Exit asks nothing and hides the window straight away.
TEST_F(MainForm, ExitWithAnUnmodifiedSheetEndsAtOnce)
{
    actions().FileExit1->trigger();
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(prompter.shown().isEmpty());
}

// The first Exit is cancelled and the window stays open; the second is answered No and closes it
// without saving, so there are two questions in all.
TEST_F(MainForm, ExitWithAModifiedSheetAsksAndCancelStays)
{
    model().setModified(true);
    prompter.answerQuestions({Prompter::Answer::Cancel, Prompter::Answer::No});
    actions().FileExit1->trigger();
    EXPECT_TRUE(main().isVisible());
    actions().FileExit1->trigger();
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Question).size(), 2);
}

// close() returns false both for Cancel and for a Yes that cannot save because no save step is
// set; once a save step that succeeds is plugged in, Yes lets the window close.
TEST_F(MainForm, ClosingTheWindowGoesThroughTheQuestion)
{
    model().setModified(true);
    prompter.answerQuestions({Prompter::Answer::Cancel, Prompter::Answer::Yes});
    EXPECT_FALSE(main().close());
    EXPECT_FALSE(main().close()) << "no writer is plugged in, so Yes cannot save";
    EXPECT_TRUE(main().isVisible());
    main().setSaveStep([] { return true; });
    prompter.answerQuestions({Prompter::Answer::Yes});
    EXPECT_TRUE(main().close());
}

// About shows the box modally, so a zero-delay timer runs inside that modal loop, captures the
// active modal widget and accepts it so the call can return; the box must be the shared instance
// from forms.
TEST_F(MainForm, AboutShowsTheAboutBox)
{
    TAboutBox *shown = nullptr;
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<TAboutBox *>(QApplication::activeModalWidget());
        if (shown)
            shown->accept();
    });
    actions().About->trigger();
    ASSERT_EQ(shown, &forms.AboutBox());
    EXPECT_EQ(shown->windowTitle(), "Πληροφορίες ");
}

// The fixture starts the program with start.vtl; the opening happens after construction, so the
// test waits for it and then checks that no modal dialog was left up.
TEST_F(MainForm, StartingWithAPathOpensItWithoutTheNewSheetDialog)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringList({"start.vtl"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The splash is frameless, stays on top, is 454 by 269, and closes on a 3000 ms timer.
TEST_F(MainForm, TheSplashIsAFramelessBoxOnTop)
{
    TAboutBox *splash = main().splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(splash->size(), QSize(454, 269));
    EXPECT_EQ(splash->timer()->interval(), 3000);
}

} // namespace
