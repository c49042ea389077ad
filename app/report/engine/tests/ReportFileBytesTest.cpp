// The prepared-report file against one kept beside the test, so that a file saved today opens in
// every version that reads this one: labels, numbers, empty cells and texts of every kind.
#include "EscapedTexts.h"
#include "ReportFile.h"

#include "FileBytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

TEST(ReportFileBytes, ASavedReportIsTheKeptFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.vrp"));
    reportfile::save(escapedTextsReport(), path);
    EXPECT_EQ(readBytes(path), readBytes(keptFile(QStringLiteral("escaped-texts.vrp"))));
}

} // namespace
