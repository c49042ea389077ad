// An XML part of an OpenDocument package written straight into UTF-8: a report of millions of
// cells makes no text per element or attribute. Written as Qt's XML stream writer writes the same
// calls: the namespaces declared on the root element, an element with no content closed at once,
// markup characters as references (tabs and line breaks too within attributes).
#pragma once

#include <QStringView>

#include <utility>
#include <vector>

namespace exporters
{

class Progress;
class Utf8Writer;

struct XmlNamespace {
    const char *prefix;
    const char *uri;
};

inline constexpr XmlNamespace officeNs{"office",
                                       "urn:oasis:names:tc:opendocument:xmlns:office:1.0"};
inline constexpr XmlNamespace styleNs{"style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"};
inline constexpr XmlNamespace textNs{"text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"};
inline constexpr XmlNamespace tableNs{"table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"};
inline constexpr XmlNamespace foNs{"fo",
                                   "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"};
inline constexpr XmlNamespace numberNs{"number",
                                       "urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"};
inline constexpr XmlNamespace svgNs{"svg",
                                    "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"};

// Element and attribute names are string literals. A text that XML cannot hold (a control
// character other than tab and line breaks, a lone surrogate, U+FFFE or U+FFFF) fails the export.
class OdfXml
{
  public:
    // Writes the XML declaration.
    OdfXml(Utf8Writer &out, const Progress &progress);

    void start(const XmlNamespace &ns, const char *name);
    void end();
    void attribute(const XmlNamespace &ns, const char *name, QStringView value);
    void text(QStringView value);
    // Ends every element still open.
    void finish();

    // <style:style name family> with its properties element; the caller ends both.
    void styleWith(QStringView name, QStringView family, QStringView parent = {});
    void textProperties(bool bold, bool underline);
    void paragraph(QStringView style, QStringView value);
    void fontFaces();

  private:
    void name(const XmlNamespace &ns, const char *name);
    void closeStartTag();
    void checked(QStringView value) const;

    Utf8Writer &out_;
    const Progress &progress_;
    std::vector<std::pair<const XmlNamespace *, const char *>> open_;
    bool startTagOpen_ = false;
    bool rootWritten_ = false;
};

} // namespace exporters
