/*
 * Lays the shared MainActions out into the menu bar, four tool bars and the grid's context menu.
 * The same QAction appears in several places, so triggering or disabling it anywhere acts on all
 * of them. Where a place needs a different caption, captionedAs makes a separate item that
 * forwards triggers and mirrors the enabled state. buildMainMenu returns the empty submenus and
 * the bare Contents item for other code to fill or connect.
 */
#include "MainMenus.h"

#include "MainActions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace
{

// A menu item that shows its own caption for an action: it runs the action and follows its
// enabled state.
QAction *captionedAs(QAction *action, const QString &caption, QMenu *menu)
{
    // Icon and status tip are copied once; only the enabled state is followed afterwards.
    auto *item = new QAction(action->icon(), caption, menu);
    item->setStatusTip(action->statusTip());
    item->setEnabled(action->isEnabled());
    // The item has no handlers of its own: triggering it calls trigger() on the original, whose
    // connections then run.
    QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
    // QAction::changed fires on any property change, so the lambda rereads isEnabled. With item as
    // the context object, the connection ends when the item is destroyed.
    QObject::connect(action, &QAction::changed, item,
                     [item, action] { item->setEnabled(action->isEnabled()); });
    return item;
}

// Shared by the Edit menu and the context menu; the submenus are children of the given menu.
void addInsertAndDelete(QMenu *menu, const MainActions &actions)
{
    QMenu *insert = menu->addMenu(QStringLiteral("Εισαγωγή..."));
    insert->addActions({actions.InsertVariable, actions.InsertCase});
    QMenu *remove = menu->addMenu(QStringLiteral("Διαγραφή..."));
    remove->addActions({actions.DeleteVariable, actions.DeleteCase});
}

void addToolBar(QMainWindow &window, const char *name, const QString &caption,
                const QList<QAction *> &buttons)
{
    // QMainWindow::saveState and restoreState tell tool bars apart by object name.
    QToolBar *bar = window.addToolBar(caption);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setIconSize(QSize(16, 16));
    bar->addActions(buttons);
}

} // namespace

MenuHooks buildMainMenu(QMainWindow &window, const MainActions &actions)
{
    QMenuBar *bar = window.menuBar();
    MenuHooks hooks;

    QMenu *file = bar->addMenu(QStringLiteral("Αρχείο"));
    file->addActions({actions.FileNew, actions.FileOpen});
    // The submenu starts empty and reaches its filler through the returned hooks.
    hooks.recentFiles = file->addMenu(QStringLiteral("Πρόσφατα αρχεία"));
    hooks.recentFiles->setObjectName(QStringLiteral("RecentFilesMenu"));
    hooks.examples = file->addMenu(QStringLiteral("Παραδείγματα"));
    hooks.examples->setObjectName(QStringLiteral("ExamplesMenu"));
    file->addActions({actions.ImportXLSData, actions.ExportXLSData});
    file->addSeparator();
    file->addActions({actions.FileSaveAs, actions.FileSave1});
    file->addSeparator();
    // The menu shows "Επιλογές..." with three dots, while the action's own caption has two.
    file->addAction(captionedAs(actions.Options, QStringLiteral("Επιλογές..."), file));
    file->addAction(actions.FileExit1);

    QMenu *edit = bar->addMenu(QStringLiteral("Επεξεργασία"));
    edit->addActions({actions.Undo, actions.Redo});
    edit->addSeparator();
    addInsertAndDelete(edit, actions);
    edit->addSeparator();
    edit->addActions({actions.Cut2, actions.Copy, actions.Paste, actions.SelectAll, actions.Del});
    edit->addSeparator();
    edit->addAction(actions.AutoFormat);

    bar->addMenu(QStringLiteral("Ανάλυση"))->addAction(actions.AFC);

    QMenu *help = bar->addMenu(QStringLiteral("Βοήθεια"));
    help->addAction(actions.About);
    // A new action owned by the help menu, with no handler here; only the hooks expose it.
    hooks.contents = help->addAction(QStringLiteral("Περιεχόμενα"));
    return hooks;
}

void buildToolBars(QMainWindow &window, const MainActions &actions)
{
    addToolBar(window, "ToolBar1", QStringLiteral("Αρχείο"),
               {actions.FileNew, actions.FileOpen, actions.FileSave1});
    addToolBar(window, "ToolBar2", QStringLiteral("Επεξεργασία"),
               {actions.Cut2, actions.Copy, actions.Paste, actions.Undo, actions.Redo});
    addToolBar(window, "ToolBar3", QStringLiteral("Βοήθεια"), {actions.AFC});
    addToolBar(window, "ToolBar4", QStringLiteral("Βοήθεια"), {actions.About});
}

QMenu *buildPopupMenu(QWidget *owner, const MainActions &actions)
{
    // Parented to the owner; TMainForm pops it up when the grid input asks for a context menu.
    auto *menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    menu->addActions({actions.Undo, actions.Redo});
    menu->addSeparator();
    menu->addActions({actions.Cut2, actions.Copy, actions.Paste});
    menu->addSeparator();
    addInsertAndDelete(menu, actions);
    menu->addAction(actions.Del);
    menu->addSeparator();
    // The context menu shows its own caption for AutoFormat through a forwarding item.
    menu->addAction(captionedAs(actions.AutoFormat, QStringLiteral("Αυτόματη Προσαρμογή"), menu));
    return menu;
}
