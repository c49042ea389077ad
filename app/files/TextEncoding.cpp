#include "TextEncoding.h"

#include "SheetFileError.h"
#include "common/Utf8Text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <memory>

namespace textencoding
{

namespace
{

constexpr char GreekCodePage[] = "windows-1253";
constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");
constexpr qsizetype ChunkSize = 1 << 20;

using CharacterSet = std::bitset<0x10000>;

// The characters of the Greek code page, taken from the converter itself: every byte whose
// character encodes back to that same byte. Without the converter the set is empty, and every
// text goes out as UTF-8.
std::unique_ptr<CharacterSet> greekCharacters()
{
    auto set = std::make_unique<CharacterSet>();
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray one(1, static_cast<char>(byte));
        const QString character = QStringDecoder(GreekCodePage).decode(one);
        if (character.size() != 1)
            continue;
        QStringEncoder encoder(GreekCodePage);
        const QByteArray back = encoder.encode(character);
        if (!encoder.hasError() && back == one)
            set->set(character.front().unicode());
    }
    return set;
}

[[noreturn]] void failWithoutGreekCodePage()
{
    throw SheetFileError("the Greek code page windows-1253 is not available to read the file");
}

// The UTF-8 of one byte of the code page: a character of the Basic Multilingual Plane.
struct Utf8Character {
    std::array<char, 3> bytes{};
    std::uint8_t size = 0;
};

// Calls `ascii` with each run of ASCII bytes, read eight at a time, and `other` with each byte
// between them.
template <typename Ascii, typename Other>
void forEachRun(std::string_view bytes, Ascii &&ascii, Other &&other)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080u;
    const char *at = bytes.data();
    const char *end = at + bytes.size();
    while (at != end) {
        const char *run = at;
        for (std::uint64_t word = 0; end - at >= 8; at += 8) {
            std::memcpy(&word, at, sizeof word);
            if (word & HighBits)
                break;
        }
        while (at != end && static_cast<uchar>(*at) < 0x80)
            ++at;
        ascii(run, at);
        if (at != end)
            other(static_cast<uchar>(*at++));
    }
}

} // namespace

// The UTF-8 of each byte of the Greek code page, taken from the converter; a single-byte code
// page decodes byte by byte exactly as a whole.
struct GreekUtf8Table {
    std::array<Utf8Character, 256> characters;

    GreekUtf8Table()
    {
        QStringDecoder greek(GreekCodePage);
        if (!greek.isValid())
            failWithoutGreekCodePage();
        for (int byte = 0; byte < 256; ++byte) {
            const QByteArray utf8 = QString(greek.decode(QByteArray(1, char(byte)))).toUtf8();
            Utf8Character &character = characters[static_cast<std::size_t>(byte)];
            character.size = static_cast<std::uint8_t>(std::min<qsizetype>(utf8.size(), 3));
            std::copy_n(utf8.begin(), character.size, character.bytes.begin());
        }
    }

    // Cells of numbers are ASCII, and are copied as they are.
    void appendUtf8Of(std::string_view bytes, std::string &utf8) const
    {
        forEachRun(
            bytes, [&](const char *begin, const char *end) { utf8.append(begin, end); },
            [&](uchar byte) {
                const Utf8Character &character = characters[byte];
                utf8.append(character.bytes.data(), character.size);
            });
    }
};

namespace
{

const CharacterSet &greekCharacterSet()
{
    static const std::unique_ptr<CharacterSet> set = greekCharacters();
    return *set;
}

enum class Characters { Ascii, GreekCodePage, Beyond };

Characters charactersOf(QStringView text)
{
    const CharacterSet &greek = greekCharacterSet();
    Characters found = Characters::Ascii;
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            continue;
        if (!greek.test(c.unicode()))
            return Characters::Beyond;
        found = Characters::GreekCodePage;
    }
    return found;
}

// Calls `use` with the text in chunks that never split a surrogate pair, while it returns true.
template <typename Use> void forEachChunk(QStringView text, Use &&use)
{
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = std::min(text.size(), start + ChunkSize);
        if (end < text.size() && text[end - 1].isHighSurrogate())
            ++end;
        if (!use(text.sliced(start, end - start)))
            return;
        start = end;
    }
}

// The reader's rule for UTF-8 over bytes of the code page, not all ASCII, that arrive in pieces.
// A UTF-8 sequence never spans an ASCII byte, so validity is checked up to the last one of each
// piece and the rest waits for the next.
class Utf8Detection
{
  public:
    void add(QByteArrayView bytes)
    {
        if (!started_) {
            started_ = true;
            marked_ = bytes.startsWith(Utf8Bom);
        }
        qsizetype lastAscii = bytes.size() - 1;
        while (lastAscii >= 0 && static_cast<uchar>(bytes[lastAscii]) >= 0x80)
            --lastAscii;
        if (lastAscii >= 0) {
            pending_ += bytes.first(lastAscii + 1);
            valid_ = valid_ && QByteArrayView(pending_).isValidUtf8();
            pending_.clear();
        }
        pending_ += bytes.sliced(lastAscii + 1);
    }

    // Once the bytes start with the byte order mark, or fail as UTF-8, the rest cannot change
    // the reading.
    bool decided() const { return marked_ || !valid_; }

    // Whether the reader would take the bytes as UTF-8, and so as other characters.
    bool readsAsUtf8() const
    {
        return marked_ || (valid_ && QByteArrayView(pending_).isValidUtf8());
    }

  private:
    QByteArray pending_;
    bool started_ = false;
    bool marked_ = false;
    bool valid_ = true;
};

} // namespace

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf8Bom))
        return utf8Text(QByteArrayView(bytes).sliced(Utf8Bom.size()));
    if (QByteArrayView(bytes).isValidUtf8())
        return utf8Text(bytes);
    QStringDecoder greek(GreekCodePage);
    if (!greek.isValid())
        failWithoutGreekCodePage();
    return greek.decode(bytes);
}

// Invalid sequences after the byte order mark become U+FFFD as decode() makes them; this rare
// file is converted whole.
EncodedText::EncodedText(const QByteArray &bytes) : bytes_(bytes)
{
    if (bytes.startsWith(Utf8Bom)) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(Utf8Bom.size());
        if (rest.isValidUtf8())
            start_ = Utf8Bom.size();
        else
            bytes_ = utf8Text(rest).toUtf8();
    } else if (!QByteArrayView(bytes).isValidUtf8()) {
        static const GreekUtf8Table table;
        greek_ = &table;
    }
}

std::string_view EncodedText::text() const
{
    return std::string_view(bytes_.data() + start_, std::size_t(bytes_.size() - start_));
}

std::string EncodedText::utf8Of(std::string_view piece) const
{
    std::string utf8;
    appendUtf8Of(piece, utf8);
    return utf8;
}

void EncodedText::appendUtf8Of(std::string_view piece, std::string &utf8) const
{
    if (greek_)
        greek_->appendUtf8Of(piece, utf8);
    else
        utf8 += piece;
}

// ASCII reads the same either way; other bytes of the code page only when they are not UTF-8.
Encoding encodingFor(QStringView text)
{
    switch (charactersOf(text)) {
    case Characters::Ascii:
        return Encoding::Windows1253;
    case Characters::Beyond:
        return Encoding::Utf8WithBom;
    case Characters::GreekCodePage:
        break;
    }
    QStringEncoder greek(GreekCodePage);
    Utf8Detection detection;
    forEachChunk(text, [&](QStringView chunk) {
        detection.add(QByteArray(greek.encode(chunk)));
        return !detection.decided();
    });
    return detection.readsAsUtf8() ? Encoding::Utf8WithBom : Encoding::Windows1253;
}

void encode(QStringView text, Encoding encoding, const std::function<void(QByteArrayView)> &put)
{
    const bool greek = encoding == Encoding::Windows1253;
    QStringEncoder encoder =
        greek ? QStringEncoder(GreekCodePage) : QStringEncoder(QStringEncoder::Utf8);
    if (!greek)
        put(Utf8Bom);
    forEachChunk(text, [&](QStringView chunk) {
        put(QByteArray(encoder.encode(chunk)));
        return true;
    });
}

} // namespace textencoding
