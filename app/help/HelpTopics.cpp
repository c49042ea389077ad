/*
 * Turns a request for help into an anchor of the manual. For a window, the class names in each
 * widget's meta-object chain are matched against a fixed table, starting at the given widget and
 * moving up through its parents. A dialog's context number is looked up in a second table.
 * Anything unmatched goes to StartAnchor. namedAnchors gathers every anchor either table can
 * return, without repeats.
 */
#include "HelpTopics.h"

#include <QMetaObject>
#include <QWidget>

namespace help
{

const QString StartAnchor = QStringLiteral("start");

namespace
{

struct WindowTopic {
    const char *className;
    const char *anchor;
};

// Several classes may share one anchor, as the two report-preview entries do. A class derived from
// a listed one gets that class's anchor through the superClass walk below.
const WindowTopic WindowTopics[] = {
    {"TMainForm", "main-window"},
    {"TpreMainFrm", "new-sheet"},
    {"TOptionsFrm", "options"},
    {"TXLSFrm", "worksheet-chooser"},
    {"TKestAFCfrm", "analysis-dialog"},
    {"ReportPreview", "report-preview"},
    {"PageSetupDialog", "report-preview"},
    {"TOutputFrm", "distance-plot"},
    {"TOutPutFrm2", "configuration-plot"},
    {"plots::ChartEditDialog", "plot-tools"},
    {"TAboutBox", "menu-help"},
    {"QFileDialog", "files"},
    {"help::HelpWindow", "help"},
};

const struct {
    int contextId;
    const char *anchor;
} ContextTopics[] = {
    {12, "worksheet-chooser"},
    {14, "options"},
};

// The anchor of the most derived class of the widget that has one.
const char *anchorOfClass(const QWidget &widget)
{
    // The most derived class is tried first, so a listed subclass wins over its listed base.
    // Within one class, the first matching table entry wins.
    for (const QMetaObject *meta = widget.metaObject(); meta; meta = meta->superClass()) {
        for (const WindowTopic &topic : WindowTopics) {
            if (qstrcmp(meta->className(), topic.className) == 0)
                return topic.anchor;
        }
    }
    return nullptr;
}

} // namespace

QString anchorForContext(int contextId)
{
    for (const auto &topic : ContextTopics) {
        if (topic.contextId == contextId)
            return QString::fromLatin1(topic.anchor);
    }
    return StartAnchor;
}

QString anchorForWindow(const QWidget *window)
{
    // A widget with no entry of its own, such as a message box, hands the lookup to its parent.
    // The first ancestor with an anchor decides.
    for (const QWidget *widget = window; widget; widget = widget->parentWidget()) {
        if (const char *anchor = anchorOfClass(*widget))
            return QString::fromLatin1(anchor);
    }
    return StartAnchor;
}

QStringList namedAnchors()
{
    QStringList anchors{StartAnchor};
    for (const WindowTopic &topic : WindowTopics)
        anchors << QString::fromLatin1(topic.anchor);
    for (const auto &topic : ContextTopics)
        anchors << QString::fromLatin1(topic.anchor);
    // "report-preview" appears twice in WindowTopics, and "worksheet-chooser" and "options" appear
    // in both tables. Without this, the list would repeat them.
    anchors.removeDuplicates();
    return anchors;
}

} // namespace help
