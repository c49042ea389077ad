// The characters that markup (HTML, the XML of OpenDocument) must write as references.
#pragma once

#include "Utf8Writer.h"

namespace exporters
{

struct MarkupReferences {
    bool apostrophe = false; // as &#39;
    bool blanks = false;     // tabs and line breaks, which an XML attribute would read as spaces
};

// Writes the reference for a character that needs one and says whether it did; for use as the
// escape of Utf8Buffer::append.
bool appendMarkupReference(char16_t unit, Utf8Buffer &buffer, MarkupReferences references);

} // namespace exporters
