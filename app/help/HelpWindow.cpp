/*
 * Builds the manual's window around a text browser that shows a resource HTML page. The
 * constructor loads the page first, then buildContents fills the contents tree and sections_ from
 * the page's heading blocks, then ManualSearch folds the same text. Both steps read the loaded
 * document, so that order is required. Requests from the program go through showSection, which
 * presents the window with the modality it needs and then scrolls to a heading. Each change in the
 * search box reruns the search, marks the matches, hides headings that hold none and selects the
 * first match. Enter then steps through the matches in a cycle.
 */
#include "HelpWindow.h"

#include "HelpTopics.h"
#include "ManualSearch.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace help
{

namespace
{

const QUrl ManualUrl(QStringLiteral("qrc:/help/manual.html"));
// The tree item data role under which each heading's anchor is stored, read back when an item is
// clicked.
constexpr int AnchorRole = Qt::UserRole;

// The first named anchor of a heading's text.
QString anchorOf(const QTextBlock &block)
{
    // Walks the heading's fragments and returns the first anchor name any of them carries. A
    // heading without one gives an empty string.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        const QStringList names = fragment.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.front();
    }
    return QString();
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser), searchBox_(new QLineEdit),
      searchResult_(new QLabel), contents_(new QTreeWidget)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Βοήθεια - Vistrel"));
    // Left open, the manual must not keep the program running once its main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(960, 680);
    // Centres the window on its screen when it has one. With no screen it keeps the default
    // position.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    // Escape closes it, as it closes the dialogs it may be opened over.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);

    searchBox_->setPlaceholderText(QStringLiteral("Αναζήτηση στο εγχειρίδιο"));
    searchBox_->setClearButtonEnabled(true);
    searchBox_->setToolTip(QStringLiteral("Enter: το επόμενο εύρημα"));
    contents_->setHeaderHidden(true);
    browser_->setOpenExternalLinks(true);
    // Must come before buildContents and ManualSearch, which both read the document this loads.
    browser_->setSource(ManualUrl);

    auto *side = new QWidget;
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(searchBox_);
    sideLayout->addWidget(searchResult_);
    sideLayout->addWidget(contents_, 1);
    auto *splitter = new QSplitter;
    splitter->addWidget(side);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 680});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    buildContents();
    // The document's text is folded once, here. Match positions are positions in the document as
    // it stands at this point.
    search_ = std::make_unique<ManualSearch>(*browser_->document());

    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { scrollTo(item->data(0, AnchorRole).toString()); });
    connect(searchBox_, &QLineEdit::textChanged, this, &HelpWindow::search);
    connect(searchBox_, &QLineEdit::returnPressed, this, &HelpWindow::showNextMatch);
}

HelpWindow::~HelpWindow() = default;

// One entry per heading: the first level at the top, the next levels under the one before.
void HelpWindow::buildContents()
{
    // The open headings from level 1 down: the item at index n is the latest heading of level n+1.
    QList<QTreeWidgetItem *> parents;
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0)
            continue;
        // Example: after headings of levels 1, 2 and 3, parents holds three items. A new level-2
        // heading pops until one item remains, so it goes under the level-1 heading. A heading
        // that skips a level, such as a 3 right after a 1, goes under the last item.
        while (!parents.isEmpty() && parents.size() >= level)
            parents.removeLast();
        auto *item = parents.isEmpty() ? new QTreeWidgetItem(contents_)
                                       : new QTreeWidgetItem(parents.back());
        item->setText(0, block.text().trimmed());
        item->setData(0, AnchorRole, anchorOf(block));
        // The block's position is kept so that sectionHoldsMatch can tell which section a match
        // falls in. Sections are appended in document order.
        sections_.append({anchorOf(block), block.position(), item});
        parents.append(item);
    }
    contents_->expandAll();
}

QStringList HelpWindow::sectionAnchors() const
{
    QStringList anchors;
    for (const Section &section : sections_)
        anchors << section.anchor;
    return anchors;
}

void HelpWindow::showSection(const QString &anchor)
{
    present();
    scrollTo(anchor);
}

void HelpWindow::showContents()
{
    showSection(StartAnchor);
}

void HelpWindow::showContext(int contextId)
{
    showSection(anchorForContext(contextId));
}

void HelpWindow::present()
{
    // A modal dialog blocks every other window: over one, the manual has to be modal as well.
    // Asked again from the manual itself, it stays as it is.
    const QWidget *modal = QApplication::activeModalWidget();
    // With no modal widget active the wanted modality is NonModal, so the window goes back to an
    // ordinary window once the dialog has gone.
    const Qt::WindowModality wanted = modal != nullptr ? Qt::ApplicationModal : Qt::NonModal;
    // When the active modal widget is this window itself, the request comes from inside the manual
    // and nothing changes. Otherwise the window is hidden first, because Qt applies a new modality
    // to a window only when it is shown again.
    if (modal != this && windowModality() != wanted) {
        hide();
        setWindowModality(wanted);
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::scrollTo(const QString &anchor)
{
    const auto section = std::find_if(sections_.cbegin(), sections_.cend(),
                                      [&](const Section &s) { return s.anchor == anchor; });
    // An anchor that is no heading leaves the view, the tree selection and currentSection_ as they
    // were.
    if (section == sections_.cend())
        return;
    currentSection_ = anchor;
    contents_->setCurrentItem(section->item);
    browser_->scrollToAnchor(anchor);
}

void HelpWindow::search(const QString &text)
{
    // Each new text replaces the matches and restarts the stepping from the first match.
    matches_ = search_->find(text);
    nextMatch_ = 0;
    // Folding keeps lengths, so each match covers exactly this many document positions. The text
    // is trimmed here just as find trims it.
    const int length = static_cast<int>(text.trimmed().size());

    QList<QTextEdit::ExtraSelection> marks;
    for (const int position : std::as_const(matches_)) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(browser_->document());
        mark.cursor.setPosition(position);
        mark.cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        mark.format.setBackground(QColor(255, 230, 120));
        marks << mark;
    }
    browser_->setExtraSelections(marks);

    // A heading stays in the contents while its section, or one under it, holds the word.
    for (int index = static_cast<int>(sections_.size()) - 1; index >= 0; --index) {
        QTreeWidgetItem *item = sections_[index].item;
        bool shown = text.trimmed().isEmpty() || sectionHoldsMatch(index);
        for (int child = 0; child < item->childCount() && !shown; ++child)
            shown = !item->child(child)->isHidden();
        item->setHidden(!shown);
    }

    if (text.trimmed().isEmpty())
        searchResult_->clear();
    else if (matches_.isEmpty())
        searchResult_->setText(QStringLiteral("Δεν βρέθηκε."));
    else if (matches_.size() == 1)
        searchResult_->setText(QStringLiteral("Βρέθηκε μία φορά."));
    else
        searchResult_->setText(QStringLiteral("Βρέθηκε %1 φορές.").arg(matches_.size()));
    // Selects the first match at once, which sets nextMatch_ to 1. The first Enter then goes to
    // the second match.
    if (!matches_.isEmpty())
        showNextMatch();
}

bool HelpWindow::sectionHoldsMatch(int index) const
{
    const int begin = sections_[index].position;
    // A section ends where the next entry of sections_ begins, even when that entry is its own
    // subsection. The last section runs to the end of the document. A match inside a subsection
    // keeps its parent visible only through the child check in search.
    const int end = index + 1 < sections_.size() ? sections_[index + 1].position
                                                 : browser_->document()->characterCount();
    return std::any_of(matches_.cbegin(), matches_.cend(),
                       [&](int position) { return position >= begin && position < end; });
}

void HelpWindow::showNextMatch()
{
    if (matches_.isEmpty())
        return;
    const int position = matches_[nextMatch_];
    // Wraps around: with three matches, successive calls select matches 0, 1, 2, 0 and so on.
    nextMatch_ = (nextMatch_ + 1) % static_cast<int>(matches_.size());
    QTextCursor cursor(browser_->document());
    cursor.setPosition(position);
    // The box text is the text last searched, because search runs on every textChanged.
    cursor.setPosition(position + static_cast<int>(searchBox_->text().trimmed().size()),
                       QTextCursor::KeepAnchor);
    browser_->setTextCursor(cursor);
    browser_->ensureCursorVisible();
}

} // namespace help
