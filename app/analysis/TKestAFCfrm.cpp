/*
 * Builds the options dialog: two spin boxes pick the horizontal and vertical axis variables, a
 * line edit holds the permutation count, OK emits runRequested and the exit button rejects. Every
 * show passes through showEvent to FormShow. FormShow asks the injected variable-count callback
 * for the current count, sets both spin box ranges to 1 up to that count, resets the axes to 1 and
 * 2 and gives OK the focus again. The permutation text is never reset on show, so it carries over
 * between openings. permutations() checks that text only when it is read.
 */
#include "TKestAFCfrm.h"

#include "PermutationResults.h"
#include "common/NumberText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Creates the spin box without a range; FormShow sets the range on each show from the current
// variable count.
QSpinBox *axisBox(const char *name)
{
    auto *box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    // A typed number outside the range is refused as it is typed; leaving the box restores the
    // last valid value.
    box->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    return box;
}

// buddy must already be constructed: the spin boxes and the line edit come from the initializer
// list, and the labels are made afterwards in the constructor body.
QLabel *label(const char *name, const QString &text, QWidget *buddy)
{
    auto *result = new QLabel(text);
    result->setObjectName(QString::fromLatin1(name));
    result->setBuddy(buddy);
    return result;
}

} // namespace

// The customised hints keep a title bar and drop the default window buttons, so the dialog closes
// through its own buttons or Escape.
TKestAFCfrm::TKestAFCfrm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      GroupBox1(new QGroupBox(QStringLiteral("Γράφημα"))), edtdim(axisBox("edtdim")),
      edtdim2(axisBox("edtdim2")),
      PermutationBox(new QGroupBox(QStringLiteral("Έλεγχος μεταθέσεων"))),
      edtperm(new QLineEdit(QStringLiteral("0"))), Button1(new QPushButton(QStringLiteral("OK"))),
      CancelBtn(new QPushButton(QStringLiteral("Έξοδος")))
{
    setObjectName(QStringLiteral("KestAFCfrm"));
    setWindowTitle(QStringLiteral("Επιλογές..."));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Label2 = label("Label2", QStringLiteral("Οριζόντιος άξονας:"), edtdim);
    Label1 = label("Label1", QStringLiteral("Κάθετος άξονας:"), edtdim2);
    PermutationBox->setObjectName(QStringLiteral("PermutationBox"));
    PermutationLabel =
        label("PermutationLabel", QStringLiteral("Μεταθέσεις (0 = χωρίς):"), edtperm);
    edtperm->setObjectName(QStringLiteral("edtperm"));
    edtperm->setToolTip(QStringLiteral("0 έως 1000000· το 999 είναι καλή επιλογή"));
    Button1->setObjectName(QStringLiteral("Button1"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // As the default button, OK is what Enter presses when the focus is in a spin box or the line
    // edit.
    Button1->setDefault(true);

    auto *axes = new QGridLayout(GroupBox1);
    axes->addWidget(Label2, 0, 0);
    axes->addWidget(edtdim, 0, 1);
    axes->addWidget(Label1, 1, 0);
    axes->addWidget(edtdim2, 1, 1);

    auto *permutationRow = new QHBoxLayout(PermutationBox);
    permutationRow->addWidget(PermutationLabel);
    permutationRow->addWidget(edtperm);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(PermutationBox);
    layout->addLayout(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK is connected to a signal and not to accept(), so a press leaves the dialog open and the
    // listener runs the analysis.
    connect(Button1, &QPushButton::clicked, this, &TKestAFCfrm::runRequested);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TKestAFCfrm::setVariableCountSource(std::function<int()> variableCount)
{
    variableCount_ = std::move(variableCount);
}

int TKestAFCfrm::horizontalAxis() const
{
    return edtdim->value();
}

int TKestAFCfrm::verticalAxis() const
{
    return edtdim2->value();
}

// For example, "999" gives 999, while "-1", a value above MaxPermutations, or text that
// parseInteger does not accept all give nullopt, and the caller reports it.
std::optional<int> TKestAFCfrm::permutations() const
{
    const std::optional<int> typed = numbertext::parseInteger(edtperm->text());
    if (!typed || *typed < 0 || *typed > MaxPermutations)
        return std::nullopt;
    return typed;
}

void TKestAFCfrm::showEvent(QShowEvent *event)
{
    // FormShow runs before the base handling, so the ranges and the values are already set when
    // the dialog appears.
    FormShow();
    QDialog::showEvent(event);
}

// Both boxes range over the sheet's variables as they are now; with fewer than two variables
// both stay at 1, so OK can only answer that the axes must differ. OK has the focus and is the
// default button again, whichever button had them when the dialog was last closed.
void TKestAFCfrm::FormShow()
{
    // std::max keeps the maximum at 1 or more: the default callback answers 0, which gives the
    // range 1..1 and not a maximum below the minimum. With 5 variables the range is 1..5.
    const int last = std::max(1, variableCount_());
    for (QSpinBox *box : {edtdim, edtdim2})
        box->setRange(1, last);
    // The axes are reset on every show, so choices from an earlier opening are dropped; on a 1..1
    // range, setting edtdim2 to 2 is clamped to 1.
    edtdim->setValue(1);
    edtdim2->setValue(2);
    Button1->setDefault(true);
    Button1->setFocus();
}
