/*
 * Drives the real file dialog behind DialogFileChooser with zero-delay timers queued before each
 * blocking choose call, so they fire once the modal dialog is up. One test picks a filter entry
 * from the keyboard and checks the entry number and suffixed path that come back; the other closes
 * the dialog and expects no choice.
 */
#include "DialogFileChooser.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{

// Answers the file dialog once it is up: picks a filter entry as a user would, from the keyboard,
// and accepts the preset name.
void acceptWithEntry(int entry)
{
    QTimer::singleShot(0, [entry] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *entries = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        // Entries count from 1, so entry 1 presses no key and entry 2 presses Down once.
        for (int step = 1; step < entry; ++step)
            QTest::keyClick(entries, Qt::Key_Down);
        static_cast<QDialog *>(dialog)->accept();
    });
}

TEST(DialogFileChooser, AddsTheSuffixOfTheEntryChosen)
{
    QTemporaryDir folder;
    DialogFileChooser chooser;
    const FileChooser::Request request{
        FileChooser::Purpose::Save,
        FileFilter(
            QStringLiteral("Αρχείο Excel XP/2003/2007 (*.xlsx)|*.xlsx|Κείμενο (*.txt)|*.txt")),
        1, QStringLiteral("mydata"), folder.path()};
    // Entry 2 goes first, so the text suffix is added even though the request presets entry 1.
    for (int entry : {2, 1}) {
        acceptWithEntry(entry);
        const auto choice = chooser.choose(nullptr, request);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->entry, entry);
        EXPECT_EQ(choice->path, folder.filePath(entry == 1 ? "mydata.xlsx" : "mydata.txt"));
    }
}

TEST(DialogFileChooser, CancelChoosesNothing)
{
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    DialogFileChooser chooser;
    EXPECT_FALSE(
        chooser.choose(nullptr, {FileChooser::Purpose::Open,
                                 FileFilter(QStringLiteral("Aρχείο Vistrel (*.vtl)|*.vtl")), 1,
                                 QString(), QString()}));
}

} // namespace
