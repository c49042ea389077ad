/*
 * Builds a shared fixture report whose texts exporters must escape or encode: markup and RTF
 * characters, control characters, characters outside the basic plane, empty and number-like texts.
 * It also gives the paths of kept expected files.
 */
#include "EscapedTexts.h"

#include <QDir>

PreparedReport escapedTextsReport()
{
    const QStringList texts = {
        QStringLiteral("plain"),
        QStringLiteral("Ωμέγα"),
        QStringLiteral("€ 3"),
        QStringLiteral("😀"),
        QStringLiteral("a😀b𝛑"),
        QStringLiteral("<b>&amp;\"q\" 'a'</b>"),
        QStringLiteral("{\\rtf1} \\par"),
        QStringLiteral("two\nlines"),
        QStringLiteral("tab\there\x7f"),
        QString(),
        QStringLiteral("1.250"),
        QStringLiteral("-3.5e-07"),
    };
    ReportContent content;
    content.title = QStringLiteral("Τίτλος <&> \"{😀}\"");
    ReportSection section;
    section.caption = QStringLiteral("Λεζάντα 'α' & \\ 𝛑");
    section.table.addColumn(QStringLiteral("v"));
    section.table.addColumn(QStringLiteral("Ω😀"));
    section.table.addColumn(QStringLiteral("<th>"));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString &text = texts[i];
        // An empty text cannot serve as a row label, so that row is named "r" plus its index; the
        // cells are the text, "x" plus the index, and the text twice.
        section.table.appendRow(text.isEmpty() ? QStringLiteral("r%1").arg(i) : text,
                                {text, QStringLiteral("x%1").arg(i), text + text});
    }
    content.sections.push_back(section);
    // A second section carries only a caption, with a table that has no columns.
    ReportSection empty;
    empty.caption = QStringLiteral("Χωρίς πίνακα");
    content.sections.push_back(empty);
    return PreparedReport(content, PageSetup{});
}

QString keptFile(const QString &name)
{
    // The name is joined onto the EXPORT_FIXTURES folder.
    return QDir(EXPORT_FIXTURES).filePath(name);
}
