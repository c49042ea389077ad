/*
 * Produces the two texts that --help and --version print: a fixed usage text and the program's
 * title followed by a line break. Neither text depends on the arguments or on the system locale.
 */
#include "HelpText.h"

#include "window/TMainForm.h"

namespace cli
{

// Returns one literal that lists the three modes, the outputs of --batch, every option with its
// default and range, and the meaning of each exit code. The defaults stated here are plain text
// and are not read from CommandLine. A change to those defaults (axes 1 and 2, tab delimiters, an
// 800x600 plot, no permutations) must therefore be copied into this text by hand.
QString helpText()
{
    // The seed default of 1 given here is what BatchTest expects when it compares a run without
    // --seed to one with --seed 1. The exit-code numbers are only text, while the tests check the
    // codes through ExitCode by name. The "=" form and "--" described below are promises about the
    // parser, so they must stay true if parseCommandLine changes.
    return QStringLiteral(
        "Usage:\n"
        "  vistrel [SHEET.vtl]                  open the program's window (further arguments "
        "ignored)\n"
        "  vistrel --batch SHEET [options] [--report OUT] [--distance-plot OUT] "
        "[--configuration-plot OUT]\n"
        "                                       analyse SHEET and write the results, with no "
        "window\n"
        "  vistrel --convert IN OUT [options]   convert a sheet to another format, with no "
        "window\n"
        "  vistrel --help | --version\n"
        "\n"
        "Sheets: .vtl, delimited text (.txt, .csv), .xlsx and .xls workbooks (.xls read only);\n"
        "extensions in any letter case. Outputs are overwritten without asking, and only once\n"
        "every output of the call has been written.\n"
        "\n"
        "Outputs of --batch (at least one):\n"
        "  --report OUT                         the report: .pdf .html .csv .txt .rtf .odt .ods "
        ".xlsx\n"
        "  --distance-plot OUT                  the distance plot: .png .pdf .svg\n"
        "  --configuration-plot OUT             the configuration plot: .png .pdf .svg\n"
        "\n"
        "Options:\n"
        "  --x N, --y N                         the plot's two variables (default 1 and 2)\n"
        "  --decimal . | ,                      decimal separator (default: the system "
        "locale's)\n"
        "  --delimiter tab|';'|','|space        delimiter of a text input (default tab)\n"
        "  --out-delimiter tab|';'|','|space    delimiter of a text output (default tab)\n"
        "  --sheet-index N                      worksheet N (from 1) of a workbook input "
        "(default 1)\n"
        "  --sheet-name NAME                    the worksheet of a workbook input by name\n"
        "  --text-frames                        a .txt report as formatted text (default "
        "simple)\n"
        "  --plot-size WxH                      plot size in pixels (default 800x600; PNG at 96 "
        "dpi)\n"
        "  --permutations N                     add to the report a permutation test of each "
        "table's\n"
        "                                       fit, with N random orders of its objects (0 to "
        "1000000;\n"
        "                                       default 0, no test; 999 is a good choice)\n"
        "  --seed S                             the seed of those orders, 0 to "
        "9007199254740991 (default\n"
        "                                       1): the same seed gives the same p-values\n"
        "  --png-scale N                        a PNG plot with N pixels (1 to 4) for each of "
        "the\n"
        "                                       plot's, at 96·N dpi (default 1)\n"
        "  --arrows                             the configuration plot with arrows from each "
        "target\n"
        "                                       point to the same object in every table\n"
        "  --object-labels                      the configuration plot's points labelled by "
        "object\n"
        "                                       name instead of Xi-k\n"
        "  --place-labels                       the configuration plot's labels moved to a free "
        "side\n"
        "                                       of their points\n"
        "  --legend                             the configuration plot with a legend of its "
        "colours\n"
        "  --                                   end of options: what follows are file names\n"
        "An option's value may also follow it after '=', as in --x=3.\n"
        "\n"
        "Numbers in the sheet are read, and the results written, with the decimal separator of\n"
        "the system locale unless --decimal is given, as in the program's window; scripts\n"
        "should pass --decimal so that they work the same under every locale.\n"
        "\n"
        "On success nothing is printed. On failure the message goes to standard error and the\n"
        "exit code says what failed:\n"
        "  1  the analysis was refused or failed\n"
        "  2  wrong usage: an unknown option or extension, a missing argument, --x or --y\n"
        "     outside the sheet's variables, a worksheet the workbook does not hold\n"
        "  3  a file could not be read or written, or a text output would need a cell that\n"
        "     holds its delimiter or a line break\n");
}

// Uses the main window's own title, so --version and the window show the same text. The trailing
// line break ends the line on the terminal.
QString versionText()
{
    // ProgramTitle is a QString, and adding the QChar line break gives a new QString.
    return TMainForm::ProgramTitle + u'\n';
}

} // namespace cli
