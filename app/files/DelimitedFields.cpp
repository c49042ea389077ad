/*
 * Splits delimited text into fields, one per call to next. At the current position it takes a
 * quoted field when quotedFieldEnd finds a closing quote followed by a field end. Otherwise it
 * takes the plain run up to a delimiter or line break, then steps past that delimiter or line
 * ending. lineOpen_ records that a delimiter was just passed, so a trailing delimiter still yields
 * one empty field. noQuoteFrom_ carries over between calls so that quote searches are not
 * repeated.
 */
#include "DelimitedFields.h"

#include "CellLines.h"

#include <algorithm>

DelimitedFields::DelimitedFields(QStringView text, QChar delimiter)
    : text_(text), delimiter_(delimiter), noQuoteFrom_(text.size() + 1)
{
}

bool DelimitedFields::next(Field &field)
{
    // For "a,b," the delimiter after b leaves lineOpen_ set with at_ at the end, so one more empty
    // field is returned before false.
    if (!lineOpen_ && at_ >= text_.size())
        return false;
    const qsizetype quotedEnd = at_ < text_.size() && text_[at_] == u'"' ? quotedFieldEnd(at_) : -1;
    qsizetype end;
    if (quotedEnd >= 0) {
        // quotedEnd lies past the closing quote, so both quotes drop out: for "ab" in quotes at 0,
        // quotedEnd is 4 and the slice is the 2 characters ab.
        unquoted_ = text_.sliced(at_ + 1, quotedEnd - at_ - 2).toString();
        unquoted_.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        unquoted_ = joinCellLines(std::move(unquoted_));
        // The field views unquoted_, so the next quoted field overwrites it.
        field.text = unquoted_;
        end = quotedEnd;
    } else {
        end = plainFieldEnd(at_);
        field.text = text_.sliced(at_, end - at_);
    }
    lineOpen_ = end < text_.size() && text_[end] == delimiter_;
    field.endsLine = !lineOpen_;
    at_ = end;
    if (lineOpen_)
        ++at_;
    else if (at_ < text_.size())
        at_ += text_[at_] == u'\r' && at_ + 1 < text_.size() && text_[at_ + 1] == u'\n' ? 2 : 1;
    return true;
}

qsizetype DelimitedFields::quotedFieldEnd(qsizetype start) const
{
    for (qsizetype from = start + 1;;) {
        const qsizetype quote = nextQuote(from);
        if (quote < 0)
            return -1;
        // A doubled quote is an escaped quote inside the field: both are skipped and the search
        // goes on.
        if (quote + 1 < text_.size() && text_[quote + 1] == u'"') {
            from = quote + 2;
            continue;
        }
        // A closing quote not followed by a field end means the whole field, opening quote
        // included, is read as plain text.
        return endsField(quote + 1) ? quote + 1 : -1;
    }
}

qsizetype DelimitedFields::nextQuote(qsizetype from) const
{
    if (from >= noQuoteFrom_)
        return -1;
    const qsizetype quote = text_.indexOf(u'"', from);
    // Remembers that no quote lies at or after from.
    if (quote < 0)
        noQuoteFrom_ = from;
    return quote;
}

qsizetype DelimitedFields::plainFieldEnd(qsizetype start) const
{
    const QChar *begin = text_.data();
    const QChar *stop = std::find_if(begin + start, begin + text_.size(), [this](QChar c) {
        return c == delimiter_ || c == u'\n' || c == u'\r';
    });
    return stop - begin;
}

bool DelimitedFields::endsField(qsizetype at) const
{
    if (at >= text_.size())
        return true;
    const QChar c = text_[at];
    return c == delimiter_ || c == u'\n' || c == u'\r';
}
