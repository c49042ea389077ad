// Αρχείο → Παραδείγματα through the real window and its file commands.
#include "CommandWindow.h"
#include "files/ExampleSheetsMenu.h"

#include <QAction>
#include <QMenu>

namespace
{

using Answer = Prompter::Answer;

class ExampleSheetsTest : public CommandWindow
{
  protected:
    // The window's examples menu, which must hold one action for each entry of
    // ExampleSheetsMenu::examples(), in the same order.
    QList<QAction *> items() const { return window.menuHooks().examples->actions(); }

    ExampleSheetsMenu examples{window, files};
};

TEST_F(ExampleSheetsTest, EachOpensAsAnUntitledCopyThatAsksForANameWhenSaved)
{
    ASSERT_EQ(items().size(), ExampleSheetsMenu::examples().size());
    for (int index = 0; index < items().size(); ++index) {
        SCOPED_TRACE(ExampleSheetsMenu::examples()[index].path.toStdString());
        EXPECT_EQ(items()[index]->text(), ExampleSheetsMenu::examples()[index].title);
        openModifiedSheet();
        const State before = state();
        // Cancel to the question about the modified sheet must leave grid, file name, caption and
        // modified flag exactly as they were.
        prompter.answerQuestions({Answer::Cancel});
        items()[index]->trigger();
        EXPECT_EQ(state(), before);

        // No discards the modified sheet; the example then opens with no file name, an untitled
        // caption and a clear modified flag, so the example file itself is never the save target.
        prompter.answerQuestions({Answer::No});
        items()[index]->trigger();
        EXPECT_TRUE(prompter.texts(ScriptedPrompter::Kind::Error).isEmpty());
        EXPECT_GT(sheet().objectCount(), 8);
        EXPECT_EQ(sheet().columnName(sheet().columnCount()), "C");
        EXPECT_EQ(window.currentFileName(), QString());
        EXPECT_EQ(window.windowTitle(), "Δίχως Όνομα - Vistrel v1.0");
        EXPECT_FALSE(sheet().isModified());
        EXPECT_TRUE(window.actions().AFC->isEnabled());

        // One edit and then Save must ask the chooser for a name with the Save purpose; the chosen
        // copy.vtl becomes the current file.
        window.sheetModel().paste(1, 1, "7");
        chooser.answer({chosen(path("copy.vtl"))});
        window.actions().FileSave1->trigger();
        EXPECT_EQ(chooser.requests().back().purpose, FileChooser::Purpose::Save);
        EXPECT_EQ(window.currentFileName(), path("copy.vtl"));
    }
}

} // namespace
