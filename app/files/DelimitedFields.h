// Walks a delimited text field by field. CR LF, LF and CR each end a line, and a last line
// without an ending is a whole line, as in TextLines.
//
// A field that begins with a double quote and has its closing quote just before a delimiter, a
// line end or the end of the text is quoted, as spreadsheet programs write a field that holds
// the delimiter, a quote or a line break: the quotes go, a doubled quote inside stands for one,
// and each line break inside becomes one space, since a cell holds one line. Every other field,
// a stray quote included, is taken as it stands.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

class DelimitedFields
{
  public:
    struct Field {
        QStringView text; // valid until the next call
        bool endsLine = false;
    };

    DelimitedFields(QStringView text, QChar delimiter);

    // The next field; false when the text is used up.
    bool next(Field &field);

  private:
    // The end of the quoted field that starts at `start`, past its closing quote, or -1 when
    // the field is not quoted after all.
    qsizetype quotedFieldEnd(qsizetype start) const;
    qsizetype nextQuote(qsizetype from) const;
    qsizetype plainFieldEnd(qsizetype start) const;
    bool endsField(qsizetype at) const;

    QStringView text_;
    QChar delimiter_;
    qsizetype at_ = 0;
    bool lineOpen_ = false;
    // Past this point the text holds no quote: remembered so that many unclosed quotes do not
    // each search to the end.
    mutable qsizetype noQuoteFrom_;
    QString unquoted_;
};
