/*
 * Shows the preview's file, page set-up and printer dialogs with Qt and the program's
 * PageSetupDialog; file dialogs open in the last remembered folder and remember the folder of each
 * chosen file.
 */
#include "StandardPreviewDialogs.h"

#include "PageSetupDialog.h"
#include "common/LastFolder.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

PreviewDialogs::~PreviewDialogs() = default;

namespace
{

// The next file dialog opens where this one chose a file.
QString remembered(const QString &path)
{
    // A cancelled dialog gives an empty path, which leaves the remembered folder as it was.
    if (!path.isEmpty())
        lastfolder::rememberFileIn(path);
    return path;
}

} // namespace

QString StandardPreviewDialogs::saveFileName(QWidget *parent, const QString &caption,
                                             const QString &filter, const QString &suffix)
{
    QFileDialog dialog(parent, caption, lastfolder::folder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // Keeps the overwrite confirmation for an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    return remembered(dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0)
                                                         : QString());
}

QString StandardPreviewDialogs::openFileName(QWidget *parent, const QString &caption,
                                             const QString &filter)
{
    return remembered(QFileDialog::getOpenFileName(parent, caption, lastfolder::folder(), filter));
}

std::optional<PageSetup> StandardPreviewDialogs::pageSetup(QWidget *parent,
                                                           const PageSetup &current)
{
    PageSetupDialog dialog(current, parent);
    // A cancel gives nullopt, so the caller keeps its current set-up.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.setup();
}

bool StandardPreviewDialogs::choosePrinter(QWidget *parent, QPrinter &printer, int pageCount)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Εκτύπωση"));
    // Limits the page range the user can pick to the report's pages, counted from 1.
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}
