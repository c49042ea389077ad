// Qt's own dialogs speak Greek once the program's translation is installed. Only these tests
// install it, so every other test sees Qt's texts as they are.
#include "QtTranslation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Installs the translation for each test and holds it in a unique_ptr. Deleting the translator at
// the end of a test also removes it from the application, which keeps the Greek texts out of other
// tests.
class GreekQtTexts : public testing::Test
{
  protected:
    // The translator is null when loading fails, so each test asserts it before checking any text.
    GreekQtTexts() : translator_(installGreekQtTexts(*QCoreApplication::instance())) {}

    std::unique_ptr<QTranslator> translator_;
};

// What a user reads on a dialog: labels, buttons with their tool tips, column headers.
QStringList visibleTexts(const QWidget &dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    // Column captions come from the header's model rather than from any widget, so they are read
    // section by section.
    for (const QHeaderView *header : dialog.findChildren<QHeaderView *>()) {
        for (int section = 0; section < header->count(); ++section)
            texts << header->model()->headerData(section, header->orientation()).toString();
    }
    // The kind of each entry of the file list, as its Type column shows it.
    for (const QTreeView *list : dialog.findChildren<QTreeView *>()) {
        // Only the first level under the view's root is read. That level is the folder the dialog
        // shows, which the test fills with one file and one subfolder.
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            texts << list->model()->index(row, 2, root).data().toString();
    }
    return texts;
}

// Removes every ampersand, so "&Open" compares equal to "Open". The English lists are written
// without ampersands for this reason.
QStringList withoutMnemonics(QStringList texts)
{
    for (QString &text : texts)
        text.remove(u'&');
    return texts;
}

// None of these may appear on an open or save dialog once the translation is in place.
const QStringList EnglishFileDialogTexts = {
    "Look in:",
    "File name:",
    "Files of type:",
    "Cancel",
    "Open",
    "Save",
    "Save As",
    "Detail View",
    "List View",
    "Back",
    "Forward",
    "Name",
    "Size",
    "Type",
    "Date Modified",
    "Parent Directory",
    "Create New Folder",
    "Directory:",
    "Go back",
    "Go forward",
    "Go to the parent directory",
};

void expectNoEnglish(const QStringList &shown, const QStringList &english)
{
    for (const QString &text : withoutMnemonics(shown))
        EXPECT_FALSE(english.contains(text)) << text.toStdString();
}

TEST_F(GreekQtTexts, TheFileDialogsAndTheirOverwriteQuestionAreGreek)
{
    ASSERT_NE(translator_, nullptr);
    QTemporaryDir folder;
    // An existing file is needed to raise the overwrite question. The subfolder gives the Type
    // column a folder entry to check.
    QFile existing(folder.filePath(QStringLiteral("kept.vtl")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("tables")));

    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        QFileDialog dialog(nullptr, QString(), folder.path());
        // The non-native dialog is built from Qt's own widgets, so `findChildren` can reach its
        // labels, buttons and views.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Only the detail view has a header and a Type column to read.
        dialog.setViewMode(QFileDialog::Detail);
        auto *list = dialog.findChild<QTreeView *>();
        // The file system model fills in the background, so the test waits until the folder's rows
        // exist before it reads them.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) > 0; }));
        const QStringList shown = visibleTexts(dialog);
        expectNoEnglish(shown, EnglishFileDialogTexts);
        EXPECT_TRUE(withoutMnemonics(shown).contains("Αναζήτηση σε:"));
        EXPECT_TRUE(withoutMnemonics(shown).contains("Όνομα αρχείου:"));
        EXPECT_TRUE(shown.contains("Φάκελος"));
    }

    // Saving over a file asks first, in Greek, with Greek buttons; No keeps the dialog open.
    QFileDialog dialog(nullptr, QString(), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList question;
    // Two nested zero timers are used. The outer one runs once `exec` has entered its loop; it
    // types the existing name and accepts, which opens the overwrite box in a loop of its own. The
    // inner one fires inside that loop, records the box's texts and answers No, and a last queued
    // reject ends the dialog.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText("kept.vtl");
        QTimer::singleShot(0, &dialog, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            question << box->text();
            for (const QAbstractButton *button : box->buttons())
                question << button->text();
            box->button(QMessageBox::No)->click();
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        });
        // Because the call is virtual, it still runs the file dialog's own accept, and that is
        // what raises the overwrite question.
        static_cast<QDialog &>(dialog).accept();
    });
    // Rejected is expected because No left the dialog open, and only the queued reject closed it.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    ASSERT_FALSE(question.isEmpty());
    EXPECT_TRUE(question.front().contains("υπάρχει ήδη")) << question.front().toStdString();
    EXPECT_TRUE(withoutMnemonics(question).contains("Ναι"));
    EXPECT_TRUE(withoutMnemonics(question).contains("Όχι"));
}

TEST_F(GreekQtTexts, ContextMenusProgressAndPrintTextsAreGreek)
{
    ASSERT_NE(translator_, nullptr);
    QLineEdit edit;
    // The caller owns the menu `createStandardContextMenu` returns, so the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction *action : menu->actions())
        items << action->text().section(u'\t', 0, 0);
    expectNoEnglish(items, {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"});
    EXPECT_TRUE(withoutMnemonics(items).contains("Επικόλληση"));

    QProgressDialog progress;
    expectNoEnglish(visibleTexts(progress), {"Cancel"});

    // Texts of dialogs that cannot be opened offscreen without a printer, by their context.
    const struct {
        const char *context;
        const char *english;
    } seen[] = {
        {"QAbstractSpinBox", "&Step up"},
        {"QAbstractSpinBox", "Step &down"},
        {"QPrintDialog", "Print"},
        {"QPrintDialog", "Print to File (PDF)"},
        {"QPrintWidget", "P&roperties"},
        {"QPrintSettingsOutput", "Copies:"},
        {"QPrintSettingsOutput", "Print range"},
        {"QPageSetupWidget", "Page size:"},
        {"QPageSetupWidget", "Orientation"},
        {"QPageSize", "Custom"},
        {"QPlatformTheme", "Cancel"},
        {"QPlatformTheme", "&Yes"},
        {"QWidgetTextControl", "&Copy"},
        {"QScrollBar", "Scroll here"},
    };
    for (const auto &text : seen) {
        EXPECT_NE(QCoreApplication::translate(text.context, text.english),
                  QString::fromLatin1(text.english))
            << text.context << " " << text.english;
    }
}

} // namespace
