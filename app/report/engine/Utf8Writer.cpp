/*
 * Encodes runs of non-ASCII text into the buffer, passes gathered bytes to the device, and counts
 * the UTF-16 units of UTF-8 text.
 */
#include "Utf8Writer.h"

#include "ReportExporters.h"

#include <QIODevice>

namespace exporters
{

qsizetype Utf8Buffer::appendNonAscii(QStringView text, qsizetype from)
{
    qsizetype end = from;
    // The whole run of units at or above 0x80 is taken, so both halves of a surrogate pair are
    // encoded together; the caller resumes at the returned index.
    while (end < text.size() && text[end].unicode() >= 0x80)
        ++end;
    const QByteArray utf8 = text.sliced(from, end - from).toUtf8();
    bytes_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    return end;
}

void Utf8Writer::flush()
{
    const std::string_view data = bytes();
    const auto size = static_cast<qint64>(data.size());
    if (size > 0 && out_.write(data.data(), size) != size)
        progress_.fail();
    // The buffer is emptied even after a failed write.
    clear();
}

qsizetype utf16Length(std::string_view utf8)
{
    qsizetype units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

} // namespace exporters
