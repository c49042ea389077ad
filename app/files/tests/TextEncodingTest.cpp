#include "TextEncoding.h"
#include "GeneratedTexts.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace
{

using textencoding::Encoding;

QByteArray written(const QString &text)
{
    QByteArray bytes;
    textencoding::encode(text, textencoding::encodingFor(text),
                         [&bytes](QByteArrayView piece) { bytes += piece; });
    return bytes;
}

// The UTF-8 of the bytes converted a piece at a time, as a reader converts its lines.
QByteArray utf8InPieces(const QByteArray &bytes, std::size_t pieceSize)
{
    const textencoding::EncodedText encoded(bytes);
    const std::string_view text = encoded.text();
    QByteArray utf8;
    for (std::size_t at = 0; at < text.size(); at += pieceSize)
        utf8 += encoded.utf8Of(text.substr(at, pieceSize));
    return utf8;
}

const QString Greek = QStringLiteral("Γ / Σ άλφα ΐ € «»");
const QString Cyrillic = QStringLiteral("жук");
const QString Emoji = QStringLiteral("x\U0001F600y");
const QChar Bom(0xFEFF);

TEST(TextEncoding, WritesGreekInItsCodePage)
{
    EXPECT_EQ(textencoding::encodingFor(Greek), Encoding::Windows1253);
    EXPECT_EQ(written(QStringLiteral("Γ / Σ")), QByteArray("\xC3 / \xD3"));
}

TEST(TextEncoding, WritesAnythingElseAsUtf8WithByteOrderMark)
{
    for (const QString &text : {Greek + Cyrillic, Emoji, QStringLiteral("中")}) {
        EXPECT_EQ(textencoding::encodingFor(text), Encoding::Utf8WithBom);
        EXPECT_EQ(written(text), QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    }
}

// Greek text whose bytes in the code page happen to be valid UTF-8, or start with its byte
// order mark, would read back as other characters.
TEST(TextEncoding, WritesUtf8WhereTheCodePageWouldReadBackAsOtherText)
{
    for (const QString &text :
         {QStringLiteral("Χ²"), QStringLiteral("1 Ω·m"), QStringLiteral("ο»Ώ"),
          QStringLiteral("ο»Ώ x"), QStringLiteral("a\r\nΧ²\r\n")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(textencoding::encodingFor(text), Encoding::Utf8WithBom);
        EXPECT_EQ(textencoding::decode(written(text)), text);
    }
    // One character more that breaks the UTF-8 reading, and the code page is safe again.
    EXPECT_EQ(textencoding::encodingFor(QStringLiteral("Χ² ά")), Encoding::Windows1253);
}

TEST(TextEncoding, ReadsUtf8WhenMarkedOrValidAndTheGreekCodePageOtherwise)
{
    EXPECT_EQ(textencoding::decode(QByteArray("\xEF\xBB\xBF") + Cyrillic.toUtf8()), Cyrillic);
    EXPECT_EQ(textencoding::decode(Greek.toUtf8()), Greek);
    EXPECT_EQ(textencoding::decode(QByteArray("\xC3 / \xD3\xE1")), QStringLiteral("Γ / Σα"));
    EXPECT_EQ(textencoding::decode(QByteArray("plain")), QStringLiteral("plain"));
    // A U+FEFF after the mark belongs to the text.
    EXPECT_EQ(textencoding::decode(QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx")), QString(Bom) + "x");
}

// Sheets are read with no decoded text of the whole file: each piece must give what decode()
// gives.
TEST(TextEncoding, GivesTheDecodedTextAsUtf8PieceByPiece)
{
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += char(byte);
    const QByteArray cases[] = {
        "",
        "plain\r\n",
        Greek.toUtf8(),
        "\xEF\xBB\xBF" + Cyrillic.toUtf8(),
        "\xEF\xBB\xBF\xEF\xBB\xBFx",
        "\xEF\xBB\xBF\xC3 / \xD3\xE1",
        "\xEF\xBB",
        "\xC3 / \xD3\xE1",
        "x\xAA\xD2\xFFy",
        "12345678\xC3 12345678 \xE1",
        everyByte,
        "\xEF\xBB\xBF" + everyByte,
        everyByte.repeated(3).sliced(1),
    };
    for (const QByteArray &bytes : cases) {
        for (std::size_t pieceSize : {std::size_t(1), std::size_t(5), std::size_t(1000)})
            EXPECT_EQ(utf8InPieces(bytes, pieceSize), textencoding::decode(bytes).toUtf8())
                << bytes.toHex().toStdString() << " in pieces of " << pieceSize;
    }
}

TEST(TextEncoding, GeneratedTextsReadBackAsWritten)
{
    std::mt19937 random(1253);
    int greekFiles = 0;
    for (int round = 0; round < 20000; ++round) {
        const QString text =
            generatedText(random, round % 2 == 0, QStringLiteral("aZ09 ,.;\t\r\n\"/-"));
        const QByteArray bytes = written(text);
        ASSERT_EQ(textencoding::decode(bytes), text) << bytes.toHex().toStdString();
        ASSERT_EQ(utf8InPieces(bytes, 1000), text.toUtf8()) << bytes.toHex().toStdString();
        greekFiles += !bytes.startsWith("\xEF\xBB\xBF");
        // A file made on Windows, read, written and read again, keeps the text first read.
        if (round % 2 == 0) {
            const QString read = textencoding::decode(QStringEncoder("windows-1253")(text));
            ASSERT_EQ(textencoding::decode(written(read)), read);
        }
    }
    // The code page stays in use wherever it is safe.
    EXPECT_GT(greekFiles, 5000);
}

TEST(TextEncoding, RoundTripsLargeTextsAcrossChunks)
{
    // Long enough for several chunks, with pairs of surrogates falling on every offset.
    QString mixed;
    for (int i = 0; i < 400000; ++i)
        mixed += (i % 3 == 0) ? Emoji : Greek;
    EXPECT_EQ(textencoding::decode(written(mixed)), mixed);
    QString greek;
    for (int i = 0; i < 200000; ++i)
        greek += Greek;
    const QByteArray bytes = written(greek);
    EXPECT_EQ(bytes.size(), greek.size());
    EXPECT_EQ(textencoding::decode(bytes), greek);
    // Valid UTF-8 to its very end, chunk after chunk: the code page would read back wrong.
    QString confusable;
    for (int i = 0; i < 300000; ++i)
        confusable += QStringLiteral("Χ² x ");
    EXPECT_EQ(textencoding::encodingFor(confusable), Encoding::Utf8WithBom);
    EXPECT_EQ(textencoding::decode(written(confusable)), confusable);
}

} // namespace
