/*
 * Assembles the main window from the actions, menus, SheetModel, SheetView, SheetCommands and
 * SheetInput, and keeps the status line in step with the grid's cursor and the model's shape.
 * Start-up takes three steps: the constructor registers the file type and shows the splash, the
 * first show sets the untitled caption, and the first activation queues FormActivate. FormActivate
 * opens the command-line file or asks for a new sheet. Leaving goes through canDiscardChanges,
 * which can call the plugged-in save step.
 */
#include "TMainForm.h"

#include "FileTypeRegistration.h"
#include "StatusLine.h"
#include "TAboutBox.h"
#include "TpreMainFrm.h"
#include "common/BusyCursor.h"
#include "common/Prompter.h"
#include "sheet/SheetCommands.h"
#include "sheet/SheetInput.h"
#include "sheet/SheetModel.h"
#include "sheet/SheetView.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>

const QString TMainForm::ProgramTitle = QStringLiteral("Vistrel v1.0");
const QString TMainForm::UntitledName = QStringLiteral("Δίχως Όνομα");

namespace
{

// The path that registerFor could not write is appended to this text.
const QString RegistrationFailed =
    QStringLiteral("Η καταχώριση του τύπου αρχείων .vtl απέτυχε. Δεν ήταν δυνατή η εγγραφή του ");

} // namespace

// Members start in header order: commands_ needs *Grid and *model_, and input_ needs *commands_,
// so those declarations must stay after the ones they use.
TMainForm::TMainForm(Prompter &prompter, QWidget *parent)
    : QMainWindow(parent), prompter_(prompter), actions_(this), model_(new SheetModel(this)),
      Grid(new SheetView(this)),
      commands_(std::make_unique<SheetCommands>(*Grid, *model_, prompter)),
      input_(new SheetInput(*Grid, *commands_, this)), PopupMenu1(buildPopupMenu(this, actions_)),
      statusLine_(new QLabel)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ProgramTitle);
    resize(804, 559);
    // Centering: for an available area of 1920x1040 at the origin, center (959,519) minus rect
    // center (401,279) moves the window to (558,240).
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    menuHooks_ = buildMainMenu(*this, actions_);
    buildToolBars(*this, actions_);
    Grid->setSheetModel(model_);
    setCentralWidget(Grid);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setFixedHeight(25);
    // Stretch 1 gives the label the whole width of the bar.
    statusBar()->addWidget(statusLine_, 1);

    connectEditingActions();
    connectHistoryActions();
    connect(actions_.FileExit1, &QAction::triggered, this, &TMainForm::FileExit1Execute);
    connect(actions_.About, &QAction::triggered, this, &TMainForm::AboutExecute);
    connect(input_, &SheetInput::contextMenuRequested, PopupMenu1,
            [this](const QPoint &at) { PopupMenu1->popup(at); });

    connect(Grid, &SheetView::cursorMoved, this, &TMainForm::updateStatusLine);
    connect(Grid, &SheetView::focusEntered, this, &TMainForm::updateStatusLine);
    // All four signals share one signature, so one loop connects them all to the status update.
    for (auto resized : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                         &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(model_, resized, this, &TMainForm::updateStatusLine);
    // A reset changes the counts without sending row or column signals.
    connect(model_, &QAbstractItemModel::modelReset, this, &TMainForm::updateStatusLine);

    // FormCreate runs last, so the splash and any registration error come after the window is
    // fully built.
    commands_->autoFormat();
    updateStatusLine();
    FormCreate();
}

TMainForm::~TMainForm()
{
    // The splash has no parent. If its timer already deleted it, the QPointer reads null and this
    // delete does nothing.
    delete splash_.data();
}

void TMainForm::connectEditingActions()
{
    // Each action is paired with a no-argument SheetCommands member.
    const std::pair<QAction *, void (SheetCommands::*)()> commands[] = {
        {actions_.InsertVariable, &SheetCommands::insertColumn},
        {actions_.InsertCase, &SheetCommands::insertObject},
        {actions_.DeleteVariable, &SheetCommands::deleteColumn},
        {actions_.DeleteCase, &SheetCommands::deleteObject},
        {actions_.Cut2, &SheetCommands::cut},
        {actions_.Copy, &SheetCommands::copy},
        {actions_.Paste, &SheetCommands::paste},
        {actions_.SelectAll, &SheetCommands::selectAll},
        {actions_.Del, &SheetCommands::clear},
        {actions_.AutoFormat, &SheetCommands::autoFormat},
    };
    for (const auto &[action, command] : commands) {
        // The init-capture copies the member pointer, because structured bindings cannot be
        // captured directly before C++20.
        connect(action, &QAction::triggered, this,
                [this, command = command] { (commands_.get()->*command)(); });
    }
}

// Undo and redo follow the sheet's history; the in-place editor keeps Ctrl+Z for its own text.
void TMainForm::connectHistoryActions()
{
    SheetHistory &history = model_->history();
    connect(actions_.Undo, &QAction::triggered, &history, &SheetHistory::undo);
    connect(actions_.Redo, &QAction::triggered, &history, &SheetHistory::redo);
    // Both actions start disabled in MainActions; from then on these signals set them.
    connect(&history, &SheetHistory::canUndoChanged, actions_.Undo, &QAction::setEnabled);
    connect(&history, &SheetHistory::canRedoChanged, actions_.Redo, &QAction::setEnabled);
}

// Registers the file type and shows the splash; a registration that fails is reported, and the
// program goes on without the splash.
void TMainForm::FormCreate()
{
    // Runs at every start with the running executable's path; an empty result means both files
    // were written.
    const QString unwritten =
        FileTypeRegistration().registerFor(QCoreApplication::applicationFilePath());
    // Whatever the constructor's autoFormat did, the start sheet counts as untitled and
    // unmodified.
    currentFileName_.clear();
    model_->setModified(false);
    if (!unwritten.isEmpty()) {
        prompter_.error(this, RegistrationFailed + unwritten);
        return;
    }
    // Without a parent the splash is its own top-level window; splash_ turns null once it deletes
    // itself.
    splash_ = new TAboutBox;
    // Replaces the 449x239 fixed size set by the TAboutBox constructor.
    splash_->setFixedSize(454, 269);
    splash_->MakeSplash();
}

TAboutBox *TMainForm::splash() const
{
    return splash_;
}

void TMainForm::attachDialogs(TAboutBox &aboutBox, TpreMainFrm &newSheetDialog)
{
    aboutBox_ = &aboutBox;
    newSheetDialog_ = &newSheetDialog;
}

QString TMainForm::statusText() const
{
    return statusLine_->text();
}

void TMainForm::updateStatusLine()
{
    const Sheet &sheet = model_->sheet();
    statusLine_->setText(statusLine(Grid->cursorRow(), Grid->cursorColumn(), sheet.objectCount(),
                                    sheet.columnCount()));
}

void TMainForm::showCaptionFor(const QString &documentName)
{
    // For example "data.vtl - Vistrel v1.0".
    setWindowTitle(documentName + QStringLiteral(" - ") + ProgramTitle);
}

void TMainForm::setDocument(const QString &path)
{
    currentFileName_ = path;
    showCaptionFor(path.isEmpty() ? UntitledName : path);
}

void TMainForm::enableAnalysis()
{
    actions_.AFC->setEnabled(true);
}

bool TMainForm::askSaveChanges()
{
    // An untitled sheet is named as its caption names it, not by an empty path.
    const QString name = currentFileName_.isEmpty() ? UntitledName : currentFileName_;
    const QString text = QStringLiteral("Το αρχείο ") + name +
                         QStringLiteral(" έχει τροποποιηθεί.\n\rΑποθήκευση αλλαγών;");
    // Yes goes on only if save_ reports the sheet written, and with the default save_ it never
    // does. No goes on without saving. Cancel falls through to false.
    switch (prompter_.question(this, text)) {
    case Prompter::Answer::Yes:
        return save_();
    case Prompter::Answer::No:
        return true;
    case Prompter::Answer::Cancel:
        break;
    }
    return false;
}

bool TMainForm::canDiscardChanges()
{
    // The question is asked only when the sheet is modified.
    return !model_->sheet().isModified() || askSaveChanges();
}

bool TMainForm::showNewSheetDialog()
{
    // attachDialogs must have run first, since newSheetDialog_ starts null. Resetting before exec
    // makes every showing start at 1 and 1.
    newSheetDialog_->resetBoxes();
    if (newSheetDialog_->exec() != QDialog::Accepted)
        return false;
    // busy lasts until the function returns, covering newSheet and the signal.
    BusyCursor busy;
    enableAnalysis();
    commands_->newSheet(newSheetDialog_->objectCount(), newSheetDialog_->variableCount());
    // Emitted after newSheet, so listeners see the new sheet.
    emit newSheetMade();
    return true;
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show sets the caption; later shows keep a document's caption.
    if (shown_)
        return;
    shown_ = true;
    showCaptionFor(UntitledName);
}

// The first activation opens the file named on the command line, or asks for a new sheet.
void TMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only the first activation of this window counts, whatever window was active before.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || activated_)
        return;
    activated_ = true;
    // Queued, so FormActivate and its modal dialog run from the event loop after changeEvent
    // returns, not inside it.
    QMetaObject::invokeMethod(this, &TMainForm::FormActivate, Qt::QueuedConnection);
}

// Cancelling the new-sheet dialog at start keeps the default sheet, untitled, to be filled in or
// replaced by one opened; the analysis is there for it as for any other sheet.
void TMainForm::FormActivate()
{
    if (!startArguments_.isEmpty()) {
        // Only the first argument is opened; any others are ignored.
        open_(startArguments_.first());
        return;
    }
    showNewSheetDialog();
    enableAnalysis();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // exiting_ is set by FileExit1Execute after it has already asked, so close() does not ask a
    // second time.
    if (exiting_ || canDiscardChanges())
        event->accept();
    else
        event->ignore();
}

void TMainForm::FileExit1Execute()
{
    if (!canDiscardChanges())
        return;
    exiting_ = true;
    close();
}

void TMainForm::AboutExecute()
{
    // aboutBox_ comes from attachDialogs; exec shows it modally.
    aboutBox_->exec();
}
