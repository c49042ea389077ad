// --batch: the analysis of a sheet written as a report and two plots, every failure with its
// exit code, and no output changed unless every one was written.
#include "CliTestFiles.h"

#include "analysis/AnalysisMessages.h"
#include "files/ExampleSheetsMenu.h"
#include "files/SheetFileCommands.h"
#include "files/SheetFiles.h"

#include <QImage>

#include <gtest/gtest.h>

namespace cli::testing
{
namespace
{

// Prepends --batch, the fixture's sheet and "--decimal .", so that results do not depend on the
// test machine's locale. Options given later in rest can override these.
QStringList batch(const Scratch &scratch, const QStringList &rest)
{
    return QStringList{"--batch", scratch.path("tables.vtl"), "--decimal", "."} + rest;
}

class CliBatch : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Every test starts from the same three-table sheet in the native format.
        sheetfiles::saveNativeSheet(scratch.path("tables.vtl"), threeTables());
    }

    // run always analyses the fixture's sheet, while call takes a whole argument list for other
    // inputs.
    CommandResult run(const QStringList &rest) { return call(batch(scratch, rest)); }
    void writeSheet(const Sheet &sheet)
    {
        sheetfiles::saveNativeSheet(scratch.path("tables.vtl"), sheet);
    }

    Scratch scratch;
};

// Success means exit code 0 with nothing on either stream, and the CSV report must match the
// stored fixture byte for byte.
TEST_F(CliBatch, ReportAsCsvMatchesTheFixture)
{
    const CommandResult result = run({"--report", scratch.path("report.csv")});
    ASSERT_EQ(result.code, ExitCode::Success) << result.error.toStdString();
    EXPECT_TRUE(result.output.isEmpty());
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(readBytes(scratch.path("report.csv")), readBytes(fixture("tables-report.csv")));
}

// The sheets under Αρχείο → Παραδείγματα hold whole numbers only, so either separator reads them.
TEST_F(CliBatch, EveryExampleSheetIsAnalysedWithEitherDecimalSeparator)
{
    for (const ExampleSheetsMenu::Example &example : ExampleSheetsMenu::examples()) {
        for (const char *decimal : {".", ","}) {
            const CommandResult result = call({"--batch", example.path, "--decimal", decimal,
                                               "--report", scratch.path("report.csv")});
            EXPECT_EQ(result.code, ExitCode::Success)
                << example.path.toStdString() << ": " << result.error.toStdString();
        }
    }
}

// Turns every value cell into comma form, leaving row 0 (the headers) and column 0 (the object
// names) alone.
TEST_F(CliBatch, TheDecimalSeparatorReadsTheSheetAndWritesTheResults)
{
    Sheet sheet = threeTables();
    for (int r = 1; r <= sheet.objectCount(); ++r)
        for (int c = 1; c < sheet.columnCount(); ++c)
            sheet.setCell(c, r, sheet.cell(c, r).replace(u'.', u','));
    writeSheet(sheet);
    const CommandResult result = call({"--batch", scratch.path("tables.vtl"), "--decimal", ",",
                                       "--report", scratch.path("report.csv")});
    ASSERT_EQ(result.code, ExitCode::Success) << result.error.toStdString();
    const QByteArray written = readBytes(scratch.path("report.csv"));
    // The sheet's values and the results alike, with the comma; the fields stay apart by ";".
    EXPECT_TRUE(written.contains("\r\nA;9,09;4,27;-2,56\r\n"));
    EXPECT_TRUE(written.contains("\r\nA;1,342;0,948;-0,111\r\n"));
    const QByteArray expected = readBytes(fixture("tables-report.csv"));
    // Once commas are mapped back to dots, the report equals the fixture, so the separator is the
    // only difference.
    EXPECT_EQ(QByteArray(written).replace(',', '.'), QByteArray(expected).replace(',', '.'));
}

// The first bytes of each kind of file.
struct Written {
    QString name;
    QStringList options;
    // An empty start is accepted by startsWith, so the .txt reports are checked only for size.
    QByteArray start;
};

TEST_F(CliBatch, EveryReportAndPlotFormat)
{
    // Some extensions are in capitals on purpose, to check that extensions are matched in any
    // letter case.
    const Written outputs[] = {
        {"r.pdf", {}, "%PDF"},       {"r.HTML", {}, "<"},
        {"r.rtf", {}, "{\\rtf"},     {"r.odt", {}, "PK"},
        {"r.ods", {}, "PK"},         {"r.xlsx", {}, "PK"},
        {"r.txt", {}, QByteArray()}, {"framed.txt", {"--text-frames"}, QByteArray()},
        {"d.png", {}, "\x89PNG"},    {"d.PDF", {}, "%PDF"},
        {"d.svg", {}, "<?xml"},
    };
    for (const Written &output : outputs) {
        SCOPED_TRACE(output.name.toStdString());
        // A name beginning with 'd' goes to the distance plot and every other name goes to the
        // report.
        const QString option = output.name.startsWith(u'd') ? "--distance-plot" : "--report";
        const CommandResult result =
            run(QStringList{option, scratch.path(output.name)} + output.options);
        ASSERT_EQ(result.code, ExitCode::Success) << result.error.toStdString();
        const QByteArray bytes = readBytes(scratch.path(output.name));
        EXPECT_GT(bytes.size(), 100);
        EXPECT_TRUE(bytes.startsWith(output.start));
    }
    // The --text-frames run writes a different .txt than the plain one.
    EXPECT_NE(readBytes(scratch.path("framed.txt")), readBytes(scratch.path("r.txt")));
}

TEST_F(CliBatch, PlotsAtTheSizeAskedFor)
{
    const CommandResult result =
        run({"--distance-plot", scratch.path("d.png"), "--configuration-plot",
             scratch.path("c.png"), "--x", "3", "--y", "1"});
    ASSERT_EQ(result.code, ExitCode::Success) << result.error.toStdString();
    EXPECT_EQ(QImage(scratch.path("d.png")).size(), QSize(800, 600));
    EXPECT_EQ(QImage(scratch.path("c.png")).size(), QSize(800, 600));

    ASSERT_EQ(
        run({"--configuration-plot", scratch.path("small.png"), "--plot-size", "320x200"}).code,
        ExitCode::Success);
    const QImage small(scratch.path("small.png"));
    EXPECT_EQ(small.size(), QSize(320, 200));
    // At 96 dpi a meter holds 96 / 0.0254 ≈ 3779.5 dots. A tolerance of 1 allows for rounding to
    // whole dots per meter.
    EXPECT_NEAR(small.dotsPerMeterX(), 96 / 0.0254, 1);
    // Other axes, another picture.
    EXPECT_NE(QImage(scratch.path("c.png")).scaled(320, 200), small);
}

TEST_F(CliBatch, ConfigurationPlotWithArrowsNamesAndALegendAtAPngScale)
{
    ASSERT_EQ(run({"--configuration-plot", scratch.path("plain.png")}).code, ExitCode::Success);
    const CommandResult result =
        run({"--configuration-plot", scratch.path("shown.png"), "--distance-plot",
             scratch.path("d.png"), "--arrows", "--object-labels", "--place-labels", "--legend",
             "--png-scale", "2"});
    ASSERT_EQ(result.code, ExitCode::Success) << result.error.toStdString();
    const QImage shown(scratch.path("shown.png"));
    // --png-scale 2 doubles 800x600 to 1600x1200 and 96 dpi to 192.
    EXPECT_EQ(shown.size(), QSize(1600, 1200));
    EXPECT_NEAR(shown.dotsPerMeterX(), 2 * 96 / 0.0254, 1);
    // The scale is shared by both plots, so the distance plot is doubled as well.
    EXPECT_EQ(QImage(scratch.path("d.png")).size(), QSize(1600, 1200));
    // The same plot with more drawn on it.
    EXPECT_NE(shown.scaled(800, 600), QImage(scratch.path("plain.png")));
}

struct Refusal {
    std::function<void(Sheet &)> change;
    QStringList options;
    ExitCode code;
    QString message;
};

TEST_F(CliBatch, AnalysesRefusedOrFailed)
{
    const auto keep = [](Sheet &) {};
    // Each refusal is a change to the sheet, extra options, the exit code and the exact text on
    // standard error. With three variables, --x 4 and --y 9 fall outside 1..3 and are refused as
    // usage before any analysis. --x 2 --y 2 is in range, so the analysis refuses it.
    const Refusal refusals[] = {
        {keep,
         {"--x", "2", "--y", "2"},
         ExitCode::AnalysisFailed,
         analysis::messages::AxesMustDiffer},
        {[](Sheet &s) { s.setCell(4, 12, "4"); },
         {},
         ExitCode::AnalysisFailed,
         analysis::messages::UnequalTables},
        {[](Sheet &s) { s.setCell(2, 5, "1,5"); },
         {},
         ExitCode::AnalysisFailed,
         "Γραμμή 5 (αντικείμενο «A»), στήλη 2 («y»):\n'1,5' is not a valid floating point value"},
        {[](Sheet &s) { s.setCell(4, 3, "one"); },
         {},
         ExitCode::AnalysisFailed,
         "Γραμμή 3 (αντικείμενο «C»), στήλη 4 («C»):\n'one' is not a valid integer value"},
        {keep, {"--x", "4"}, ExitCode::WrongUsage, analysis::messages::AxisOutOfRange.arg(3)},
        {keep, {"--y", "9"}, ExitCode::WrongUsage, analysis::messages::AxisOutOfRange.arg(3)},
        {keep,
         {"--decimal", ","},
         ExitCode::AnalysisFailed,
         "Γραμμή 1 (αντικείμενο «A»), στήλη 1 («x»):\n'9.09' is not a valid floating point value"},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.message.toStdString());
        Sheet sheet = threeTables();
        refusal.change(sheet);
        writeSheet(sheet);
        // A report from an earlier run must survive each refusal unchanged.
        writeBytes(scratch.path("report.csv"), "earlier");
        const CommandResult result =
            run(refusal.options + QStringList{"--report", scratch.path("report.csv")});
        EXPECT_EQ(result.code, refusal.code);
        EXPECT_EQ(result.error, refusal.message);
        EXPECT_EQ(readBytes(scratch.path("report.csv")), "earlier");
    }
}

TEST_F(CliBatch, NoOutputChangesUnlessEveryOneIsWritten)
{
    writeBytes(scratch.path("report.pdf"), "earlier report");
    // The third output's folder does not exist, so staging it fails before commit. The report
    // keeps its old bytes and no temporary file or d.png remains.
    const CommandResult result =
        run({"--report", scratch.path("report.pdf"), "--distance-plot", scratch.path("d.png"),
             "--configuration-plot", scratch.path("missing folder/c.svg")});
    EXPECT_EQ(result.code, ExitCode::FileFailed);
    EXPECT_TRUE(result.error.contains("missing folder/c.svg")) << result.error.toStdString();
    EXPECT_EQ(readBytes(scratch.path("report.pdf")), "earlier report");
    EXPECT_EQ(scratch.files(), QStringList({"report.pdf", "tables.vtl"}));
}

TEST_F(CliBatch, FilesThatCannotBeReadOrWritten)
{
    EXPECT_EQ(call({"--batch", scratch.path("none.vtl"), "--report", scratch.path("r.pdf")}).code,
              ExitCode::FileFailed);
    const CommandResult missing =
        call({"--batch", scratch.path("none.vtl"), "--report", scratch.path("r.pdf")});
    // The message opens with the window's open-failure sentence on its own line, then the reason
    // naming the file.
    EXPECT_TRUE(missing.error.startsWith(SheetFileCommands::OpenFailed + u'\n'));
    EXPECT_TRUE(missing.error.contains("none.vtl"));

    // A report into a folder that does not exist names the report's path, not a temporary one.
    const CommandResult unwritable = run({"--report", scratch.path("gone/r.pdf")});
    EXPECT_EQ(unwritable.code, ExitCode::FileFailed);
    EXPECT_TRUE(unwritable.error.contains(scratch.path("gone/r.pdf")))
        << unwritable.error.toStdString();
    // Only the fixture's sheet is left, with no temporary file.
    EXPECT_EQ(scratch.files(), QStringList({"tables.vtl"}));
}

TEST_F(CliBatch, SheetsInEveryInputFormat)
{
    for (const QString input : {"tables.txt", "tables.csv", "tables.xlsx"}) {
        SCOPED_TRACE(input.toStdString());
        // Each input is first made with --convert using a ";" delimiter. The --delimiter given
        // below must match it for the text inputs.
        ASSERT_EQ(call({"--convert", scratch.path("tables.vtl"), scratch.path(input),
                        "--out-delimiter", ";", "--decimal", "."})
                      .code,
                  ExitCode::Success);
        const QString report = scratch.path(input + ".csv");
        const CommandResult result = call({"--batch", scratch.path(input), "--delimiter", ";",
                                           "--decimal", ".", "--report", report});
        ASSERT_EQ(result.code, ExitCode::Success) << result.error.toStdString();
        // Each input format yields the same report as the native sheet.
        EXPECT_EQ(readBytes(report), readBytes(fixture("tables-report.csv")));
    }
}

// The report of a run with permutations is the usual report with the permutation test after it.
TEST_F(CliBatch, PermutationsAddTheirSectionToTheReportAndRepeatFromTheSeed)
{
    const auto report = [this](const QString &name, const QStringList &permutations) {
        const CommandResult result =
            run(permutations + QStringList{"--report", scratch.path(name)});
        EXPECT_EQ(result.code, ExitCode::Success) << result.error.toStdString();
        return readBytes(scratch.path(name));
    };
    const QByteArray written = report("seven.csv", {"--permutations", "999", "--seed", "7"});
    const QByteArray twelve = readBytes(fixture("tables-report.csv"));
    // The report of the run with permutations must begin with the whole ordinary report.
    ASSERT_TRUE(written.startsWith(twelve));

    const QStringList section = QString::fromUtf8(written.sliced(twelve.size())).split("\r\n");
    // The remainder splits on CRLF into seven parts: an empty part before the section, the title,
    // the header, d², the counts, the p-values, and an empty part after the last line break.
    ASSERT_EQ(section.size(), 7) << section.join(u'|').toStdString();
    EXPECT_EQ(section[0], "");
    EXPECT_EQ(section[1], QStringLiteral("Έλεγχος Μεταθέσεων (Xt - Xw)"));
    EXPECT_EQ(section[2], ";X1-Xt;X2-Xt");
    // d² is the distance section's own line.
    const QString distances = QString::fromUtf8(twelve);
    EXPECT_TRUE(distances.contains(QStringLiteral("\r\n") + section[3] + QStringLiteral("\r\n")))
        << section[3].toStdString();
    EXPECT_TRUE(section[3].startsWith("d^2;"));
    EXPECT_TRUE(section[4].startsWith("count;"));
    // p = (count + 1) / 1000 for each table.
    const QStringList counts = section[4].split(u';');
    const QStringList ps = section[5].split(u';');
    ASSERT_EQ(counts.size(), 3);
    ASSERT_EQ(ps.size(), 3);
    EXPECT_EQ(ps[0], "p");
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(ps[k], QString::number((counts[k].toInt() + 1) / 1000.0, 'f', 3)) << k;
    EXPECT_EQ(section[6], "");

    EXPECT_EQ(report("again.csv", {"--permutations", "999", "--seed", "7"}), written);
    // Leaving out --seed must give the same bytes as --seed 1.
    EXPECT_EQ(report("default.csv", {"--permutations", "999"}),
              report("one.csv", {"--permutations", "999", "--seed", "1"}));
    // Zero permutations adds no section, so the report equals the fixture exactly.
    EXPECT_EQ(report("none.csv", {"--permutations", "0"}), twelve);
}

} // namespace
} // namespace cli::testing
