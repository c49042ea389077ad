/*
 * Checks how FileFilter splits a "description|patterns|…" text into entries, and how
 * interchangefilters builds the import and export filters. A "; "-separated pattern list becomes a
 * list, the first pattern's extension becomes the entry's suffix, and dialogText joins the
 * patterns with spaces.
 */
#include "FileFilter.h"
#include "InterchangeFilters.h"

#include <gtest/gtest.h>

namespace
{

TEST(FileFilter, SplitsEntriesAndMakesEveryPatternFilter)
{
    const FileFilter filter(QStringLiteral("Αρχείο Excel XP/2003/2007 (*.xls; *.xlsx)|*.xls; "
                                           "*.xlsx|Κείμενο (Οριοθετημένο με Tab) (*.txt)|*.txt"));
    ASSERT_EQ(filter.entries().size(), 2);
    const FileFilter::Entry &workbook = filter.entries()[0];
    EXPECT_EQ(workbook.patterns, QStringList({"*.xls", "*.xlsx"}));
    EXPECT_EQ(workbook.suffix, "xls");
    EXPECT_EQ(FileFilter::dialogText(workbook), "Αρχείο Excel XP/2003/2007 (*.xls *.xlsx)");
    EXPECT_EQ(FileFilter::dialogText(filter.entries()[1]), "Κείμενο (Οριοθετημένο με Tab) (*.txt)");
    EXPECT_EQ(filter.entries()[1].suffix, "txt");
}

// The text entries list .csv files too; a name typed without a suffix still gets .txt.
TEST(FileFilter, NamesTheTextEntryAfterTheDelimiter)
{
    // The index names the delimiter in the text entry, in the order of the options' delimiter
    // buttons: 0 Tab, 1 semicolon, 3 space. The export wording differs from the import wording by
    // one accented letter.
    EXPECT_EQ(interchangefilters::exportFilter("W|*.w", 1),
              "W|*.w|Κείμενο (Οριοθετημένο με ερωτ/κο) (*.txt; *.csv)|*.txt; *.csv");
    EXPECT_EQ(interchangefilters::importFilter("W|*.w", 1),
              "W|*.w|Κείμενο (Οριοθετημένο με ερωτ/κό) (*.txt; *.csv)|*.txt; *.csv");
    EXPECT_EQ(interchangefilters::importFilter("W|*.w", 3),
              "W|*.w|Κείμενο (Οριοθετημένο με διάστημα) (*.txt; *.csv)|*.txt; *.csv");
    const FileFilter text(interchangefilters::importFilter("W|*.w", 0));
    EXPECT_EQ(FileFilter::dialogText(text.entries()[1]),
              "Κείμενο (Οριοθετημένο με Tab) (*.txt *.csv)");
    // The suffix comes from the first pattern, so a name typed without a suffix gets .txt even
    // though .csv files are listed.
    EXPECT_EQ(text.entries()[1].suffix, "txt");
}

} // namespace
