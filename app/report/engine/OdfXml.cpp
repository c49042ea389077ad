/*
 * Writes OpenDocument XML by hand into a Utf8Writer. start leaves its tag open so attributes can
 * follow, and the next start, text or end closes it; end writes "/>" when nothing came between. A
 * stack of open names lets end write the matching close tag, and the first start declares all
 * seven namespaces. Every attribute and text value is checked for characters XML can hold, failing
 * the export otherwise, then escaped.
 */
#include "OdfXml.h"

#include "MarkupReferences.h"
#include "ReportExporters.h"
#include "Utf8Writer.h"

namespace exporters
{

namespace
{

const XmlNamespace *const declaredOnRoot[] = {&officeNs, &styleNs,  &textNs, &tableNs,
                                              &foNs,     &numberNs, &svgNs};

// Whether XML 1.0 can hold every character of the text.
bool isXmlText(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r')
            return false;
        if (unit == 0xFFFE || unit == 0xFFFF || QChar::isLowSurrogate(unit))
            return false;
        // A high surrogate is valid only when a low one follows; ++i then steps over the pair. "a"
        // followed by a lone U+D83D fails.
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 == text.size() || !QChar::isLowSurrogate(text[i + 1].unicode()))
                return false;
            ++i;
        }
    }
    return true;
}

// The markup characters as references; within an attribute tabs and line breaks too, which a
// reader would otherwise take for blanks.
void escaped(Utf8Buffer &out, QStringView text, bool inAttribute)
{
    out.append(text, [inAttribute](char16_t unit, Utf8Buffer &buffer) {
        // Tabs and line breaks become references only inside attributes. The apostrophe is never
        // escaped, since attribute values are always in double quotes.
        return appendMarkupReference(unit, buffer, {.blanks = inAttribute});
    });
}

} // namespace

OdfXml::OdfXml(Utf8Writer &out, const Progress &progress) : out_(out), progress_(progress)
{
    // No newline follows, so the root element comes straight after the declaration.
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}

void OdfXml::name(const XmlNamespace &ns, const char *name)
{
    out_ << ns.prefix << ':' << name;
}

void OdfXml::closeStartTag()
{
    if (startTagOpen_)
        out_ << '>';
    startTagOpen_ = false;
}

void OdfXml::checked(QStringView value) const
{
    if (!isXmlText(value))
        progress_.fail();
}

void OdfXml::start(const XmlNamespace &ns, const char *elementName)
{
    closeStartTag();
    out_ << '<';
    name(ns, elementName);
    // Only the very first element, the root, gets the namespace declarations.
    if (!rootWritten_)
        for (const XmlNamespace *declared : declaredOnRoot)
            out_ << " xmlns:" << declared->prefix << "=\"" << declared->uri << '"';
    rootWritten_ = true;
    // Only the name pointer is kept, which relies on names being string literals.
    open_.emplace_back(&ns, elementName);
    startTagOpen_ = true;
}

void OdfXml::end()
{
    const auto [ns, elementName] = open_.back();
    open_.pop_back();
    // A start tag that is still open means nothing was written inside, so the element closes
    // itself.
    if (startTagOpen_) {
        out_ << "/>";
        startTagOpen_ = false;
    } else {
        out_ << "</";
        name(*ns, elementName);
        out_ << '>';
    }
    out_.pieceDone();
}

void OdfXml::attribute(const XmlNamespace &ns, const char *attributeName, QStringView value)
{
    // Must be called while the start tag is still open, that is before any text or child element;
    // otherwise the attribute would land in the content.
    checked(value);
    out_ << ' ';
    name(ns, attributeName);
    out_ << "=\"";
    escaped(out_, value, true);
    out_ << '"';
}

void OdfXml::text(QStringView value)
{
    checked(value);
    // The value is checked before the tag is closed, so an invalid text fails before anything of
    // it is written.
    closeStartTag();
    escaped(out_, value, false);
}

void OdfXml::finish()
{
    while (!open_.empty())
        end();
    out_ << '\n';
}

void OdfXml::styleWith(QStringView name, QStringView family, QStringView parent)
{
    start(styleNs, "style");
    attribute(styleNs, "name", name);
    attribute(styleNs, "family", family);
    // The optional parent is written as the data style, the way the N3 number format reaches the
    // Three cell style.
    if (!parent.isEmpty())
        attribute(styleNs, "data-style-name", parent);
}

void OdfXml::textProperties(bool bold, bool underline)
{
    start(styleNs, "text-properties");
    attribute(styleNs, "font-name", u"Arial");
    attribute(foNs, "font-size", u"10pt");
    if (bold)
        attribute(foNs, "font-weight", u"bold");
    if (underline) {
        attribute(styleNs, "text-underline-style", u"solid");
        attribute(styleNs, "text-underline-width", u"auto");
        attribute(styleNs, "text-underline-color", u"font-color");
    }
    end();
}

void OdfXml::paragraph(QStringView style, QStringView value)
{
    start(textNs, "p");
    if (!style.isEmpty())
        attribute(textNs, "style-name", style);
    text(value);
    end();
}

void OdfXml::fontFaces()
{
    start(officeNs, "font-face-decls");
    // These two faces are the names that textProperties and the CSS fonts use.
    for (const QStringView family : {u"Arial", u"Times New Roman"}) {
        start(styleNs, "font-face");
        attribute(styleNs, "name", family);
        // The family is quoted, for example 'Times New Roman'.
        attribute(svgNs, "font-family", u'\'' + family.toString() + u'\'');
        end();
    }
    end();
}

} // namespace exporters
