/*
 * Scrolls one page and turns wheel steps beyond either end into requests for the neighbouring
 * page.
 */
#include "PageScrollArea.h"

#include <QScrollBar>
#include <QWheelEvent>

void PageScrollArea::showTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void PageScrollArea::showBottom()
{
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void PageScrollArea::wheelEvent(QWheelEvent *event)
{
    const int turn = event->angleDelta().y();
    const QScrollBar *bar = verticalScrollBar();
    // At an end the turn is accepted, so nothing scrolls, and the matching signal is sent;
    // otherwise the area scrolls as usual.
    if (turn < 0 && bar->value() == bar->maximum()) {
        event->accept();
        emit turnedPastBottom();
    } else if (turn > 0 && bar->value() == bar->minimum()) {
        event->accept();
        emit turnedPastTop();
    } else {
        QScrollArea::wheelEvent(event);
    }
}
