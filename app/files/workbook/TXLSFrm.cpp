/*
 * A modal dialog that is filled anew on each call: choose loads the names into the combo box,
 * sizes the dialog to them, runs it and empties the list again. The event filter swallows
 * printable keys typed into the combo box and into its popup list. A dialog with no parent centres
 * itself on its screen when shown.
 */
#include "TXLSFrm.h"

#include "common/TitleWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

// Only a title bar is asked for among the window hints; OK is the default button, so Enter
// accepts.
TXLSFrm::TXLSFrm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      cbSheet(new QComboBox(this)), OKBtn(new QPushButton(QStringLiteral("ΟΚ"), this)),
      HelpBtn(new QPushButton(QStringLiteral("Βοήθεια"), this))
{
    setWindowTitle(QStringLiteral("Εισαγωγή από Αρχείο Excel"));

    auto *label = new QLabel(QStringLiteral("Φύλλο Εργασίας:"), this);
    label->setBuddy(cbSheet);
    cbSheet->setEditable(false);
    cbSheet->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbSheet->installEventFilter(this);
    // The popup list is a separate widget, so it needs its own filter for typed keys to be ignored
    // there too.
    cbSheet->view()->installEventFilter(this);
    OKBtn->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(HelpBtn);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(label, 0, 0);
    layout->addWidget(cbSheet, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    fitContents();

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, &TXLSFrm::helpRequested);
}

std::optional<int> TXLSFrm::choose(const QStringList &names)
{
    cbSheet->addItems(names);
    cbSheet->setCurrentIndex(0);
    fitContents();
    const bool accepted = exec() == QDialog::Accepted;
    // The index is read before clear, which would reset it; it is -1 only when names was empty.
    const int chosen = cbSheet->currentIndex();
    cbSheet->clear();
    if (!accepted || chosen < 0)
        return std::nullopt;
    return chosen;
}

// The size of the original form, wider where the title or a worksheet's name needs it.
void TXLSFrm::fitContents()
{
    const QSize needed = sizeHint();
    setFixedSize(std::max({313, needed.width(), titleWidth(*this)}), std::max(66, needed.height()));
}

// A typed character would jump to the name starting with it; only the list itself selects.
bool TXLSFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Only printable text is swallowed; arrows, Enter and Escape still reach the combo box and
        // the dialog.
        if (!text.isEmpty() && text.front().isPrint())
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TXLSFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a dialog without a parent is centred, on the available area of the screen it is on.
    if (parentWidget() == nullptr && screen() != nullptr)
        move(screen()->availableGeometry().center() - rect().center());
}
