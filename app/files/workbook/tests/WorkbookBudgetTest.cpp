// Hostile workbooks are refused by the reading budget, early: before the memory or the time the
// budget guards is spent. Where a case ends in malformed XML, its message shows that the reader
// stopped at the budget, before it got there.
#include "WorkbookBombs.h"
#include "WorkbookFile.h"
#include "WorkbookFiles.h"
#include "files/SheetFileError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace
{

class WorkbookBudgetTest : public testing::Test
{
  protected:
    QString path() const { return folder_.filePath("hostile.xlsx"); }

    // The failure's message, or "" when the worksheet was read.
    std::string readFailure(const WorkbookBudget &budget = {}) const
    {
        try {
            openWorkbookFile(path(), budget)->readWorksheet(0, u',');
        } catch (const SheetFileError &error) {
            return error.what();
        }
        return {};
    }

    QTemporaryDir folder_;
};

// Every row of the hostile worksheet of cellsBomb: a thousand cells holding 1.
constexpr int BombColumns = 1000;

TEST_F(WorkbookBudgetTest, TheBombsOfTheFixturesAreSoundArchivesWhenSmall)
{
    fixtures::Bomb bomb = fixtures::cellsBomb(3 << 20);
    bomb.repeated[0].repeats = 20;
    fixtures::writeBomb(path(), bomb);
    const WorksheetTexts texts = openWorkbookFile(path())->readWorksheet(0, u',');
    EXPECT_EQ(texts.rowCount(), 20);
    EXPECT_EQ(texts.columnCount(), BombColumns);
    EXPECT_EQ(texts.cellCount(), 20 * BombColumns);
}

// Fifteen megabytes on disk, a gigabyte inside: stored padding no longer lends the parts room,
// and the declared size fails at once. The same parts claiming a few kilobytes fail as soon as
// they give more.
TEST_F(WorkbookBudgetTest, GigabyteBombsWithStoredPaddingFailBeforeDecompressing)
{
    for (const auto &make : {fixtures::sharedStringsBomb, fixtures::cellsBomb}) {
        for (const qint64 claimedSize : {qint64(-1), qint64(4096)}) {
            fixtures::Bomb bomb = make(14 << 20);
            bomb.claimedSize = claimedSize;
            EXPECT_GT(fixtures::writeBomb(path(), bomb), 14 << 20);
            const std::string message = readFailure();
            EXPECT_NE(message.find("far more data"), std::string::npos) << message;
        }
    }
}

TEST_F(WorkbookBudgetTest, PaddingLendsNoRoomToAPartThatExpandsAThousandfold)
{
    fixtures::Bomb bomb = fixtures::cellsBomb(14 << 20);
    bomb.repeated[0].repeats = (qint64(64) << 20) / bomb.repeated[0].unit.size();
    fixtures::writeBomb(path(), bomb);
    const std::string message = readFailure();
    EXPECT_NE(message.find("sheet1.xml decompresses to far more data"), std::string::npos)
        << message;
}

// A workbook whose parts compress as real ones do, but which decompresses to more than the
// absolute budget.
TEST_F(WorkbookBudgetTest, AllPartsTogetherStayWithinTheAbsoluteBudget)
{
    fixtures::writeArchive(
        path(), fixtures::workbookParts("<sheetData/>" + QByteArray(8192, ' '), {"a", "b"}));
    EXPECT_EQ(readFailure(), "");
    WorkbookBudget budget;
    budget.decompressedBytes = 4096;
    const std::string message = readFailure(budget);
    EXPECT_NE(message.find("far more data"), std::string::npos) << message;
    EXPECT_NE(message.find("at most 4096"), std::string::npos) << message;
}

struct BudgetCase {
    const char *what;
    std::function<void(WorkbookBudget &)> limit;
    QByteArray sheetData;
    QByteArray sharedStrings; // the <sst> element's attributes and content
    const char *message;
};

QByteArray sharedStringsPart(const QByteArray &content)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")" +
           content + "</sst>";
}

const QByteArray Malformed = "<unclosed";
const QByteArray OneCell = R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData>)";

TEST_F(WorkbookBudgetTest, EachBudgetRefusesBeforeItIsSpent)
{
    const QByteArray huge(300000, 'x');
    const std::vector<BudgetCase> cases{
        {"shared strings declared", [](WorkbookBudget &b) { b.sharedStrings = 3; }, OneCell,
         R"( uniqueCount="4"><si><t>a</t></si>)" + Malformed, "more than 3 shared strings"},
        {"shared strings understated", [](WorkbookBudget &b) { b.sharedStrings = 3; }, OneCell,
         R"( uniqueCount="1">)" + QByteArray("<si><t>a</t></si>").repeated(4) + Malformed,
         "more than 3 shared strings"},
        {"shared string bytes", [](WorkbookBudget &b) { b.sharedStringBytes = 20; }, OneCell,
         "><si><t>abcdef</t></si><si><t>ghijklmnop</t></si>" + Malformed,
         "shared strings take more than 20 bytes"},
        {"one shared string of many runs", [](WorkbookBudget &b) { b.sharedStringBytes = 1000; },
         OneCell, "><si>" + QByteArray("<r><t>0123456789</t></r>").repeated(60) + Malformed,
         "shared strings take more than 1000 bytes"},
        {"cells", [](WorkbookBudget &b) { b.cells = 5; },
         R"(<sheetData><row r="1">)" + QByteArray("<c><v>1</v></c>").repeated(6) + Malformed, ">",
         "more than 5 cells"},
        {"cell texts", [](WorkbookBudget &b) { b.cellTextBytes = 10; },
         R"(<sheetData><row r="1"><c t="inlineStr"><is><t>abcdefgh</t></is></c>)"
         R"(<c t="inlineStr"><is><t>xyz</t></is></c>)" +
             Malformed,
         ">", "texts take more than 10 bytes"},
        {"one shared string in many cells", [](WorkbookBudget &b) { b.cellTextBytes = 15; },
         R"(<sheetData><row r="1">)" + QByteArray(R"(<c t="s"><v>0</v></c>)").repeated(3) +
             Malformed,
         "><si><t>abcdef</t></si>", "texts take more than 15 bytes"},
        {"a long number", [](WorkbookBudget &b) { b.cellTextBytes = 10; },
         R"(<sheetData><row r="1"><c><v>)" + QByteArray(11, '1') + "</v></c>" + Malformed, ">",
         "texts take more than 10 bytes"},
        {"a long text", [](WorkbookBudget &b) { b.pieceBytes = 100000; },
         R"(<sheetData><row r="1"><c t="inlineStr"><is><t>)" + huge, ">",
         "a text or tag longer than 100000 bytes"},
        {"a long attribute", [](WorkbookBudget &b) { b.pieceBytes = 100000; },
         R"(<sheetData><row r="1"><c s=")" + huge, ">", "a text or tag longer than 100000 bytes"},
        {"a long comment", [](WorkbookBudget &b) { b.pieceBytes = 100000; },
         "<!--" + huge + "<a>" + huge, ">", "a text or tag longer than 100000 bytes"},
    };
    for (const BudgetCase &test : cases) {
        fixtures::Parts parts = fixtures::workbookParts(test.sheetData);
        parts["xl/sharedStrings.xml"] = sharedStringsPart(test.sharedStrings);
        fixtures::writeArchive(path(), parts);
        WorkbookBudget budget;
        test.limit(budget);
        const std::string message = readFailure(budget);
        EXPECT_NE(message.find(test.message), std::string::npos) << test.what << ": " << message;
    }
}

// The same workbooks within the default budget: what the limits above refuse is only what passes
// them.
TEST_F(WorkbookBudgetTest, WithinTheBudgetTheSameShapesRead)
{
    fixtures::Parts parts = fixtures::workbookParts(
        R"(<sheetData><row r="1"><c t="s"><v>0</v></c><c t="s"><v>1</v></c></row>)"
        R"(<row r="2"><c t="s"><v>0</v></c><c t="inlineStr"><is><t>)" +
        QByteArray(30000, 'x') + "</t></is></c></row></sheetData>");
    parts["xl/sharedStrings.xml"] =
        sharedStringsPart(R"( uniqueCount="2"><si><t>abcdef</t></si><si>)" +
                          QByteArray("<r><t>0123456789</t></r>").repeated(60) + "</si>");
    fixtures::writeArchive(path(), parts);
    const WorksheetTexts texts = openWorkbookFile(path())->readWorksheet(0, u',');
    EXPECT_EQ(texts.cellCount(), 4);
    EXPECT_EQ(fixtures::rows(texts)[0][1].size(), 600);
    EXPECT_EQ(fixtures::rows(texts)[1][1].size(), 30000);
}

} // namespace
