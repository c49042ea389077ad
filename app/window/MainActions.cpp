/*
 * Builds each main-window action once and adds it to the owner widget. Each action gets an object
 * name, a caption, a shortcut, a split hint, and an icon from the desktop theme with a style icon
 * as fallback. The constructor's initializer list fills every MainActions member through make.
 * Redo then gets a second shortcut, and Undo, Redo and the analysis start disabled until the
 * window or the sheet's history enables them. Menus, tool bars and the context menu reuse these
 * same QAction pointers, so enabling one affects it everywhere.
 */
#include "MainActions.h"

#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace
{

// A theme icon name plus an optional QStyle::StandardPixmap kept as an int; a brace list such as
// {"edit-undo"} leaves fallback at -1.
struct Look {
    const char *themeIcon;
    // Shown when the desktop's icon theme has no such icon; none leaves the caption on the button.
    int fallback = -1;
};

QIcon iconFor(const Look &look)
{
    // A negative fallback yields a null QIcon, so a theme without the name leaves the action
    // without an icon.
    const QIcon fallback = look.fallback < 0
                               ? QIcon()
                               : QApplication::style()->standardIcon(
                                     static_cast<QStyle::StandardPixmap>(look.fallback));
    // QIcon::fromTheme returns the fallback when the current theme has no icon of that name.
    return QIcon::fromTheme(QString::fromLatin1(look.themeIcon), fallback);
}

// A hint "short|long" gives the tool tip before the bar and the status tip after it.
QAction *make(QWidget *owner, const char *name, const QString &caption, const QString &hint,
              const QKeySequence &shortcut, const Look &look)
{
    // The owner is the parent, so the action is destroyed with the owner.
    auto *action = new QAction(iconFor(look), caption, owner);
    // The object name repeats the member name, so findChild can find the action by that name.
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    // An empty hint, as for Options, keeps QAction's default tips.
    if (!hint.isEmpty()) {
        // For "Δημιουργία|Δημιουργία νέου αρχείου" the tool tip becomes "Δημιουργία". With no bar,
        // section(0,0) returns the whole hint.
        action->setToolTip(hint.section(u'|', 0, 0));
        // Field 1 onward becomes the status tip, so any later bars stay in it. A hint without a
        // bar, such as "Εισαγωγή δεδομένων από αρχείο", gives both tips the same text.
        action->setStatusTip(hint.contains(u'|') ? hint.section(u'|', 1) : hint);
    }
    // Added to the owner, the action's shortcut works within the owner's window even before it
    // sits in a menu or tool bar.
    owner->addAction(action);
    return action;
}

} // namespace

// Members are initialized in their declaration order in MainActions.h. An empty {} shortcut means
// none, and an empty {} hint leaves the tips alone.
MainActions::MainActions(QWidget *owner)
    : FileNew(make(owner, "FileNew", QStringLiteral("Δημιουργία"),
                   QStringLiteral("Δημιουργία|Δημιουργία νέου αρχείου"),
                   QKeySequence(Qt::CTRL | Qt::Key_N), {"document-new", QStyle::SP_FileIcon})),
      FileOpen(make(owner, "FileOpen", QStringLiteral("&Άνοιγμα..."),
                    QStringLiteral("Άνοιγμα|Ανοίγει το επιλεγμένο αρχείο"),
                    QKeySequence(Qt::CTRL | Qt::Key_O),
                    {"document-open", QStyle::SP_DialogOpenButton})),
      ImportXLSData(make(owner, "ImportXLSData", QStringLiteral("Εισαγωγή δεδομένων από..."),
                         QStringLiteral("Εισαγωγή δεδομένων από αρχείο"), {},
                         {"document-import", QStyle::SP_ArrowDown})),
      ExportXLSData(make(owner, "ExportXLSData", QStringLiteral("Εξαγωγή δεδομένων προς..."),
                         QStringLiteral("Εξαγωγή δεδομένων προς αρχείο"), {},
                         {"document-export", QStyle::SP_ArrowUp})),
      FileSaveAs(make(owner, "FileSaveAs", QStringLiteral("Αποθήκευση ως..."),
                      QStringLiteral("αποθήκευση ως"), {},
                      {"document-save-as", QStyle::SP_DialogSaveButton})),
      FileSave1(make(owner, "FileSave1", QStringLiteral("Αποθήκευση"),
                     QStringLiteral("Αποθήκευση|Αποθηκεύει το ενεργό αρχείο"),
                     QKeySequence(Qt::CTRL | Qt::Key_S),
                     {"document-save", QStyle::SP_DialogSaveButton})),
      Options(make(owner, "Options", QStringLiteral("Επιλογές.."), {}, {},
                   {"preferences-system", QStyle::SP_FileDialogDetailedView})),
      FileExit1(make(owner, "FileExit1", QStringLiteral("Έξοδος"),
                     QStringLiteral("Έξοδος|Έξοδος από το πρόγραμμα"),
                     QKeySequence(Qt::CTRL | Qt::Key_Q),
                     {"application-exit", QStyle::SP_DialogCloseButton})),
      Undo(make(owner, "Undo", QStringLiteral("Αναίρεση"), {}, QKeySequence(Qt::CTRL | Qt::Key_Z),
                {"edit-undo"})),
      Redo(make(owner, "Redo", QStringLiteral("Επανάληψη"), {},
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), {"edit-redo"})),
      InsertVariable(make(owner, "InsertVariable", QStringLiteral("Στήλη"), {}, {},
                          {"edit-table-insert-column-right"})),
      InsertCase(make(owner, "InsertCase", QStringLiteral("Γραμμή"), {}, {},
                      {"edit-table-insert-row-above"})),
      DeleteVariable(make(owner, "DeleteVariable", QStringLiteral("Στήλη"), {}, {},
                          {"edit-table-delete-column"})),
      DeleteCase(
          make(owner, "DeleteCase", QStringLiteral("Γραμμή"), {}, {}, {"edit-table-delete-row"})),
      Cut2(make(owner, "Cut2", QStringLiteral("Αποκοπή"), {}, QKeySequence(Qt::CTRL | Qt::Key_X),
                {"edit-cut"})),
      Copy(make(owner, "Copy", QStringLiteral("Αντιγραφή"), {}, QKeySequence(Qt::CTRL | Qt::Key_C),
                {"edit-copy"})),
      Paste(make(owner, "Paste", QStringLiteral("Επικόλληση"), {},
                 QKeySequence(Qt::CTRL | Qt::Key_V), {"edit-paste"})),
      SelectAll(make(owner, "SelectAll", QStringLiteral("Επιλογή όλων"), {},
                     QKeySequence(Qt::CTRL | Qt::Key_A), {"edit-select-all"})),
      Del(make(owner, "Del", QStringLiteral("Απαλοιφή Περιεχομένων"), {},
               QKeySequence(Qt::Key_Delete), {"edit-clear", QStyle::SP_LineEditClearButton})),
      AutoFormat(make(owner, "AutoFormat", QStringLiteral("Αυτόματη μορφοποίηση"), {}, {},
                      {"format-justify-fill"})),
      AFC(make(owner, "AFC", QStringLiteral("Προκρούστια Προβολή"),
               QStringLiteral("Προκρούστια Προβολή"), {}, {"applications-science"})),
      About(make(owner, "About", QStringLiteral("Πληροφορίες"),
                 QStringLiteral("Πληροφορίες|Πληροφορίες"), {},
                 {"help-about", QStyle::SP_MessageBoxInformation}))
{
    // setShortcuts replaces the list. The first entry stays the primary shortcut shown in menus,
    // and Ctrl+Y becomes an alternative.
    Redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Enabled while the sheet's history has an edit to take back or to make again.
    Undo->setEnabled(false);
    Redo->setEnabled(false);
    // The analysis needs a sheet: it is enabled once one is made or opened.
    AFC->setEnabled(false);
}
