// Αρχείο → Πρόσφατα αρχεία: the sheet files last opened or saved, one item each. A file that is
// gone when chosen leaves the list with a message; any other opens as Open would open it.
#pragma once

#include <QObject>
#include <QString>

class QMenu;
class SheetFileCommands;
class TMainForm;

class RecentFilesMenu : public QObject
{
    Q_OBJECT

  public:
    static QString missingMessage(const QString &path);

    // Fills the window's submenu and keeps it in step with every file the commands open or save.
    RecentFilesMenu(TMainForm &window, SheetFileCommands &files);

    void openRecent(const QString &path);

  private:
    void remember(const QString &path);
    void rebuild();

    TMainForm &window_;
    SheetFileCommands &files_;
    QMenu &menu_;
};
