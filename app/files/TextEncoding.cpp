#include "TextEncoding.h"

#include "SheetFileError.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

bool fitsGreekCodePage(QStringView text)
{
    const CharacterSet &greek = greekCharacterSet();
    for (QChar c : text) {
        if (!greek.test(c.unicode()))
            return false;
    }
    return true;
}

// Calls `use` with the text in chunks that never split a surrogate pair.
template <typename Use> void forEachChunk(QStringView text, Use &&use)
{
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = std::min(text.size(), start + ChunkSize);
        if (end < text.size() && text[end - 1].isHighSurrogate())
            ++end;
        use(text.sliced(start, end - start));
        start = end;
    }
}

// QString::fromUtf8 would drop a U+FEFF at the start, which here is a cell's character.
QString fromUtf8(QByteArrayView bytes)
{
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(bytes);
}

// The reader's rule for UTF-8, over bytes that arrive in pieces: a UTF-8 sequence never spans
// an ASCII byte, so validity is checked up to the last one of each piece and the rest waits.
class Utf8Detection
{
  public:
    void add(QByteArrayView bytes)
    {
        if (!started_) {
            started_ = true;
            marked_ = bytes.startsWith(Utf8Bom);
        }
        nonAscii_ = nonAscii_ || std::any_of(bytes.begin(), bytes.end(),
                                             [](char c) { return static_cast<uchar>(c) >= 0x80; });
        pending_ += bytes;
        qsizetype lastAscii = pending_.size() - 1;
        while (lastAscii >= 0 && static_cast<uchar>(pending_[lastAscii]) >= 0x80)
            --lastAscii;
        valid_ = valid_ && QByteArrayView(pending_).first(lastAscii + 1).isValidUtf8();
        pending_.remove(0, lastAscii + 1);
    }

    // Whether the reader would take the bytes as UTF-8 and get characters other than one per byte.
    bool readsOtherwiseAsUtf8() const
    {
        return nonAscii_ && (marked_ || (valid_ && QByteArrayView(pending_).isValidUtf8()));
    }

  private:
    QByteArray pending_;
    bool started_ = false;
    bool marked_ = false;
    bool nonAscii_ = false;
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

Encoding encodingFor(QStringView text)
{
    if (!fitsGreekCodePage(text))
        return Encoding::Utf8WithBom;
    Utf8Detection detection;
    encode(text, Encoding::Windows1253, [&](QByteArrayView bytes) { detection.add(bytes); });
    return detection.readsOtherwiseAsUtf8() ? Encoding::Utf8WithBom : Encoding::Windows1253;
}

void encode(QStringView text, Encoding encoding, const std::function<void(QByteArrayView)> &put)
{
    const bool greek = encoding == Encoding::Windows1253;
    QStringEncoder encoder =
        greek ? QStringEncoder(GreekCodePage) : QStringEncoder(QStringEncoder::Utf8);
    if (!greek)
        put(Utf8Bom);
    forEachChunk(text, [&](QStringView chunk) { put(QByteArray(encoder.encode(chunk))); });
}

} // namespace textencoding
