/*
 * Implements the Prompter with real Qt dialogs. Each call builds a modal box on the stack and
 * labels its buttons with the Greek texts defined here. It runs the box with exec and turns the
 * button that was clicked into the Prompter's result, so the box is gone when the call returns.
 */
#include "DialogPrompter.h"

#include "TitleWidth.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

// The labels that every box here puts on its buttons.
const QString DialogPrompter::YesText = QStringLiteral("Ναι");
const QString DialogPrompter::NoText = QStringLiteral("Όχι");
const QString DialogPrompter::CancelText = QStringLiteral("Άκυρο");
const QString DialogPrompter::OkText = QStringLiteral("OK");

namespace
{

// Qt has no Greek translation of its standard buttons here, so every box names its own.
void showWithOk(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.addButton(DialogPrompter::OkText, QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

void DialogPrompter::information(QWidget *parent, const QString &text)
{
    showWithOk(parent, QMessageBox::Information, QStringLiteral("Πληροφορία"), text);
}

void DialogPrompter::error(QWidget *parent, const QString &text)
{
    showWithOk(parent, QMessageBox::Critical, QStringLiteral("Σφάλμα"), text);
}

Prompter::Answer DialogPrompter::question(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Επιβεβαίωση"), text,
                    QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(YesText, QMessageBox::YesRole);
    QPushButton *no = box.addButton(NoText, QMessageBox::NoRole);
    QPushButton *cancel = box.addButton(CancelText, QMessageBox::RejectRole);
    // Enter picks Yes, and Escape presses Cancel.
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    // Since Escape presses Cancel, any answer other than Yes or No comes back as Cancel.
    if (box.clickedButton() == yes)
        return Answer::Yes;
    return box.clickedButton() == no ? Answer::No : Answer::Cancel;
}

QString DialogPrompter::input(QWidget *parent, const QString &caption, const QString &prompt,
                              const QString &text)
{
    // The dialog is built as an object so that its button texts and its size can be set before
    // exec.
    QInputDialog dialog(parent);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    dialog.setOkButtonText(OkText);
    dialog.setCancelButtonText(CancelText);
    // The box sizes itself to its texts only; widened, it shows its whole caption.
    const QSize fitted = dialog.sizeHint();
    dialog.resize(std::max(fitted.width(), titleWidth(dialog)), fitted.height());
    // When the box is cancelled, the call returns the text it started with, as the Prompter
    // requires.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : text;
}
