#include "ManualSearch.h"

#include <QTextDocument>

namespace help
{

QString foldedForSearch(QStringView text)
{
    QString folded(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A decomposed letter starts with its base letter; the accents follow it.
        const QString decomposed = QString(text[i]).normalized(QString::NormalizationForm_D);
        folded[i] = decomposed.front().toCaseFolded();
    }
    return folded;
}

// The raw text keeps one character for every cursor position, paragraph and table breaks
// included, so a match's index is its position in the document.
ManualSearch::ManualSearch(const QTextDocument &document)
    : folded_(foldedForSearch(document.toRawText()))
{
}

QList<int> ManualSearch::find(const QString &text) const
{
    QList<int> positions;
    const QString wanted = foldedForSearch(text.trimmed());
    if (wanted.isEmpty())
        return positions;
    for (qsizetype at = folded_.indexOf(wanted); at >= 0; at = folded_.indexOf(wanted, at + 1))
        positions << static_cast<int>(at);
    return positions;
}

} // namespace help
