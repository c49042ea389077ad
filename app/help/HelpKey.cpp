#include "HelpKey.h"

#include "HelpTopics.h"
#include "HelpWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace help
{

HelpKey::HelpKey(HelpWindow &window) : window_(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

// A key goes to the focus widget of the window in front, so that widget's window is the one
// the user asks about.
bool HelpKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
        return false;
    window_.showSection(anchorForWindow(static_cast<QWidget *>(watched)->window()));
    return true;
}

} // namespace help
