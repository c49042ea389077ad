/*
 * Runs the report preview dialog: a stacked widget shows a waiting page while a report is built on
 * a worker thread, then the splitter with the side panel and the page view. prepare() hands the
 * builder to QtConcurrent, and watcher_ calls back into preparationFinished, which checks the page
 * count and passes the result to setReport. setReport and showReport reset the find state, enable
 * the tools and point the page view, thumbnails and outline at report_. Navigation goes through
 * goToPage, which clamps the page and refreshes the spin box, page buttons and status line. Find,
 * export, print and save all return early while report_ is empty.
 */
#include "ReportPreview.h"

#include "PageScrollArea.h"
#include "PageView.h"
#include "PreviewDialogs.h"
#include "PreviewIcons.h"
#include "ReportFile.h"
#include "ReportPrinting.h"
#include "ThumbnailModel.h"
#include "common/Prompter.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace
{

// Zooming in multiplies by zoomStep and zooming out divides by it, and setZoom clamps every result
// to [minZoom, maxZoom]. From 1.0, four zoom-ins give about 2.44, and the eighth would give 5.96,
// so it stops at 5.
constexpr double zoomStep = 1.25;
constexpr double minZoom = 0.1;
constexpr double maxZoom = 5;

// These captions are shared constants because buildToolBars creates the navigation actions with
// them and updatePageControls finds those actions again through action(). Both places must use the
// same string.
const QString firstPage = QStringLiteral("Πρώτη");
const QString previousPage = QStringLiteral("Προηγούμενη");
const QString nextPage = QStringLiteral("Επόμενη");
const QString lastPage = QStringLiteral("Τελευταία");
const QString renameCaption = QStringLiteral("Μετονομασία");
const QString renamePrompt = QStringLiteral("Δώστε νέα τιμή/ετικέτα:");
const QString reportFilter = QStringLiteral("Αναφορά Vistrel (*.vrp)");
const QString relayoutQuestion =
    QStringLiteral("Η νέα διάταξη των σελίδων αναιρεί τις αλλαγές που έγιναν σε αυτές. Συνέχεια;");
const QString printError = QStringLiteral("Σφάλμα κατά την εκτύπωση της αναφοράς.");
const QString notFound = QStringLiteral("Το κείμενο δεν βρέθηκε.");
const QString exported = QStringLiteral("Η αναφορά εξήχθη στο αρχείο %1.");
// Past this many pages, drawing or writing them takes minutes: the user is asked first.
constexpr int pagesToAskAbout = 5000;
const QString manyPagesToShow = QStringLiteral(
    "Η αναφορά έχει %1 σελίδες και η εμφάνισή τους μπορεί να διαρκέσει. Να εμφανιστεί;");
const QString manyPagesToExport = QStringLiteral(
    "Η εξαγωγή θα γράψει %1 σελίδες και μπορεί να διαρκέσει αρκετά λεπτά. Συνέχεια;");
// Shown when the worker hands back no report without having been cancelled, which happens when the
// build ran out of memory.
const QString preparationError =
    QStringLiteral("Η αναφορά δεν χωράει στη μνήμη του υπολογιστή και δεν μπορεί να εμφανιστεί.");

// The busy pointer for the length of an operation, restored on every path.
class BusyCursor
{
  public:
    // Qt keeps override cursors on a stack, so nested BusyCursor objects each push and pop one,
    // and the normal pointer returns only when the outermost one is destroyed.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

// pageNumber_ and pageTotal_ are created here because buildToolBars places them. side_,
// thumbnails_, findBar_ and findText_ are created later by buildSidePanel and buildFindBar. The
// tool lambdas can refer to those later widgets because they only read them when triggered.
ReportPreview::ReportPreview(Prompter &prompter, PreviewDialogs &dialogs, QWidget *parent)
    : QDialog(parent), prompter_(prompter), dialogs_(dialogs), stack_(new QStackedWidget),
      pageView_(new PageView), scroll_(new PageScrollArea),
      thumbnailModel_(new ThumbnailModel(this)), status_(new QLabel), pageNumber_(new QSpinBox),
      pageTotal_(new QLabel)
{
    setWindowTitle(QStringLiteral("Προεπισκόπηση αναφοράς"));
    setModal(true);
    resize(1024, 760);

    // Two rows of tool buttons with their captions: the report's files, then viewing it.
    auto *fileBar = new QToolBar;
    auto *viewBar = new QToolBar;
    for (QToolBar *bar : {fileBar, viewBar})
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    buildToolBars(fileBar, viewBar);

    auto *waiting = new QWidget;
    auto *waitingLayout = new QVBoxLayout(waiting);
    auto *busy = new QProgressBar;
    // A range of 0 to 0 makes the bar an indeterminate busy indicator rather than a percentage.
    busy->setRange(0, 0);
    waitingLayout->addStretch();
    waitingLayout->addWidget(new QLabel(QStringLiteral("Προετοιμασία της αναφοράς...")), 0,
                             Qt::AlignHCenter);
    waitingLayout->addWidget(busy);
    waitingLayout->addStretch();

    scroll_->setWidget(pageView_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);
    auto *splitter = new QSplitter;
    splitter->addWidget(buildSidePanel());
    splitter->addWidget(scroll_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 800});
    // Index 0 is the waiting page and index 1 the pages; showReport chooses between them by
    // whether report_ is set.
    stack_->addWidget(waiting);
    stack_->addWidget(splitter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fileBar);
    layout->addWidget(viewBar);
    layout->addWidget(buildFindBar());
    layout->addWidget(stack_, 1);
    layout->addWidget(status_);

    connect(pageView_, &PageView::itemClicked, this, &ReportPreview::editItem);
    connect(scroll_, &PageScrollArea::turnedPastBottom, this, [this] { turnPage(1); });
    connect(scroll_, &PageScrollArea::turnedPastTop, this, [this] { turnPage(-1); });
    connect(&watcher_, &QFutureWatcherBase::finished, this, &ReportPreview::preparationFinished);
    // No report exists yet, so this sets the spin box range to 0 to 0 and disables the four page
    // buttons.
    updatePageControls();
}

ReportPreview::~ReportPreview()
{
    // Setting cancel_ makes the builder's keepGoing answer false, so the worker stops at its next
    // check. waitForFinished then blocks until the worker lambda, which captures this, has
    // returned, so the members it uses are not destroyed while it still runs.
    cancel_ = true;
    watcher_.waitForFinished();
}

QAction *ReportPreview::addTool(const QString &caption, const QString &tip,
                                std::function<void()> run)
{
    // Each action is owned by the dialog and kept in tools_. showReport enables and disables the
    // actions from that list, and action() looks them up by caption in it, returning the first
    // match.
    auto *action = new QAction(caption, this);
    action->setToolTip(tip);
    action->setObjectName(caption);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    tools_ << action;
    return action;
}

void ReportPreview::buildToolBars(QToolBar *fileBar, QToolBar *viewBar)
{
    QToolBar *bar = fileBar;
    // bar is captured by reference, so switching it to viewBar further down sends every later tool
    // to the second row.
    const auto tool = [&](const QString &caption, const QString &tip, QStyle::StandardPixmap pixmap,
                          std::function<void()> run) {
        QAction *action = addTool(caption, tip, std::move(run));
        action->setIcon(style()->standardIcon(pixmap));
        bar->addAction(action);
        return action;
    };
    tool(QStringLiteral("Εκτύπωση"), QStringLiteral("Εκτύπωση της αναφοράς"),
         QStyle::SP_ComputerIcon, [this] { printPages(); })
        ->setIcon(QIcon::fromTheme(QStringLiteral("document-print"),
                                   style()->standardIcon(QStyle::SP_ComputerIcon)));
    tool(QStringLiteral("Άνοιγμα"), QStringLiteral("Άνοιγμα αποθηκευμένης αναφοράς"),
         QStyle::SP_DialogOpenButton, [this] { openReport(); });
    tool(QStringLiteral("Αποθήκευση"), QStringLiteral("Αποθήκευση της αναφοράς"),
         QStyle::SP_DialogSaveButton, [this] { saveReport(); });
    // This action does nothing itself; its formats come from the menu, and InstantPopup opens that
    // menu on a plain click.
    QAction *exportAction =
        tool(QStringLiteral("Εξαγωγή"), QStringLiteral("Εξαγωγή της αναφοράς σε αρχείο"),
             QStyle::SP_FileDialogDetailedView, [] {});
    auto *formats = new QMenu(this);
    for (const ExportFormatInfo &info : exportFormats())
        formats->addAction(info.name, this, [this, format = info.format] { exportTo(format); });
    exportAction->setMenu(formats);
    if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(exportAction)))
        button->setPopupMode(QToolButton::InstantPopup);
    tool(QStringLiteral("Γρήγορη εξαγωγή"), QStringLiteral("Εξαγωγή σε PDF με ένα βήμα"),
         QStyle::SP_FileIcon, [this] { exportTo(ExportFormat::Pdf); })
        ->setIcon(quickExportIcon());
    bar->addSeparator();
    tool(QStringLiteral("Εύρεση"), QStringLiteral("Εύρεση κειμένου στην αναφορά"),
         QStyle::SP_FileDialogContentsView, [this] {
             findBar_->setVisible(!findBar_->isVisible());
             findText_->setFocus();
         });
    tool(QStringLiteral("Μικρογραφίες"), QStringLiteral("Μικρογραφίες των σελίδων"),
         QStyle::SP_FileDialogListView, [this] {
             // The panel hides only when it is already visible on this same tab. For example, if
             // it is showing the outline tab, this button keeps it visible and switches to
             // thumbnails.
             side_->setVisible(!side_->isVisible() || side_->currentIndex() != 0);
             side_->setCurrentIndex(0);
         });
    tool(QStringLiteral("Διάρθρωση"), QStringLiteral("Οι ενότητες της αναφοράς"),
         QStyle::SP_DirIcon, [this] {
             side_->setVisible(!side_->isVisible() || side_->currentIndex() != 1);
             side_->setCurrentIndex(1);
         });
    tool(QStringLiteral("Διαμόρφωση σελίδας"),
         QStringLiteral("Μέγεθος χαρτιού, προσανατολισμός και περιθώρια"),
         QStyle::SP_FileDialogInfoView, [this] { changePageSetup(); });
    bar->addSeparator();
    tool(QStringLiteral("Κλείσιμο"), QStringLiteral("Κλείσιμο της προεπισκόπησης"),
         QStyle::SP_DialogCloseButton, [this] { reject(); });
    bar = viewBar;
    tool(QStringLiteral("Σμίκρυνση"), QStringLiteral("Σμίκρυνση"), QStyle::SP_ArrowDown,
         [this] { setZoom(pageView_->zoom() / zoomStep); });
    tool(QStringLiteral("Μεγέθυνση"), QStringLiteral("Μεγέθυνση"), QStyle::SP_ArrowUp,
         [this] { setZoom(pageView_->zoom() * zoomStep); });
    tool(QStringLiteral("100%"), QStringLiteral("Πραγματικό μέγεθος"),
         QStyle::SP_TitleBarNormalButton, [this] { setZoom(1); })
        ->setIcon(actualSizeIcon());
    tool(QStringLiteral("Πλάτος"), QStringLiteral("Πλάτος σελίδας"), QStyle::SP_TitleBarMaxButton,
         [this] { fitPageWidth(); });
    tool(QStringLiteral("Ολόκληρη"), QStringLiteral("Ολόκληρη σελίδα"), QStyle::SP_DesktopIcon,
         [this] { fitWholePage(); });
    bar->addSeparator();
    tool(firstPage, QStringLiteral("Πρώτη σελίδα"), QStyle::SP_MediaSkipBackward,
         [this] { goToPage(0); });
    tool(previousPage, QStringLiteral("Προηγούμενη σελίδα"), QStyle::SP_MediaSeekBackward,
         [this] { goToPage(currentPage() - 1); });
    pageNumber_->setToolTip(QStringLiteral("Αριθμός σελίδας"));
    // Without keyboard tracking, valueChanged fires on Enter or when focus leaves, so typing 12
    // does not jump to page 1 first. The lambda subtracts 1 to turn the one-based number into a
    // page index.
    pageNumber_->setKeyboardTracking(false);
    connect(pageNumber_, &QSpinBox::valueChanged, this, [this](int value) { goToPage(value - 1); });
    bar->addWidget(pageNumber_);
    bar->addWidget(pageTotal_);
    tool(nextPage, QStringLiteral("Επόμενη σελίδα"), QStyle::SP_MediaSeekForward,
         [this] { goToPage(currentPage() + 1); });
    tool(lastPage, QStringLiteral("Τελευταία σελίδα"), QStyle::SP_MediaSkipForward,
         [this] { goToPage(report_ ? report_->pageCount() - 1 : 0); });
}

QWidget *ReportPreview::buildSidePanel()
{
    thumbnails_ = new QListView;
    thumbnails_->setModel(thumbnailModel_);
    thumbnails_->setUniformItemSizes(true);
    // The icons are sized at a 2:3 width-to-height ratio, for example 100 by 150 if the width is
    // 100.
    thumbnails_->setIconSize(QSize(ThumbnailModel::width, ThumbnailModel::width * 3 / 2));
    thumbnails_->setViewMode(QListView::IconMode);
    thumbnails_->setFlow(QListView::TopToBottom);
    thumbnails_->setWrapping(false);
    thumbnails_->setMovement(QListView::Static);
    // Thumbnail rows match page indexes one to one, so the clicked row is the page to show.
    connect(thumbnails_, &QListView::clicked, this,
            [this](const QModelIndex &index) { goToPage(index.row()); });

    outline_ = new QTreeWidget;
    outline_->setHeaderHidden(true);
    // Each outline item stores its section index under UserRole; the layout's sectionPage turns
    // that index into the page that shows the section's caption.
    connect(outline_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        if (report_)
            goToPage(report_->layout().sectionPage(item->data(0, Qt::UserRole).toInt()));
    });

    side_ = new QTabWidget;
    side_->addTab(thumbnails_, QStringLiteral("Μικρογραφίες"));
    side_->addTab(outline_, QStringLiteral("Διάρθρωση"));
    return side_;
}

QWidget *ReportPreview::buildFindBar()
{
    findBar_ = new QWidget;
    findText_ = new QLineEdit;
    findText_->setObjectName(QStringLiteral("findText"));
    findText_->setPlaceholderText(QStringLiteral("Κείμενο προς εύρεση"));
    auto *next = new QPushButton(QStringLiteral("Εύρεση επόμενου"));
    // Enter in the box finds once; as the dialog's default button it would find a second time.
    next->setAutoDefault(false);
    const auto find = [this] { findNext(findText_->text()); };
    connect(findText_, &QLineEdit::returnPressed, this, find);
    connect(next, &QPushButton::clicked, this, find);
    auto *layout = new QHBoxLayout(findBar_);
    layout->addWidget(new QLabel(QStringLiteral("Εύρεση:")));
    layout->addWidget(findText_, 1);
    layout->addWidget(next);
    findBar_->hide();
    return findBar_;
}

QAction *ReportPreview::action(const QString &caption) const
{
    for (QAction *tool : tools_)
        if (tool->text() == caption)
            return tool;
    return nullptr;
}

void ReportPreview::setReport(PreparedReport report)
{
    // Any earlier report, including its edits, is replaced, and showReport resets the views for
    // the new one.
    report_ = std::make_unique<PreparedReport>(std::move(report));
    showReport();
}

void ReportPreview::prepare(Builder build)
{
    // Clearing report_ shows the waiting page. It also lets preparationFinished accept the result,
    // since that function drops the result whenever a report was set in the meantime.
    report_.reset();
    showReport();
    // cancel_ is cleared in case an earlier preparation was cancelled, so that the new build's
    // keepGoing answers true.
    cancel_ = false;
    watcher_.setFuture(QtConcurrent::run([this, build = std::move(build)] {
        try {
            // The result travels as a shared_ptr so that a null pointer can stand for no report. A
            // cancelled build and one that ran out of memory both give a null; preparationFinished
            // tells them apart by cancel_.
            return std::make_shared<PreparedReport>(build([this] { return !cancel_.load(); }));
        } catch (const LayoutCancelled &) {
            return std::shared_ptr<PreparedReport>();
        } catch (const std::bad_alloc &) {
            return std::shared_ptr<PreparedReport>(); // told to the user when it arrives
        }
    }));
}

bool ReportPreview::isPreparing() const
{
    return watcher_.isRunning();
}

void ReportPreview::waitUntilPrepared()
{
    watcher_.waitForFinished();
    // Without a running event loop, the finished signal would stay queued. Sending posted events
    // here means preparationFinished has already run when this function returns.
    QCoreApplication::sendPostedEvents(&watcher_); // delivers finished()
}

void ReportPreview::preparationFinished()
{
    // Nothing happens when a report was set in the meantime, when the future produced no result,
    // or when the build was cancelled.
    if (report_ || watcher_.future().resultCount() == 0 || cancel_)
        return;
    const std::shared_ptr<PreparedReport> prepared = watcher_.result();
    if (!prepared) {
        prompter_.error(this, preparationError);
        return;
    }
    // Answering No closes the whole preview through reject, not just the report.
    if (!confirmPageCount(manyPagesToShow, prepared->pageCount())) {
        reject();
        return;
    }
    setReport(std::move(*prepared));
}

// True when the pages are few enough not to ask, or the user says Yes to the question.
bool ReportPreview::confirmPageCount(const QString &question, int pages)
{
    if (pages <= pagesToAskAbout)
        return true;
    // The Greek locale groups thousands with a dot, so 12345 pages appear as 12.345 in the
    // question.
    const QString count = QLocale(QLocale::Greek, QLocale::Greece).toString(pages);
    return prompter_.question(this, question.arg(count)) == Prompter::Answer::Yes;
}

void ReportPreview::showReport()
{
    found_.reset();
    stack_->setCurrentIndex(report_ ? 1 : 0);
    // With no report, every tool except the close button is disabled; the close button is
    // recognised by its caption.
    for (QAction *tool : tools_)
        tool->setEnabled(report_ != nullptr || tool->text() == QStringLiteral("Κλείσιμο"));
    pageView_->setReport(report_.get());
    thumbnailModel_->setReport(report_.get());
    fillOutline();
    updatePageControls();
}

void ReportPreview::fillOutline()
{
    outline_->clear();
    if (!report_)
        return;
    for (int s = 0; s < static_cast<int>(report_->content().sections.size()); ++s) {
        auto *item = new QTreeWidgetItem(outline_, {report_->text({ItemRole::Caption, s})});
        item->setData(0, Qt::UserRole, s);
    }
}

int ReportPreview::currentPage() const
{
    return pageView_->page();
}

void ReportPreview::goToPage(int page)
{
    if (!report_ || report_->pageCount() == 0)
        return;
    // With 10 pages, goToPage(15) shows page index 9 and goToPage(-1) shows 0. The highlight is
    // cleared only when the page actually changes, so findNext must set its highlight after
    // calling this.
    page = std::clamp(page, 0, report_->pageCount() - 1);
    if (page != pageView_->page()) {
        pageView_->setHighlight(std::nullopt);
        pageView_->showPage(page);
    }
    updatePageControls();
}

// The wheel turned on past an end of the page: the next page from its top, or the previous one
// from its bottom.
void ReportPreview::turnPage(int step)
{
    const int before = currentPage();
    goToPage(before + step);
    // At the first or last page the page index does not change, so the scroll position is left
    // where it was.
    if (currentPage() == before)
        return;
    if (step > 0)
        scroll_->showTop();
    else
        scroll_->showBottom();
}

void ReportPreview::updatePageControls()
{
    const int pages = report_ ? report_->pageCount() : 0;
    // Without the blocker, setValue would emit valueChanged, call goToPage and then come back into
    // this function.
    const QSignalBlocker blocker(pageNumber_);
    pageNumber_->setRange(pages > 0 ? 1 : 0, pages);
    pageNumber_->setValue(currentPage() + 1);
    pageTotal_->setText(QStringLiteral(" / %1 ").arg(pages));
    // A page button is enabled only where it leads to another page.
    const bool back = pages > 0 && currentPage() > 0;
    // With 10 pages on index 9, back is true and on is false, so only First and Previous are
    // enabled.
    const bool on = currentPage() + 1 < pages;
    action(firstPage)->setEnabled(back);
    action(previousPage)->setEnabled(back);
    action(nextPage)->setEnabled(on);
    action(lastPage)->setEnabled(on);
    if (pages > 0) {
        status_->setText(QStringLiteral("Σελίδα %1 από %2").arg(currentPage() + 1).arg(pages));
        thumbnails_->setCurrentIndex(thumbnailModel_->index(currentPage()));
    }
}

void ReportPreview::editItem(int page, const PageItem &item)
{
    if (!report_)
        return;
    // The prompt starts from the item's trimmed text, and its answer is stored under the item's
    // key in the report.
    const QString answer = prompter_.input(this, renameCaption, renamePrompt, item.text.trimmed());
    report_->setItemText(page, item.key, answer);
    pageView_->refresh();
    thumbnailModel_->pageChanged(page);
    // The outline lists the section captions, so it is rebuilt only when a caption was edited.
    if (item.key.role == ItemRole::Caption)
        fillOutline();
}

bool ReportPreview::findNext(const QString &text)
{
    if (!report_ || text.isEmpty())
        return false;
    BusyCursor busy;
    // The search continues after the last match only for the same text on the same page. For
    // example, after a match at item 3 of page 4, the next press starts at item 4 of page 4.
    const bool again = found_ && found_->text == text && found_->page == currentPage();
    const int pages = report_->pageCount();
    std::size_t from = again ? found_->item + 1 : 0;
    // The loop runs pages + 1 times so the search wraps round and finally searches the starting
    // page again from item 0. With 3 pages, starting on index 1, it visits pages 1, 2, 0 and 1.
    for (int step = 0; step <= pages; ++step, from = 0) {
        const int page = (currentPage() + step) % pages;
        const std::vector<PageItem> items = report_->pageItems(page);
        for (std::size_t i = from; i < items.size(); ++i) {
            if (!items[i].text.contains(text, Qt::CaseInsensitive))
                continue;
            found_ = Found{text, page, i};
            goToPage(page);
            pageView_->setHighlight(items[i].key);
            // Item rectangles are in page coordinates, so they are multiplied by the zoom to give
            // the view pixels that the scroll area needs.
            scroll_->ensureVisible(
                static_cast<int>(items[i].rect.center().x() * pageView_->zoom()),
                static_cast<int>(items[i].rect.center().y() * pageView_->zoom()));
            return true;
        }
    }
    found_.reset();
    pageView_->setHighlight(std::nullopt);
    status_->setText(notFound);
    return false;
}

void ReportPreview::setZoom(double zoom)
{
    pageView_->setZoom(std::clamp(zoom, minZoom, maxZoom));
}

void ReportPreview::fitPageWidth()
{
    // This leaves a 16-pixel margin on each side. sizeHint is already scaled by the current zoom,
    // so the ratio is multiplied back by that zoom. For example, room 784 with a hint of 1000 at
    // zoom 1.25 gives 0.98.
    const double room = scroll_->viewport()->width() - 2 * 16;
    setZoom(room / pageView_->sizeHint().width() * pageView_->zoom());
}

void ReportPreview::fitWholePage()
{
    const QSize room = scroll_->viewport()->size() - QSize(32, 32);
    const QSize page = pageView_->sizeHint();
    // Taking the smaller of the two ratios makes both the width and the height of the page fit the
    // viewport.
    setZoom(std::min(double(room.width()) / page.width(), double(room.height()) / page.height()) *
            pageView_->zoom());
}

void ReportPreview::changePageSetup()
{
    if (!report_)
        return;
    const std::optional<PageSetup> setup = dialogs_.pageSetup(this, report_->setup());
    // The dialog returns nothing when cancelled, and an unchanged setup needs no new layout.
    if (!setup || *setup == report_->setup())
        return;
    // A new layout discards edits made on the pages, so the user is asked only when such edits
    // exist.
    if (report_->hasEdits() && prompter_.question(this, relayoutQuestion) != Prompter::Answer::Yes)
        return;
    {
        // The inner block restores the pointer before showReport rebuilds the views.
        BusyCursor busy;
        report_->relayout(*setup);
    }
    showReport();
}

bool ReportPreview::runWithProgress(const QString &label,
                                    const std::function<void(const ExportProgress &)> &work)
{
    QProgressDialog progress(label, QStringLiteral("Άκυρο"), 0, 1000, this);
    progress.setWindowModality(Qt::WindowModal);
    // The progress dialog appears only if the work lasts longer than 300 ms.
    progress.setMinimumDuration(300);
    BusyCursor busy;
    work([&progress](qint64 done, qint64 total) {
        // Progress is scaled to 0 to 1000 so that large counts fit in an int. For example, 250 of
        // 8000 pages gives 31. A total of 0 shows the bar as complete.
        progress.setValue(total > 0 ? static_cast<int>(done * 1000 / total) : 1000);
        // Returning false after Cancel lets the work stop early. The function's own result is
        // false when the user cancelled, and callers then show no message.
        return !progress.wasCanceled();
    });
    return !progress.wasCanceled();
}

void ReportPreview::exportTo(ExportFormat format)
{
    if (!report_)
        return;
    // Only PDF export asks about a large page count; other formats go straight to the file name.
    if (format == ExportFormat::Pdf && !confirmPageCount(manyPagesToExport, report_->pageCount()))
        return;
    const ExportFormatInfo &info = formatInfo(format);
    const QString path =
        dialogs_.saveFileName(this, QStringLiteral("Εξαγωγή αναφοράς"),
                              QStringLiteral("%1 (*.%2)").arg(info.name, info.suffix), info.suffix);
    if (path.isEmpty())
        return;
    QString failure;
    const bool finished = runWithProgress(QStringLiteral("Εξαγωγή της αναφοράς..."),
                                          [&](const ExportProgress &progress) {
                                              try {
                                                  exportReport(*report_, format, path, progress);
                                              } catch (const ExportError &error) {
                                                  // The message is kept and shown only after the
                                                  // progress dialog has closed; a cancelled export
                                                  // shows nothing at all.
                                                  failure = error.message();
                                              }
                                          });
    if (!finished)
        return;
    if (failure.isEmpty())
        prompter_.information(this, exported.arg(path));
    else
        prompter_.error(this, failure);
}

void ReportPreview::printPages()
{
    if (!report_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report_->setup());
    if (!dialogs_.choosePrinter(this, printer, report_->pageCount()))
        return;
    bool printed = false;
    const bool finished = runWithProgress(QStringLiteral("Εκτύπωση της αναφοράς..."),
                                          [&](const ExportProgress &progress) {
                                              printed = printReport(*report_, printer, progress);
                                          });
    // An error is reported only when printing ran to the end without success; a cancelled print
    // stays silent.
    if (finished && !printed)
        prompter_.error(this, printError);
}

void ReportPreview::saveReport()
{
    if (!report_)
        return;
    const QString path = dialogs_.saveFileName(this, QStringLiteral("Αποθήκευση αναφοράς"),
                                               reportFilter, reportfile::suffix);
    if (path.isEmpty())
        return;
    try {
        // The BusyCursor lives inside the try block, so the pointer is restored before any error
        // message appears.
        BusyCursor busy;
        reportfile::save(*report_, path);
    } catch (const ReportFileError &error) {
        prompter_.error(this, error.message());
    }
}

void ReportPreview::openReport()
{
    const QString path =
        dialogs_.openFileName(this, QStringLiteral("Άνοιγμα αναφοράς"), reportFilter);
    if (path.isEmpty())
        return;
    try {
        BusyCursor busy;
        // setReport runs only if opening succeeds, so a failed open leaves the current report and
        // its edits in place.
        setReport(reportfile::open(path));
    } catch (const ReportFileError &error) {
        prompter_.error(this, error.message());
    }
}
