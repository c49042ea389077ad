// The main window's menu bar, tool bars and the grid's context menu.
#pragma once

struct MainActions;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;

// The menu items that other parts of the program fill or answer.
struct MenuHooks {
    // Under Αρχείο: the sheet files last opened or saved, and the example sheets.
    QMenu *recentFiles = nullptr;
    QMenu *examples = nullptr;
    // Βοήθεια → Περιεχόμενα: the user manual.
    QAction *contents = nullptr;
};

MenuHooks buildMainMenu(QMainWindow &window, const MainActions &actions);
void buildToolBars(QMainWindow &window, const MainActions &actions);
// The grid's context menu (`PopupMenu1`).
QMenu *buildPopupMenu(QWidget *owner, const MainActions &actions);
