/*
 * Keeps the recent files submenu in step with the stored list. Each sheetFileUsed signal adds that
 * path and rebuilds the menu. Choosing an item reopens the file once the window agrees to drop
 * unsaved changes. A path that no longer names a file is removed from the list and the menu before
 * the error is shown.
 */
#include "RecentFilesMenu.h"

#include "RecentFiles.h"
#include "SheetFileCommands.h"
#include "common/Prompter.h"
#include "window/TMainForm.h"

#include <QFileInfo>
#include <QMenu>

QString RecentFilesMenu::missingMessage(const QString &path)
{
    return QStringLiteral("Το αρχείο ") + path +
           QStringLiteral(" δεν βρέθηκε και αφαιρέθηκε από τα πρόσφατα αρχεία.");
}

RecentFilesMenu::RecentFilesMenu(TMainForm &window, SheetFileCommands &files)
    : window_(window), files_(files), menu_(*window.menuHooks().recentFiles)
{
    connect(&files, &SheetFileCommands::sheetFileUsed, this, &RecentFilesMenu::remember);
    rebuild();
}

void RecentFilesMenu::remember(const QString &path)
{
    recentfiles::add(path);
    rebuild();
}

// The items go later: rebuilding may happen while one of them is being triggered.
void RecentFilesMenu::rebuild()
{
    for (QAction *item : menu_.actions()) {
        menu_.removeAction(item);
        item->deleteLater();
    }
    const QStringList paths = recentfiles::paths();
    for (int index = 0; index < paths.size(); ++index) {
        const QString &path = paths[index];
        // A number to choose it by from the keyboard; an & in a path is shown, not a mnemonic.
        QString caption = path;
        caption.replace(u'&', QStringLiteral("&&"));
        // The third path "C:/a&b.vtl" becomes "&3 C:/a&&b.vtl": key 3 chooses it, and the
        // ampersand shows literally.
        QAction *item = menu_.addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(caption));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    // An empty list leaves the submenu disabled rather than open and empty.
    menu_.setEnabled(!paths.isEmpty());
}

void RecentFilesMenu::openRecent(const QString &path)
{
    // isFile is also false for a folder, so a path that now names a folder is dropped as missing.
    if (!QFileInfo(path).isFile()) {
        recentfiles::remove(path);
        // Rebuilt before the error dialog, so the dropped path is already gone from the menu while
        // the message shows.
        rebuild();
        window_.prompter().error(&window_, missingMessage(path));
        return;
    }
    if (window_.canDiscardChanges())
        files_.openFile(path);
}
