// Finds a word in the manual as a reader means it: regardless of case and accents, so that
// "αναλυση" finds "Ανάλυση" and a final ς matches σ.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class QTextDocument;

namespace help
{

// Each character without its accents and in its case-folded form; the length is unchanged, so
// positions in the folded text are positions in the original.
QString foldedForSearch(QStringView text);

class ManualSearch
{
  public:
    explicit ManualSearch(const QTextDocument &document);

    // The cursor positions at which the text starts in the document; none for an empty text.
    QList<int> find(const QString &text) const;

  private:
    QString folded_;
};

} // namespace help
