/*
 * Checks that TextLines splits text into lines at "\r\n", "\n" or a lone "\r", keeping a last line
 * that has no line end. ByteLines must split raw UTF-8 bytes at the same places, and nextOrEmpty
 * keeps giving empty lines once the text runs out.
 */
#include "TextLines.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

// Collects every line next() yields, until it returns false.
QStringList linesOf(const QString &text)
{
    QStringList lines;
    TextLines walker(text);
    QStringView line;
    while (walker.next(line))
        lines += line.toString();
    return lines;
}

TEST(TextLines, AcceptsEveryLineEndAndAnUnendedLastLine)
{
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a", {"a"}},
        {"", {}},
        {"\r\n", {""}},
        {"a\r\r\nb\n\n", {"a", "", "b", ""}},
        {" x \r\n\r\n y ", {" x ", "", " y "}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(linesOf(c.text), c.lines) << c.text.toStdString();
}

// Lines ended one way, the other, or both mixed split in a file's bytes where they split in its
// text.
TEST(ByteLines, SplitWhereTheTextSplits)
{
    // Includes mixed line ends and multibyte Greek. Each case must match TextLines on the same
    // bytes decoded as UTF-8.
    const char *const cases[] = {
        "a\r\nb\nc\rd", "a\rb\rc\r",         "a\nb\nc", "a\n\rb\r\n\nc\r", "\r\r\n\n", "", "x",
        "αβ\r\nγ\n\n",  "1\r2\n3\r\n4\r5\n",
    };
    for (const char *text : cases) {
        QStringList lines;
        ByteLines walker(text);
        std::string_view line;
        while (walker.next(line))
            lines += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        EXPECT_EQ(lines, linesOf(QString::fromUtf8(text))) << text;
    }
}

TEST(TextLines, GivesEmptyLinesPastTheEnd)
{
    // Past the single line, each call returns an empty view rather than failing.
    TextLines walker(u"a");
    EXPECT_EQ(walker.nextOrEmpty(), u"a");
    EXPECT_TRUE(walker.nextOrEmpty().isEmpty());
    EXPECT_TRUE(walker.nextOrEmpty().isEmpty());
}

} // namespace
