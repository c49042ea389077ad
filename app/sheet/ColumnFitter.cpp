#include "ColumnFitter.h"

#include <algorithm>
#include <unordered_set>

namespace
{

constexpr float Unknown = -1;

// Decodes one UTF-8 sequence at `pos`, advancing it. Cells are stored from QString, so the
// bytes are well formed.
char32_t nextCode(std::string_view s, size_t &pos)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> extra);
    for (int i = 1; i <= extra && pos + i < s.size(); ++i)
        code = (code << 6) | (byte(pos + i) & 0x3F);
    pos += extra + 1;
    return code;
}

} // namespace

ColumnFitter::ColumnFitter(const QFont &font)
    : metrics_(font), exact_(font), advances_(0x10000, Unknown)
{
    for (char32_t code = 0; code < ascii_.size(); ++code)
        ascii_[code] = advance(code);
    digitAlike_ = digitsAlike();
}

// Two digits can stand for each other in a measurement when they have one advance and the same
// width beside every printable ASCII character on either side: swapping one for the other then
// changes no text's width. A font that kerns a few digit pairs (Arial's "11") still has most of
// its digits alike, so a column of numbers takes few measurements either way.
std::array<char, 10> ColumnFitter::digitsAlike() const
{
    std::array<std::vector<qreal>, 10> widths;
    for (int digit = 0; digit < 10; ++digit) {
        const QChar d(u'0' + digit);
        widths[digit].push_back(metrics_.horizontalAdvance(d));
        for (char16_t other = u' '; other <= u'~'; ++other) {
            widths[digit].push_back(metrics_.horizontalAdvance(QString(d) + QChar(other)));
            widths[digit].push_back(metrics_.horizontalAdvance(QString(QChar(other)) + d));
        }
    }
    std::array<char, 10> alike{};
    for (int digit = 0; digit < 10; ++digit) {
        int first = 0;
        while (widths[first] != widths[digit])
            ++first;
        alike[digit] = static_cast<char>('0' + first);
    }
    return alike;
}

float ColumnFitter::advance(char32_t code)
{
    if (code >= advances_.size())
        return static_cast<float>(metrics_.horizontalAdvance(QString::fromUcs4(&code, 1)));
    float &known = advances_[code];
    if (known == Unknown)
        known = static_cast<float>(metrics_.horizontalAdvance(QChar(code)));
    return known;
}

float ColumnFitter::estimate(std::string_view utf8)
{
    float width = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        if (byte < ascii_.size()) {
            width += ascii_[byte];
            ++pos;
        } else {
            width += advance(nextCode(utf8, pos));
        }
    }
    return width;
}

// Kerning and rounding move a shaped width a little away from the sum of its advances.
float ColumnFitter::slack(float widest)
{
    return 2 + widest / 10;
}

// Texts that shape alike measure alike: when digits are interchangeable, "12,5" and "98,1" need
// one measurement between them. The key is written into a buffer the caller reuses.
void ColumnFitter::shapeKey(std::string_view utf8, std::string &key) const
{
    key.assign(utf8);
    for (char &c : key) {
        if (c >= '0' && c <= '9')
            c = digitAlike_[c - '0'];
    }
}

// The header row is measured exactly; the data cells are estimated, and only those that might
// be wider than the header and the default width are measured.
std::vector<int> ColumnFitter::widths(const Sheet &sheet)
{
    const int columns = sheet.columnCount() + 1;
    std::vector<int> width(columns, DefaultWidth);
    for (int column = 0; column < columns; ++column)
        width[column] = std::max(DefaultWidth, textWidth(sheet.cell(column, 0)));

    std::vector<float> widest(columns, 0);
    sheet.visitCells([&](int column, int row, std::string_view text) {
        if (row > 0)
            widest[column] = std::max(widest[column], estimate(text));
    });

    const auto mayWiden = [&](int column) {
        return widest[column] + slack(widest[column]) >= width[column];
    };
    std::vector<std::unordered_set<std::string>> candidates(columns);
    std::string key;
    sheet.visitCells([&](int column, int row, std::string_view text) {
        if (row == 0 || !mayWiden(column) ||
            estimate(text) < widest[column] - slack(widest[column]))
            return;
        shapeKey(text, key);
        if (!candidates[column].contains(key))
            candidates[column].insert(key);
    });

    for (int column = 0; column < columns; ++column) {
        for (const std::string &text : candidates[column])
            width[column] = std::max(width[column], textWidth(QString::fromStdString(text)));
        width[column] += Margin;
    }
    return width;
}
