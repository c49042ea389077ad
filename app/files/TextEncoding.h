// The characters of every file this program writes and reads. Sheets made on Windows are in the
// Greek code page, and the reader takes a file as UTF-8 when it starts with the byte order mark
// or is valid UTF-8, as windows-1253 otherwise. Bytes of the Greek code page can form valid UTF-8
// ("Χ²" is D7 B2), so a writer may use the code page only where the reader would take its bytes
// back as the same text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <string>
#include <string_view>

namespace textencoding
{

enum class Encoding { Windows1253, Utf8WithBom };

// The text of the bytes by the rule above; a U+FEFF after the byte order mark is the text's own
// first character. Throws SheetFileError when the code page is needed and not available.
QString decode(const QByteArray &bytes);

struct GreekUtf8Table;

// A file's bytes read by the rule above, a piece at a time: each piece of its text() gives in
// utf8Of() the UTF-8 of what decode() makes of it, so that a large file is split into lines and
// cells with no decoded copy of the whole. CR and LF are the same bytes in either encoding.
class EncodedText
{
  public:
    // Throws SheetFileError when the code page is needed and not available.
    explicit EncodedText(const QByteArray &bytes);

    std::string_view text() const;
    std::string utf8Of(std::string_view piece) const;
    // The same UTF-8 appended to `utf8`, for a reader that packs cells into one buffer.
    void appendUtf8Of(std::string_view piece, std::string &utf8) const;

  private:
    QByteArray bytes_;
    qsizetype start_ = 0;
    const GreekUtf8Table *greek_ = nullptr;
};

// windows-1253 when every character of the text has a place in it and decode() gives the text
// back from those bytes exactly, otherwise UTF-8 with a BOM.
Encoding encodingFor(QStringView text);

// Hands the text in the encoding to `put`, chunk by chunk, so that no second copy of a large
// file is held.
void encode(QStringView text, Encoding encoding, const std::function<void(QByteArrayView)> &put);

} // namespace textencoding
