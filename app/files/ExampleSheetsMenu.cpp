/*
 * Lists the example sheets bundled in the resources and adds one item per example to the window's
 * examples submenu. Choosing an item first asks the window whether unsaved changes may be dropped,
 * and only then opens the example as an untitled copy.
 */
#include "ExampleSheetsMenu.h"

#include "SheetFileCommands.h"
#include "window/TMainForm.h"

#include <QMenu>

const QList<ExampleSheetsMenu::Example> &ExampleSheetsMenu::examples()
{
    // Built on the first call and shared by every later caller.
    static const QList<Example> list = {
        {QStringLiteral(":/examples/sensory-panel.vtl"),
         QStringLiteral("Γευσιγνωσία: τέσσερις κριτές, οκτώ κρασιά")},
        {QStringLiteral(":/examples/market-indices.vtl"),
         QStringLiteral("Χρηματιστήρια: τρεις αγορές, δεκατέσσερα έτη")},
        {QStringLiteral(":/examples/known-rotation.vtl"),
         QStringLiteral("Γνωστή περιστροφή: ένα σχήμα στραμμένο τρεις φορές")},
    };
    return list;
}

ExampleSheetsMenu::ExampleSheetsMenu(TMainForm &window, SheetFileCommands &files)
    : window_(window), files_(files)
{
    QMenu &menu = *window.menuHooks().examples;
    for (const Example &example : examples()) {
        // The path is captured by value, so each item opens its own example.
        connect(menu.addAction(example.title), &QAction::triggered, this,
                [this, path = example.path] { openExample(path); });
    }
}

void ExampleSheetsMenu::openExample(const QString &path)
{
    if (window_.canDiscardChanges())
        files_.openUntitledCopy(path);
}
