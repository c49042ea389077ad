#include "TextEncoding.h"

#include "SheetFileError.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <bitset>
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

// QString::fromUtf8 would drop a U+FEFF at the start, which here is a cell's character.
QString fromUtf8(QByteArrayView bytes)
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(bytes);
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
        return fromUtf8(QByteArrayView(bytes).sliced(Utf8Bom.size()));
    if (QByteArrayView(bytes).isValidUtf8())
        return fromUtf8(bytes);
    QStringDecoder greek(GreekCodePage);
    if (!greek.isValid())
        throw SheetFileError("the Greek code page windows-1253 is not available to read the file");
    return greek.decode(bytes);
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
