// The .xls reader runs as a process of its own under limits: whatever it does - crash, hang,
// flood, exhaust memory, write damaged records - the workbook fails with a reason and nothing of
// it reaches the program. The misbehaving reader is a test double that does what its file says.
#include "XlsReaderProcess.h"
#include "WorkbookFixtures.h"
#include "XlsWorkbook.h"
#include "files/SheetFileError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

const QByteArray XlsSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

class XlsReaderProcessTest : public testing::Test
{
  protected:
    // A file the test double reads as what to do.
    QString fileSaying(const QByteArray &behaviour) const
    {
        const QString path = folder_.filePath(QString::fromUtf8(behaviour) + ".xls");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(XlsSignature + behaviour);
        return path;
    }

    // The failure's message, or "" when the names and the first worksheet were read.
    static std::string failure(const std::function<void()> &read)
    {
        try {
            read();
        } catch (const SheetFileError &error) {
            return error.what();
        }
        return {};
    }

    QTemporaryDir folder_;
};

XlsReaderProcess fake(XlsReaderLimits limits = {})
{
    return XlsReaderProcess(QStringLiteral(FAKE_XLS_READER), limits);
}

TEST_F(XlsReaderProcessTest, ASoundReaderGivesNamesAndCellsInTheGeneralConversion)
{
    XlsWorkbook workbook(fileSaying("good"), {}, fake());
    EXPECT_EQ(workbook.worksheetNames(), (QStringList{"Πρώτο", "Second"}));
    const QList<QStringList> expected{{"Γ", "x y"}, {"a", "0,3"}};
    EXPECT_EQ(fixtures::rows(workbook.readWorksheet(0, u',')), expected);
}

TEST_F(XlsReaderProcessTest, EveryWayTheReaderGoesWrongFailsWithItsReason)
{
    XlsReaderLimits limits;
    limits.memoryBytes = qint64(128) << 20;
    limits.outputBytes = qint64(1) << 20;
    const std::vector<std::pair<QByteArray, const char *>> cases{
        {"crash", "the .xls reader stopped abnormally"},
        {"flood", "the .xls reader wrote more than 1048576 bytes and was stopped"},
        {"hog", "out of memory"},
        {"garbage", "output is damaged: a record begins with byte 103"},
        {"long name", "output is damaged: a text of 2147483648 bytes"},
        {"truncated", "ended before its output was complete"},
        {"silent", "ended before its output was complete"},
        {"exit", "ended with code 3"},
        {"fail", "the fake reader refuses the file"},
        {"far cell", "output is damaged"},
    };
    for (const auto &[behaviour, reason] : cases) {
        const QString path = fileSaying(behaviour);
        const std::string message = failure(
            [&path, &limits] { XlsWorkbook(path, {}, fake(limits)).readWorksheet(0, u','); });
        EXPECT_NE(message.find(reason), std::string::npos)
            << behaviour.toStdString() << ": " << message;
    }
}

// One second of patience, whether the reader keeps its output open or closes it.
TEST_F(XlsReaderProcessTest, AHangingReaderIsStoppedAtTheTimeLimit)
{
    XlsReaderLimits limits;
    limits.seconds = 1;
    for (const QByteArray behaviour : {"hang", "close and hang"}) {
        const QString path = fileSaying(behaviour);
        EXPECT_EQ(failure([&path, &limits] { XlsWorkbook(path, {}, fake(limits)); }),
                  "the .xls reader took longer than 1 s and was stopped")
            << behaviour.toStdString();
    }
}

TEST_F(XlsReaderProcessTest, TheCellBudgetStopsTheReaderAsCellsArrive)
{
    WorkbookBudget budget;
    budget.cells = 3;
    XlsWorkbook workbook(fileSaying("good"), budget, fake());
    const std::string message = failure([&workbook] { workbook.readWorksheet(0, u','); });
    EXPECT_NE(message.find("more than 3 cells"), std::string::npos) << message;
}

TEST_F(XlsReaderProcessTest, AReaderThatCannotStartFails)
{
    const QString path = fileSaying("good");
    const std::string message = failure([&path] {
        XlsWorkbook(path, {}, XlsReaderProcess(QStringLiteral("/nonexistent/xls-reader")));
    });
    EXPECT_NE(message.find("/nonexistent/xls-reader cannot be started"), std::string::npos)
        << message;
}

// The real reader, where the program installs it.
TEST_F(XlsReaderProcessTest, TheInstalledReaderReportsWhatFreeXLCannotRead)
{
    QFile fixture(QStringLiteral(WORKBOOK_FIXTURES "/three-sheets.xls"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray whole = fixture.readAll();
    const QString path = folder_.filePath("damaged.xls");
    for (const qsizetype length : {qsizetype(600), whole.size() / 2}) {
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(whole.left(length));
        damaged.close();
        const std::string message =
            failure([&path] { XlsWorkbook(path, {}).readWorksheet(0, u','); });
        EXPECT_NE(message.find("FreeXL error"), std::string::npos) << length << ": " << message;
    }
}

} // namespace
