// The PDF object writer: numbers and strings as PDF reads them, and a cross-reference table whose
// every offset points at its object.
#include "PdfFile.h"

#include <QBuffer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <random>

namespace
{

struct NumberCase {
    double value;
    int decimals;
    const char *text;
};

// Each value is rounded to its decimals, then trailing zeros and a bare point are dropped. For
// example, 2.0004 at 3 decimals becomes 2.000 and then "2". A result that rounds to zero, such as
// -0.001 at 2, prints as "0" with no minus.
const NumberCase numberCases[] = {
    {0, 2, "0"},          {-0.001, 2, "0"},      {12.5, 2, "12.5"},
    {12.345, 2, "12.35"}, {-3.1, 2, "-3.1"},     {1e5, 2, "100000"},
    {0.05, 2, "0.05"},    {-0.007, 2, "-0.01"},  {13.3333, 3, "13.333"},
    {595.0, 0, "595"},    {0.1 + 0.2, 2, "0.3"}, {2.0004, 3, "2"},
    {-98765.4, 1, "-98765.4"}, {1234567.891, 3, "1234567.891"}, {10, 1, "10"},
    {100.5, 1, "100.5"}, {0.000001, 6, "0.000001"}, {-1e15, 2, "-1000000000000000"},
};

// Thrown by the failure callback, so a test can expect exactly this type.
struct Failed {
};

} // namespace

TEST(PdfFile, NumbersAreFixedAndShortest)
{
    for (const NumberCase &c : numberCases) {
        std::string text;
        pdf::appendNumber(text, c.value, c.decimals);
        EXPECT_EQ(text, c.text) << c.value;
    }
}

// Every scaled number reads as its whole part, a point and its decimals with trailing zeros gone,
// however many digits either has.
TEST(PdfFile, ScaledNumbersOfEveryLength)
{
    // A fixed seed keeps the 20000 cases the same on every run.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = static_cast<int>(random() % 7);
        // Shifting right by 1 to 63 bits gives magnitudes from 62 bits down to 0, so every digit
        // count is reached without overflow, each with a random sign.
        const long long scaled =
            static_cast<long long>(random() >> (1 + random() % 63)) * (random() % 2 ? 1 : -1);
        long long scale = 1;
        for (int d = 0; d < decimals; ++d)
            scale *= 10;
        std::string expected = scaled < 0 ? "-" : "";
        expected += std::to_string(std::llabs(scaled / scale));
        // Adding the scale pads with leading zeros. For example, with 1005 and 3 decimals: 5 plus
        // 1000 gives "1005", then "005", so the text is "1.005". With 0 decimals the scale is 1
        // and the fraction is empty.
        std::string fraction = std::to_string(std::llabs(scaled % scale) + scale).substr(1);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        if (!fraction.empty())
            expected += '.' + fraction;
        std::string text;
        pdf::appendScaled(text, scaled, decimals);
        EXPECT_EQ(text, expected) << scaled << ' ' << decimals;
    }
}

TEST(PdfFile, StringsEscapeWhatPdfReserves)
{
    EXPECT_EQ(pdf::textString(QStringLiteral("Aβ")), "<FEFF004103B2>");
    // Each code is written as two bytes. For example, 0x5C29 becomes a backslash and a ')', and
    // each of these is escaped in the expected text.
    const quint32 codes[] = {0x0028, 0x5C29, 0x000D, 0x0041};
    std::string text;
    pdf::appendCodes(text, std::begin(codes), std::end(codes));
    // The length 14 is given because the expected bytes hold NULs, which would otherwise end the
    // literal.
    EXPECT_EQ(text, std::string("(\0\\(\\\\\\)\0\\r\0A)", 14));
}

TEST(PdfFile, TheCrossReferenceTablePointsAtEveryObject)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PdfFile file(buffer, [] { throw Failed(); });
    const int catalog = file.reserve();
    const int stream = file.reserve();
    const int info = file.reserve();
    // Objects are written in an order other than the one they were reserved in, so the table
    // cannot rely on the order of writing.
    file.writeDeflatedStream(stream, "", std::string(3, '\0'));
    file.writeObject(info, "<<>>");
    file.writeObject(catalog, "<</Type/Catalog>>");
    file.finish(catalog, info);

    const QByteArray pdf = buffer.data();
    // The +1 skips the newline to reach the keyword. A missing table gives -1 + 1 = 0, which the
    // next assertion catches.
    const qsizetype xref = pdf.lastIndexOf("\nxref\n") + 1;
    ASSERT_GT(xref, 0);
    EXPECT_TRUE(pdf.endsWith(QByteArray("startxref\n") + QByteArray::number(xref) + "\n%%EOF\n"));
    const QList<QByteArray> lines = pdf.mid(xref).split('\n');
    // After the keyword comes the subsection line: starting at object 0, 4 entries. Object 0's
    // entry is lines[2], so object n's is lines[2 + n].
    ASSERT_EQ(lines[1], "0 4");
    for (int object = 1; object <= 3; ++object) {
        const QByteArray &entry = lines[2 + object];
        ASSERT_EQ(entry.size(), 19) << object; // with the line end, 20 bytes
        // The first ten characters hold the zero-padded byte offset of the object.
        const qsizetype offset = entry.left(10).toLongLong();
        EXPECT_TRUE(pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj\n")) << object;
    }
    // The declared Length equals the three bytes passed in.
    EXPECT_TRUE(pdf.contains("/Filter/FlateDecode/Length 3>>\nstream\n"));
}

TEST(PdfFile, AnObjectReservedAndNeverWrittenFailsTheFile)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PdfFile file(buffer, [] { throw Failed(); });
    const int catalog = file.reserve();
    file.reserve();
    file.writeObject(catalog, "<</Type/Catalog>>");
    // The second reserved object is never written, so finish calls the failure callback, whose
    // throw leaves finish.
    EXPECT_THROW(file.finish(catalog, catalog), Failed);
}
