// Reading the command line: every option, its values, and the wrong uses refused before any
// file is touched.
#include "CommandLine.h"
#include "CommandFailure.h"
#include "HelpText.h"

#include <gtest/gtest.h>

namespace cli
{
namespace
{

// Every test parses through this one wrapper; on a wrong use parseCommandLine throws
// CommandFailure, which the refusal test catches and checks.
CommandLine parsed(const QStringList &arguments)
{
    return parseCommandLine(arguments);
}

// The smallest batch that is accepted: one input sheet and a report. Other tests append options to
// it with QStringList's + operator.
const QStringList Batch{"--batch", "in.vtl", "--report", "out.pdf"};

TEST(CliCommandLine, DefaultsOfABatch)
{
    // Only the input and the report are given, so every field below shows its default: axes 1 and
    // 2, a tab delimiter, an 800x600 plot, no decimal separator or worksheet chosen, and no plot
    // outputs.
    const CommandLine line = parsed(Batch);
    EXPECT_EQ(line.mode, CommandLine::Mode::Batch);
    EXPECT_EQ(line.input, "in.vtl");
    // The input kind is taken from the .vtl extension.
    EXPECT_EQ(line.inputKind, SheetFileKind::Native);
    EXPECT_EQ(line.horizontalAxis, 1);
    EXPECT_EQ(line.verticalAxis, 2);
    // An unset decimal separator leaves the choice to the system locale, as the help text says.
    EXPECT_FALSE(line.decimal.has_value());
    EXPECT_EQ(line.delimiter, u'\t');
    EXPECT_FALSE(line.sheetIndex.has_value());
    EXPECT_FALSE(line.sheetName.has_value());
    EXPECT_EQ(line.plotSize, QSize(800, 600));
    EXPECT_EQ(line.report, "out.pdf");
    // The report format follows the .pdf extension of the report path.
    EXPECT_EQ(line.reportFormat, ExportFormat::Pdf);
    EXPECT_FALSE(line.distancePlot.has_value());
    EXPECT_FALSE(line.configurationPlot.has_value());
}

TEST(CliCommandLine, EveryOptionOfABatch)
{
    // Values are given both as a separate argument and in the attached --y=1 form, and the
    // extensions come in mixed case, so both spellings are covered in one line.
    const CommandLine line = parsed({"--batch",
                                     "in.XLSX",
                                     "--x",
                                     "3",
                                     "--y=1",
                                     "--decimal",
                                     ",",
                                     "--delimiter",
                                     ";",
                                     "--sheet-name",
                                     "Data 2",
                                     "--plot-size",
                                     "1024x768",
                                     "--text-frames",
                                     "--report",
                                     "r.TXT",
                                     "--distance-plot",
                                     "d.Svg",
                                     "--configuration-plot",
                                     "c.pdf"});
    // in.XLSX is recognised whatever the case of its extension.
    EXPECT_EQ(line.inputKind, SheetFileKind::Xlsx);
    EXPECT_EQ(line.horizontalAxis, 3);
    EXPECT_EQ(line.verticalAxis, 1);
    EXPECT_EQ(line.decimal, QChar(u','));
    EXPECT_EQ(line.delimiter, u';');
    EXPECT_EQ(line.sheetName, "Data 2");
    EXPECT_EQ(line.plotSize, QSize(1024, 768));
    // With --text-frames a .TXT report becomes framed text; without it a .txt report is plain
    // text, as the format test below shows.
    EXPECT_EQ(line.reportFormat, ExportFormat::FramedText);
    ASSERT_TRUE(line.distancePlot && line.configurationPlot);
    EXPECT_EQ(line.distancePlot->format, plots::ChartFileFormat::Svg);
    EXPECT_EQ(line.configurationPlot->format, plots::ChartFileFormat::Pdf);
    // batchOutputs lists the outputs in the order report, distance plot, configuration plot, each
    // path as it was written on the line.
    EXPECT_EQ(batchOutputs(line), QStringList({"r.TXT", "d.Svg", "c.pdf"}));
}

TEST(CliCommandLine, OptionsOfAConversion)
{
    // In --convert the first loose name is the input and the second the output, wherever options
    // fall between or after them.
    const CommandLine line = parsed({"--convert", "--sheet-index", "2", "in.xls", "--decimal=.",
                                     "out.csv", "--out-delimiter", "space", "--delimiter", "tab"});
    EXPECT_EQ(line.mode, CommandLine::Mode::Convert);
    EXPECT_EQ(line.inputKind, SheetFileKind::Xls);
    EXPECT_EQ(line.output, "out.csv");
    EXPECT_EQ(line.outputKind, SheetFileKind::DelimitedText);
    EXPECT_EQ(line.sheetIndex, 2);
    EXPECT_EQ(line.decimal, QChar(u'.'));
    // --out-delimiter and --delimiter fill separate fields: the output gets the space named by its
    // word, and the input keeps the tab.
    EXPECT_EQ(line.outputDelimiter, u' ');
    EXPECT_EQ(line.delimiter, u'\t');
}

TEST(CliCommandLine, DelimitersByNameOrCharacter)
{
    // Names are matched whatever their case (tab, TAB), and a literal tab, space, semicolon or
    // comma stands for itself.
    const std::pair<QString, QChar> cases[] = {{"tab", u'\t'},  {"TAB", u'\t'}, {"\t", u'\t'},
                                               {"space", u' '}, {" ", u' '},    {";", u';'},
                                               {",", u','}};
    // Only the delimiter changes from case to case; a.txt as input and b.vtl as output make each
    // line a valid conversion.
    for (const auto &[value, delimiter] : cases)
        EXPECT_EQ(parsed({"--convert", "a.txt", "b.vtl", "--delimiter", value}).delimiter,
                  delimiter)
            << value.toStdString();
}

TEST(CliCommandLine, ReportFormatsByExtensionInAnyCase)
{
    // Only the extension decides the format, and its case does not matter: .HTML, .Rtf and .ODS
    // map like their lower-case forms.
    const std::pair<QString, ExportFormat> cases[] = {
        {"r.pdf", ExportFormat::Pdf}, {"r.HTML", ExportFormat::Html},
        {"r.csv", ExportFormat::Csv}, {"r.txt", ExportFormat::PlainText},
        {"r.Rtf", ExportFormat::Rtf}, {"r.odt", ExportFormat::Odt},
        {"r.ODS", ExportFormat::Ods}, {"r.xlsx", ExportFormat::Xlsx}};
    for (const auto &[path, format] : cases)
        EXPECT_EQ(parsed({"--batch", "in.vtl", "--report", path}).reportFormat, format)
            << path.toStdString();
}

TEST(CliCommandLine, EndOfOptionsMakesTheRestFileNames)
{
    // After -- nothing is read as an option, so names starting with dashes become the input and
    // the output.
    const CommandLine line = parsed({"--convert", "--", "--odd name.vtl", "--x.csv"});
    EXPECT_EQ(line.input, "--odd name.vtl");
    EXPECT_EQ(line.output, "--x.csv");
}

TEST(CliCommandLine, HelpAndVersionAnswerWhateverElseIsThere)
{
    // --help wins even beside an unknown option and a batch with no input: no usage error is
    // raised when help is asked for.
    EXPECT_EQ(parsed({"--help"}).mode, CommandLine::Mode::Help);
    EXPECT_EQ(parsed({"--batch", "--bogus", "--help"}).mode, CommandLine::Mode::Help);
    EXPECT_EQ(parsed({"--version"}).mode, CommandLine::Mode::Version);
    // After "--" it is a file name.
    EXPECT_THROW(parsed({"--convert", "a.vtl", "--", "--help"}), CommandFailure);
}

// Each wrong use, and a part of the message that says what is wrong.
TEST(CliCommandLine, WrongUsesAreRefusedWithTheirReason)
{
    // Each pair is an argument list and a piece of the expected message. The cases cover missing
    // and surplus files, extensions no reader or writer takes, malformed values, options given to
    // the wrong mode, one path named for two outputs, the input reused as an output, a seed
    // without permutations, configuration-plot options without that plot, and values one step past
    // each limit.
    const std::pair<QStringList, QString> cases[] = {
        {{}, "give --batch, --convert"},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--colour", "red"}, "unknown option"},
        {{"--batch", "in.vtl"}, "--batch needs --report"},
        {{"--batch", "--report", "r.pdf"}, "--batch needs one sheet file"},
        {{"--batch", "a.vtl", "b.vtl", "--report", "r.pdf"}, "'b.vtl' is one too many"},
        {{"--convert", "a.vtl"}, "--convert needs an input and an output"},
        {{"--convert", "a.vtl", "b.txt", "c.txt"}, "'c.txt' is one too many"},
        {{"--batch", "--convert", "a.vtl", "b.txt"}, "cannot be combined"},
        {{"--batch", "in.ods", "--report", "r.pdf"}, "'in.ods' is not a sheet file"},
        {{"--batch", "in", "--report", "r.pdf"}, "'in' is not a sheet file"},
        {{"--batch", "in.vtl", "--report", "r.doc"}, "--report writes"},
        {{"--batch", "in.vtl", "--report", "r.framed"}, "--report writes"},
        {{"--batch", "in.vtl", "--distance-plot", "d.jpg"}, "--distance-plot writes"},
        {{"--batch", "in.vtl", "--configuration-plot", "c"}, "--configuration-plot writes"},
        {{"--convert", "a.vtl", "b.xls"}, "--convert writes"},
        {{"--convert", "a.vtl", "b.pdf"}, "--convert writes"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--x"}, "--x needs a value"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--x", "0"}, "--x needs a whole number"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--y", "two"}, "--y needs a whole number"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--y", "1.5"}, "--y needs a whole number"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--decimal", "'"}, "--decimal is"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--delimiter", "|"}, "--delimiter is"},
        {{"--convert", "a.vtl", "b.txt", "--out-delimiter", "pipe"}, "--out-delimiter is"},
        {{"--batch", "in.xlsx", "--report", "r.pdf", "--sheet-index", "-1"}, "--sheet-index"},
        {{"--batch", "in.xlsx", "--report", "r.pdf", "--sheet-index", "1", "--sheet-name", "a"},
         "not both"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--plot-size", "800"}, "--plot-size is"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--plot-size", "8x600"}, "--plot-size is"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--plot-size", "800x60000"}, "--plot-size is"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--text-frames=yes"}, "takes no value"},
        {{"--batch=in.vtl", "--report", "r.pdf"}, "--batch takes no value"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--out-delimiter", ";"},
         "--out-delimiter is an option of --convert only"},
        {{"--convert", "a.vtl", "b.txt", "--report", "r.pdf"},
         "--report is an option of --batch only"},
        {{"--convert", "a.vtl", "b.txt", "--x", "2"}, "--x is an option of --batch only"},
        {{"--batch", "in.vtl", "--report", "out.pdf", "--distance-plot", "./out.pdf"},
         "named for two outputs"},
        {{"--batch", "in.csv", "--report", "in.csv"}, "is the input sheet"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--permutations", "1000001"},
         "--permutations needs a whole number from 0 to 1000000"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--permutations", "-1"}, "--permutations"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--permutations", "9.5"}, "--permutations"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--permutations"}, "--permutations needs"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--permutations", "9", "--seed", "-1"},
         "--seed needs a whole number from 0 to 9007199254740991"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--permutations", "9", "--seed",
          "9007199254740992"},
         "--seed needs a whole number"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--permutations", "9", "--seed", "1e3"},
         "--seed needs a whole number"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--permutations", "9", "--seed", "١٢"},
         "--seed needs a whole number"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--seed", "5"},
         "--seed needs --permutations above 0"},
        {{"--convert", "a.vtl", "b.txt", "--permutations", "9"},
         "--permutations is an option of --batch only"},
        {{"--batch", "in.vtl", "--distance-plot", "d.png", "--arrows"},
         "--arrows draws on the configuration plot"},
        {{"--batch", "in.vtl", "--report", "r.pdf", "--legend"},
         "--legend draws on the configuration plot"},
        {{"--batch", "in.vtl", "--configuration-plot", "c.png", "--arrows=yes"}, "takes no value"},
        {{"--convert", "a.vtl", "b.txt", "--object-labels"}, "of --batch only"},
        {{"--batch", "in.vtl", "--configuration-plot", "c.png", "--png-scale", "0"},
         "--png-scale is a whole number from 1 to 4"},
        {{"--batch", "in.vtl", "--configuration-plot", "c.png", "--png-scale", "5"},
         "--png-scale is"},
        {{"--batch", "in.vtl", "--configuration-plot", "c.png", "--png-scale", "1.5"},
         "--png-scale is"},
        {{"--batch", "in.vtl", "--configuration-plot", "c.png", "--png-scale"},
         "--png-scale needs a value"},
    };
    // A case that parses without throwing is a failure in itself. One that throws must carry the
    // usage exit code and its reason.
    for (const auto &[arguments, reason] : cases) {
        try {
            parsed(arguments);
            ADD_FAILURE() << "accepted: " << arguments.join(' ').toStdString();
        } catch (const CommandFailure &failure) {
            EXPECT_EQ(failure.code(), ExitCode::WrongUsage);
            EXPECT_TRUE(failure.message().contains(reason))
                << failure.message().toStdString() << "\nwanted: " << reason.toStdString();
            // Every refusal, whatever its reason, also points the user to the help option.
            EXPECT_TRUE(failure.message().contains("vistrel --help"));
        }
    }
}

TEST(CliCommandLine, PermutationsAndTheirSeed)
{
    // Without --permutations the count is 0 and no seed is stored.
    const CommandLine none = parsed(Batch);
    EXPECT_EQ(none.permutations, 0);
    EXPECT_FALSE(none.seed.has_value());

    const CommandLine line = parsed(Batch + QStringList{"--permutations", "999", "--seed", "42"});
    EXPECT_EQ(line.permutations, 999);
    EXPECT_EQ(line.seed, 42u);

    // The largest accepted values, each given in the attached form; one more than either is
    // refused in the cases above.
    const CommandLine limits =
        parsed(Batch + QStringList{"--permutations=1000000", "--seed=9007199254740991"});
    EXPECT_EQ(limits.permutations, 1000000);
    EXPECT_EQ(limits.seed, 9007199254740991u);
    // An explicit 0 is accepted and gives the same count as leaving the option out.
    EXPECT_EQ(parsed(Batch + QStringList{"--permutations", "0"}).permutations, 0);
}

TEST(CliCommandLine, WhatTheConfigurationPlotShowsAndThePngScale)
{
    // With none of the plot options, plotOptions equals a default-built RenderOptions.
    EXPECT_EQ(parsed(Batch).plotOptions, plots::RenderOptions{});
    const CommandLine line =
        parsed({"--batch", "in.vtl", "--configuration-plot", "c.png", "--arrows", "--object-labels",
                "--place-labels", "--legend", "--png-scale", "3"});
    // All four drawing flags are set here; --legend alone sets only the fourth field, as the next
    // check shows.
    EXPECT_EQ(line.plotOptions.configuration,
              (plots::ConfigurationOptions{true, true, true, true}));
    EXPECT_EQ(line.plotOptions.pngScale, 3);
    EXPECT_EQ(parsed({"--batch", "in.vtl", "--configuration-plot", "c.svg", "--legend"})
                  .plotOptions.configuration,
              (plots::ConfigurationOptions{false, false, false, true}));
    // --png-scale is accepted with only a distance plot too, in the attached =4 form.
    EXPECT_EQ(parsed({"--batch", "in.vtl", "--distance-plot", "d.png", "--png-scale=4"})
                  .plotOptions.pngScale,
              4);
    // The help text must mention each of these options, so a new plot option cannot go
    // undocumented.
    for (const QString option :
         {"--png-scale N", "--arrows", "--object-labels", "--place-labels", "--legend"})
        EXPECT_TRUE(helpText().contains(option)) << option.toStdString();
}

TEST(CliCommandLine, LastValueOfARepeatedOptionHolds)
{
    // Repeats are not refused: the later --x and --report replace the earlier ones.
    const CommandLine line = parsed(
        {"--batch", "in.vtl", "--report", "a.pdf", "--x", "2", "--x", "4", "--report", "b.csv"});
    EXPECT_EQ(line.horizontalAxis, 4);
    EXPECT_EQ(line.report, "b.csv");
    // The format is recomputed from the last report path, .csv, not kept from the first one's
    // .pdf.
    EXPECT_EQ(line.reportFormat, ExportFormat::Csv);
}

} // namespace
} // namespace cli
