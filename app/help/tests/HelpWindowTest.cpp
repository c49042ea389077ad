// The manual's window: its sections, the sections the program asks for, and the search.
#include "HelpWindow.h"
#include "HelpTopics.h"
#include "ManualSearch.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace
{

using help::HelpWindow;

// Returns the text of every tree item not hidden itself, nested ones included, in the iterator's
// order. The iterator needs a non-const tree, hence the const_cast.
QStringList visibleHeadings(const QTreeWidget &contents)
{
    QStringList headings;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(&contents)); *it; ++it) {
        if (!(*it)->isHidden())
            headings << (*it)->text(0);
    }
    return headings;
}

TEST(HelpWindow, EverySectionTheProgramAsksForIsAHeadingOfTheManual)
{
    HelpWindow window;
    const QStringList anchors = window.sectionAnchors();
    // The manual has more than twenty headings, none without an anchor, and no anchor appears
    // twice.
    ASSERT_GT(anchors.size(), 20);
    EXPECT_FALSE(anchors.contains(QString()));
    EXPECT_EQ(anchors.size(), QSet<QString>(anchors.begin(), anchors.end()).size());
    // Every anchor the program can ask for must be a heading of the manual.
    for (const QString &anchor : help::namedAnchors())
        EXPECT_TRUE(anchors.contains(anchor)) << anchor.toStdString();
    EXPECT_EQ(help::anchorForContext(12), "worksheet-chooser");
    EXPECT_EQ(help::anchorForContext(14), "options");
}

TEST(HelpWindow, ShowsTheSectionAskedForBesideTheProgramOrModallyOverAModalDialog)
{
    HelpWindow window;
    window.showContext(14);
    EXPECT_TRUE(window.isVisible());
    // With no modal dialog open, the window opens non-modal.
    EXPECT_FALSE(window.isModal());
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(window.currentSection(), "options");
    EXPECT_EQ(window.contents()->currentItem()->text(0), "Επιλογές");

    QDialog dialog;
    // A zero-delay timer runs once dialog.exec() has started its event loop. The dialog is then
    // the active modal widget when the manual is asked for.
    QTimer::singleShot(0, &dialog, [&] {
        window.showContext(12);
        EXPECT_TRUE(window.isModal());
        EXPECT_TRUE(window.isVisible());
        // F1 in the manual, over the dialog still open, keeps it modal.
        window.showSection("help");
        EXPECT_TRUE(window.isModal());
        window.showContext(12);
        // Closing the manual and rejecting the dialog ends exec(), so the test continues.
        window.close();
        dialog.reject();
    });
    dialog.exec();
    // The last section asked for while the dialog was open is still the current one after it
    // closes.
    EXPECT_EQ(window.currentSection(), "worksheet-chooser");

    window.showContents();
    // Asked for again with no modal dialog, present() turns the window back to non-modal.
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.currentSection(), help::StartAnchor);
    // Escape pressed in the search box reaches the window's Cancel shortcut, which closes it.
    QTest::keyClick(window.searchBox(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(HelpWindow, SearchIgnoresCaseAndAccentsAndKeepsOnlyTheSectionsThatHoldTheWord)
{
    HelpWindow window;
    window.show();
    const int allHeadings = static_cast<int>(visibleHeadings(*window.contents()).size());

    // insert() fires textChanged, so the search runs on capitals without accents. It still has to
    // find the manual's lower-case, accented spelling.
    window.searchBox()->insert("ΚΑΤΟΠΤΡΙΣΜΟ");
    const QList<int> matches = window.matches();
    ASSERT_GE(matches.size(), 2);
    EXPECT_EQ(window.searchResult()->text(),
              QStringLiteral("Βρέθηκε %1 φορές.").arg(matches.size()));
    const QStringList headings = visibleHeadings(*window.contents());
    // Headings whose sections lack the word are hidden, so fewer remain visible.
    EXPECT_LT(headings.size(), allHeadings);
    EXPECT_TRUE(headings.contains("Τι υπολογίζει η ανάλυση"));
    EXPECT_FALSE(headings.contains("Συντομεύσεις πληκτρολογίου"));

    // Enter goes from one place to the next, each the word as the manual writes it.
    for (int step = 0; step < 2; ++step) {
        // The first match is already selected by the search. With exactly two matches, the second
        // press wraps back to the first one.
        QTest::keyClick(window.searchBox(), Qt::Key_Return);
        const QString found = window.browser()->textCursor().selectedText();
        // Compares folded forms, because the selected text keeps the manual's own case and
        // accents.
        EXPECT_EQ(help::foldedForSearch(found), help::foldedForSearch(u"κατοπτρισμο"));
    }

    // Clearing the box searches for empty text: every heading shows again and all marks are
    // removed.
    window.searchBox()->clear();
    EXPECT_EQ(visibleHeadings(*window.contents()).size(), allHeadings);
    EXPECT_TRUE(window.browser()->extraSelections().isEmpty());
    window.searchBox()->insert("ξξξξ");
    EXPECT_EQ(window.searchResult()->text(), "Δεν βρέθηκε.");
}

} // namespace
