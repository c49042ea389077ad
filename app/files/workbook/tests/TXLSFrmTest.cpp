// The worksheet chooser, driven through its real modal loop.
#include "TXLSFrm.h"
#include "ScriptedPrompter.h"
#include "WorkbookCommands.h"
#include "common/TitleWidth.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

// Three names in two scripts, so that typing "S" could reach a later entry.
const QStringList Names{"Πρώτο", "Second", "Τρίτο"};

// Runs the steps once the dialog's modal loop is running.
void whileShown(const std::function<void()> &steps)
{
    // A zero-delay timer runs only once an event loop spins, which here is the dialog's own modal
    // loop inside choose.
    QTimer::singleShot(0, steps);
}

TEST(TXLSFrm, ListsTheNamesFirstSelectedAndReturnsTheOneChosen)
{
    TXLSFrm dialog;
    QStringList listed;
    int selected = -1;
    bool typedKeyIgnored = false;
    // Every check is made while the dialog is shown, and the steps end the loop themselves.
    whileShown([&] {
        QComboBox *list = dialog.sheetList();
        for (int i = 0; i < list->count(); ++i)
            listed << list->itemText(i);
        selected = list->currentIndex();
        QTest::keyClick(list, Qt::Key_S); // would jump to "Second" if typing selected
        typedKeyIgnored = list->currentIndex() == 0;
        // Moves from index 0 to index 1, which choose is then expected to return.
        QTest::keyClick(list, Qt::Key_Down);
        dialog.okButton()->click();
    });
    EXPECT_EQ(dialog.choose(Names), 1);
    EXPECT_EQ(listed, Names);
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(typedKeyIgnored);
    // After choose returns, the list has been emptied.
    EXPECT_EQ(dialog.sheetList()->count(), 0);
    EXPECT_EQ(dialog.windowTitle(), "Εισαγωγή από Αρχείο Excel");
    EXPECT_GE(dialog.width(), 313);
    EXPECT_GE(dialog.height(), 66);
    EXPECT_EQ(dialog.okButton()->text(), "ΟΚ");
}

// Neither the title nor a long worksheet name is cut.
TEST(TXLSFrm, IsWideEnoughForItsTitleAndTheLongestName)
{
    TXLSFrm dialog;
    const QString longName = QStringLiteral("Μετρήσεις θερμοκρασίας ανά σταθμό και μήνα 1990-2020");
    bool wholeName = false, wholeLabel = false;
    whileShown([&] {
        // A width below the size hint would cut the text.
        wholeName = dialog.sheetList()->width() >= dialog.sheetList()->sizeHint().width();
        const QLabel *label = dialog.findChild<QLabel *>();
        wholeLabel = label->width() >= label->sizeHint().width();
        // Ends the modal loop; without it choose would never return.
        dialog.reject();
    });
    dialog.choose({QStringLiteral("Φύλλο1"), longName});
    EXPECT_TRUE(wholeName);
    EXPECT_TRUE(wholeLabel);
    EXPECT_GE(dialog.width(), titleWidth(dialog));
    // Makes sure the long name really is wider than the minimum, so the widening is actually
    // exercised.
    EXPECT_GT(QFontMetrics(dialog.font()).horizontalAdvance(longName), 313);
}

TEST(TXLSFrm, ClosingAnyOtherWayCancels)
{
    TXLSFrm dialog;
    // Escape and reject must both make choose return a false value.
    whileShown([&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_FALSE(dialog.choose(Names));
    whileShown([&] { dialog.reject(); });
    EXPECT_FALSE(dialog.choose(Names));
    EXPECT_EQ(dialog.sheetList()->count(), 0);
}

TEST(TXLSFrm, HelpAsksForTheManualAndTheImportUsesTheDialog)
{
    QWidget window;
    ScriptedPrompter prompter;
    TXLSFrm dialog;
    QSignalSpy help(&dialog, &TXLSFrm::helpRequested);
    // The hook imports workbooks through this very dialog, so the steps queued below drive its
    // choice.
    const WorkbookInterchange hook = workbookcommands::interchange(window, prompter, dialog);
    whileShown([&] {
        dialog.helpButton()->click();
        dialog.reject();
    });
    // Help is asked for, then the dialog is cancelled: the import yields nothing and no message is
    // shown.
    EXPECT_FALSE(hook.importWorkbook(QStringLiteral(WORKBOOK_FIXTURES "/three-sheets.xls")));
    EXPECT_EQ(help.count(), 1);
    EXPECT_TRUE(prompter.shown().isEmpty());

    // OK with the first name still selected imports that worksheet.
    whileShown([&] { dialog.okButton()->click(); });
    const std::optional<Sheet> sheet =
        hook.importWorkbook(QStringLiteral(WORKBOOK_FIXTURES "/three-sheets.xls"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->columnName(1), "Ύψος");
}

} // namespace
