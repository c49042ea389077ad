/*
 * Distance plot window with no print button, centred on its screen each time it is shown.
 */
#include "TOutputFrm.h"

#include "ChartCommander.h"

#include <QScreen>

TOutputFrm::TOutputFrm(QWidget *parent) : plots::PlotWindow(QStringLiteral("OutputFrm"), parent)
{
    commander()->setPrintVisible(false);
}

void TOutputFrm::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = this->screen()) {
        // The frame geometry includes the title bar, so the whole window is centred.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    plots::PlotWindow::showEvent(event);
}
