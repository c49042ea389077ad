/*
 * Builds the options dialog in code: two radio groups stacked vertically, then OK and Help aligned
 * right at the bottom. The checked button ids are its only state, and decimalSeparator() and
 * delimiter() read them on demand. InitOptions() signals only the decimal separator, on each click
 * and each showing; the delimiter is never signalled and is read when needed.
 */
#include "TOptionsFrm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

// Indexed by the delimiter group's button ids, which follow the order of its captions: tab,
// semicolon, comma, space.
const QChar Delimiters[] = {u'\t', u';', u',', u' '};

// The choices in two columns, so that both groups and their full captions fit the dialog.
QButtonGroup *addRadioGroup(QWidget *owner, QVBoxLayout *layout, const QString &caption,
                            const QStringList &choices, int initial)
{
    auto *box = new QGroupBox(caption, owner);
    auto *boxLayout = new QGridLayout(box);
    auto *group = new QButtonGroup(owner);
    for (int index = 0; index < choices.size(); ++index) {
        auto *button = new QRadioButton(choices[index], box);
        group->addButton(button, index);
        // Two per row: with four choices, id 2 lands at row 1, column 0 and id 3 at row 1, column
        // 1.
        boxLayout->addWidget(button, index / 2, index % 2);
    }
    // `initial` must be one of the ids just added, or button() finds no button to check.
    group->button(initial)->setChecked(true);
    layout->addWidget(box);
    return group;
}

} // namespace

TOptionsFrm::TOptionsFrm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Επιλογές"));
    auto *layout = new QVBoxLayout(this);
    RadioGroup1 = addRadioGroup(this, layout, QStringLiteral("Οριοθέτης δεκαδικών:"),
                                {QStringLiteral("Τελεία (.)"), QStringLiteral("Κόμμα (,)")}, 1);
    RadioGroup2 =
        addRadioGroup(this, layout, QStringLiteral("Οριοθέτης δεδομένων προς εισαγωγή / εξαγωγή:"),
                      {QStringLiteral("Χαρακτήρας Τab "), QStringLiteral("Ερωτηματικό (;)"),
                       QStringLiteral("Κόμμα (,)"), QStringLiteral("Διάστημα (space)")},
                      0);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    OKBtn = new QPushButton(QStringLiteral("ΟΚ"), this);
    HelpBtn = new QPushButton(QStringLiteral("Βοήθεια"), this);
    OKBtn->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(HelpBtn);
    layout->addLayout(buttons);
    setFixedSize(353, 233);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(HelpBtn, &QPushButton::clicked, this, &TOptionsFrm::helpRequested);
    // Every click applies at once, so a choice counts before the dialog closes.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, &TOptionsFrm::InitOptions);
    connect(RadioGroup2, &QButtonGroup::idClicked, this, &TOptionsFrm::InitOptions);
}

QChar TOptionsFrm::decimalSeparator() const
{
    // Id 0 is the point; id 1, the default, gives the comma.
    return RadioGroup1->checkedId() == 0 ? QChar(u'.') : QChar(u',');
}

int TOptionsFrm::delimiterIndex() const
{
    return RadioGroup2->checkedId();
}

QChar TOptionsFrm::delimiter() const
{
    return Delimiters[delimiterIndex()];
}

void TOptionsFrm::InitOptions()
{
    emit decimalSeparatorApplied(decimalSeparator());
}

void TOptionsFrm::showEvent(QShowEvent *event)
{
    // Emitted before the dialog appears, so the checked separator is applied each time the dialog
    // opens, even with no click.
    InitOptions();
    QDialog::showEvent(event);
}
