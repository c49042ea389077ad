/*
 * Maps one UTF-16 unit to its character reference. <, >, & and " are always mapped, while the
 * apostrophe and tab, LF and CR are mapped only when their flag is set. On false the caller keeps
 * the unit. For example, '\n' with blanks set gives "&#10;".
 */
#include "MarkupReferences.h"

namespace exporters
{

bool appendMarkupReference(char16_t unit, Utf8Buffer &buffer, MarkupReferences references)
{
    switch (unit) {
    case u'<':
        buffer << "&lt;";
        return true;
    case u'>':
        buffer << "&gt;";
        return true;
    case u'&':
        buffer << "&amp;";
        return true;
    case u'"':
        buffer << "&quot;";
        return true;
    case u'\'':
        if (!references.apostrophe)
            return false;
        buffer << "&#39;";
        return true;
    case u'\t':
    case u'\n':
    case u'\r':
        if (!references.blanks)
            return false;
        buffer << (unit == u'\t' ? "&#9;" : unit == u'\n' ? "&#10;" : "&#13;");
        return true;
    default:
        return false;
    }
}

} // namespace exporters
