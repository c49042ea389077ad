/*
 * Writes a PDF through a buffer flushed to the device every megabyte, recording each object's byte
 * offset by its number so finish can write the cross-reference table and trailer. The constructor
 * writes the header, objects follow in any numbering order, and finish comes last; a failed write
 * or an unwritten object is reported through the writeFailed callback. The pdf helpers format
 * numbers, strings and glyph codes for the file's contents.
 */
#include "PdfFile.h"

#include "common/DecimalDigits.h"

#include <QIODevice>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace
{

constexpr std::size_t flushAt = 1 << 20;

void appendInteger(std::string &out, long long value)
{
    // 24 characters hold any long long, the longest being 20 with its sign.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

PdfFile::PdfFile(QIODevice &out, std::function<void()> writeFailed)
    : out_(out), writeFailed_(std::move(writeFailed))
{
    // The comment of bytes above 127 tells transfer programs that the file is binary.
    append("%PDF-1.6\n%\xE2\xE3\xCF\xD3\n");
}

void PdfFile::beginObject(int number)
{
    const auto index = static_cast<std::size_t>(number - 1);
    if (offsets_.size() <= index)
        offsets_.resize(index + 1, -1);
    // The object's position is the bytes already flushed plus those buffered; numbers start at 1,
    // so number n is slot n - 1, and skipped numbers stay -1.
    offsets_[index] = offset_ + static_cast<long long>(buffer_.size());
    appendInteger(buffer_, number);
    append(" 0 obj\n");
}

void PdfFile::writeObject(int number, std::string_view body)
{
    beginObject(number);
    append(body);
    append("\nendobj\n");
}

void PdfFile::writeDeflatedStream(int number, std::string_view dictionary, std::string_view data)
{
    beginObject(number);
    append("<<");
    append(dictionary);
    append("/Filter/FlateDecode/Length ");
    // Length is the byte count of data as given, which is already compressed.
    appendInteger(buffer_, static_cast<long long>(data.size()));
    append(">>\nstream\n");
    append(data);
    append("\nendstream\nendobj\n");
}

void PdfFile::finish(int catalog, int info)
{
    const long long xref = offset_ + static_cast<long long>(buffer_.size());
    offsets_.resize(static_cast<std::size_t>(lastObject_), -1);
    append("xref\n0 ");
    appendInteger(buffer_, lastObject_ + 1);
    // The section starts at object 0, the head of the free list, so it holds one entry more than
    // there are objects.
    append("\n0000000000 65535 f \n");
    for (const long long offset : offsets_) {
        if (offset < 0)
            writeFailed_(); // a reserved object left unwritten: the file would be broken
        char entry[21];
        // Each entry is exactly 20 bytes, ten offset digits included; the array has room for the
        // terminating zero.
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", offset);
        append(entry);
    }
    std::string trailer = "trailer\n<</Size ";
    appendInteger(trailer, lastObject_ + 1);
    trailer += "/Root ";
    appendInteger(trailer, catalog);
    trailer += " 0 R/Info ";
    appendInteger(trailer, info);
    trailer += " 0 R>>\nstartxref\n";
    appendInteger(trailer, xref);
    trailer += "\n%%EOF\n";
    append(trailer);
    flush();
}

void PdfFile::append(std::string_view bytes)
{
    buffer_.append(bytes);
    if (buffer_.size() >= flushAt)
        flush();
}

void PdfFile::flush()
{
    const auto size = static_cast<qint64>(buffer_.size());
    if (out_.write(buffer_.data(), size) != size)
        writeFailed_();
    offset_ += size;
    buffer_.clear();
}

namespace pdf
{

namespace
{

constexpr long long scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

} // namespace

void appendNumber(std::string &out, double value, int decimals)
{
    char text[maxNumberSize];
    out.append(text, writeNumber(text, value, decimals));
}

void appendScaled(std::string &out, long long scaled, int decimals)
{
    char text[maxNumberSize];
    out.append(text, writeScaled(text, scaled, decimals));
}

char *writeNumber(char *at, double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 6);
    // Decimals are clamped to 0 to 6, the range of scales; the value is then scaled and rounded,
    // so 1.2345 with 2 decimals becomes 123.
    return writeScaled(at, roundToInteger(value * double(scales[decimals])), decimals);
}

char *writeScaled(char *at, long long scaled, int decimals)
{
    int places = std::clamp(decimals, 0, 6);
    if (scaled < 0)
        *at++ = '-';
    // The magnitude is taken in unsigned arithmetic, which also holds that of the smallest long
    // long.
    std::uint64_t units = scaled < 0 ? 0ULL - static_cast<std::uint64_t>(scaled)
                                     : static_cast<std::uint64_t>(scaled);
    // The decimals without their trailing zeros, after at least one digit of the whole part;
    // written from the end, the length being known first.
    for (; places > 0 && units % 10 == 0; --places)
        units /= 10;
    // Example: 12500 with 3 decimals loses two zeros to 125 with 1 place, giving 2 whole digits
    // and 4 characters, 12.5; 5 with 2 decimals still gets one whole digit, 0.05.
    const int wholeDigits = std::max(decimaldigits::countOf(units) - places, 1);
    char *const end = at + wholeDigits + (places > 0 ? 1 + places : 0);
    char *digit = decimaldigits::writeBackwards(end, units, places);
    if (places > 0)
        *--digit = '.';
    decimaldigits::writeBackwards(digit, units, wholeDigits);
    return end;
}

std::string reference(int object)
{
    return std::to_string(object) + " 0 R";
}

std::string textString(const QString &text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    // UTF-16 big-endian after a byte order mark, four hex digits per UTF-16 unit: "A" gives
    // <FEFF0041>.
    std::string out = "<FEFF";
    for (const QChar c : text)
        for (const int shift : {12, 8, 4, 0})
            out += hex[(c.unicode() >> shift) & 0xF];
    out += '>';
    return out;
}

void appendCodes(std::string &out, const quint32 *begin, const quint32 *end)
{
    // Room for every byte escaped, written in place: most texts are a few glyphs.
    const std::size_t start = out.size();
    out.resize(start + 2 + 4 * static_cast<std::size_t>(end - begin));
    char *at = out.data() + start;
    *at++ = '(';
    for (const quint32 *code = begin; code != end; ++code) {
        // Each code goes out as two bytes, high then low, so only its low 16 bits are used.
        for (const char byte : {char(*code >> 8), char(*code & 0xFF)}) {
            if (byte == '(' || byte == ')' || byte == '\\')
                *at++ = '\\';
            if (byte == '\r') { // a bare carriage return would be read as a line end
                *at++ = '\\';
                *at++ = 'r';
            } else {
                *at++ = byte;
            }
        }
    }
    *at++ = ')';
    // Trims the reserved room to what was written.
    out.resize(static_cast<std::size_t>(at - out.data()));
}

} // namespace pdf
