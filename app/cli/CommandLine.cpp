/*
 * Turns the program's arguments into a CommandLine for one of four modes: batch, convert, help or
 * version. Parser walks the arguments once, splitting them into positionals and options. It looks
 * options up in a static table where each Option either takes a value or is a flag that sets a
 * field. After the walk it checks that a mode was given and that every option applies to it, then
 * runs the batch or conversion checks on positionals and output paths. Several helpers end in
 * usageError with no return after it, so usageError must not return to its caller.
 */
#include "CommandLine.h"

#include "CommandFailure.h"
#include "OutputPaths.h"
#include "analysis/PermutationResults.h"
#include "common/NumberText.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <vector>

namespace cli
{

namespace
{

// After a bare "--", every remaining argument is positional, even one that starts with "--".
const QString EndOfOptions = QStringLiteral("--");
// Bounds in pixels for each side of --plot-size.
constexpr int SmallestPlotSide = 16;
constexpr int LargestPlotSide = 10000;

// Checked only after the whole line is read, because the mode may come after the options it
// governs.
enum class Applies { Both, BatchOnly, ConvertOnly };

// read() calls set when it is non-empty and otherwise calls take, so each entry should fill
// exactly one of the two.
struct Option {
    QString name;
    Applies applies;
    // Empty for a flag, which takes no value.
    std::function<void(CommandLine &, const QString &value)> take;
    std::function<void(CommandLine &)> set;
};

// Refuses anything that does not parse as an integer and anything below 1: "0" and "x" both fail.
int numberFrom1(const QString &option, const QString &value)
{
    const std::optional<int> number = numbertext::parseInteger(value);
    if (!number || *number < 1)
        usageError(QStringLiteral("%1 needs a whole number from 1, not '%2'").arg(option, value));
    return *number;
}

// Zero is allowed here; finishBatch then refuses a seed given without a positive count.
int permutationCount(const QString &value)
{
    const std::optional<int> number = numbertext::parseInteger(value);
    if (!number || *number < 0 || *number > MaxPermutations)
        usageError(QStringLiteral("--permutations needs a whole number from 0 to %1, not '%2'")
                       .arg(MaxPermutations)
                       .arg(value));
    return *number;
}

// The seed reaches the library as a double, which holds every whole number up to 2^53 exactly.
std::uint64_t seedFrom(const QString &value)
{
    // 2^53 - 1 = 9007199254740991, which has 16 digits.
    constexpr std::uint64_t largest = (std::uint64_t{1} << 53) - 1;
    // At most 16 digits, so toULongLong cannot overflow; signs, spaces and an empty value fail the
    // match.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,16}$"));
    // A value that fails the match is pushed to largest + 1 so it hits the same error.
    // "9007199254740992" matches the pattern but is still refused.
    const std::uint64_t seed = digits.match(value).hasMatch() ? value.toULongLong() : largest + 1;
    if (seed > largest)
        usageError(QStringLiteral("--seed needs a whole number from 0 to %1, not '%2'")
                       .arg(largest)
                       .arg(value));
    return seed;
}

QChar decimalChoice(const QString &value)
{
    if (value == u"." || value == u",")
        return value.front();
    usageError(QStringLiteral("--decimal is '.' or ',', not '%1'").arg(value));
}

// The four delimiters of the options dialog, by name or as the character itself.
QChar delimiterChoice(const QString &option, const QString &value)
{
    // Lowercasing applies only to the names, so "TAB" and "Space" are accepted; ";" and "," are
    // taken only as the characters themselves.
    const QString name = value.toLower();
    if (name == u"tab" || value == u"\t")
        return u'\t';
    if (name == u"space" || value == u" ")
        return u' ';
    if (value == u";" || value == u",")
        return value.front();
    usageError(QStringLiteral("%1 is tab, ';', ',' or space, not '%2'").arg(option, value));
}

QSize plotSizeFrom(const QString &value)
{
    // At most 6 digits per side keeps toInt within int range. The separator may be "x" or "X".
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,6})[xX](\\d{1,6})$"));
    const QRegularExpressionMatch match = pattern.match(value);
    const auto side = [&match](int index) { return match.captured(index).toInt(); };
    const auto fits = [](int length) {
        return length >= SmallestPlotSide && length <= LargestPlotSide;
    };
    // side() runs only after hasMatch succeeds, thanks to short-circuiting. "800x600" gives {800,
    // 600}, while "8x600" is refused because 8 < 16.
    if (!match.hasMatch() || !fits(side(1)) || !fits(side(2)))
        usageError(QStringLiteral("--plot-size is WIDTHxHEIGHT in pixels, each from %1 to %2, "
                                  "not '%3'")
                       .arg(SmallestPlotSide)
                       .arg(LargestPlotSide)
                       .arg(value));
    return {side(1), side(2)};
}

int pngScaleFrom(const QString &value)
{
    const std::optional<int> scale = numbertext::parseInteger(value);
    if (!scale || *scale < 1 || *scale > plots::kLargestPngScale)
        usageError(QStringLiteral("--png-scale is a whole number from 1 to %1, not '%2'")
                       .arg(plots::kLargestPngScale)
                       .arg(value));
    return *scale;
}

// The flags that switch on what the configuration plot shows beyond its points.
struct ConfigurationFlag {
    const char *name;
    // Pointer to the bool this flag switches on; configurationFlagOptions writes true through it.
    bool plots::ConfigurationOptions::*option;
};
constexpr ConfigurationFlag ConfigurationFlags[] = {
    {"--arrows", &plots::ConfigurationOptions::residualArrows},
    {"--object-labels", &plots::ConfigurationOptions::objectNameLabels},
    {"--place-labels", &plots::ConfigurationOptions::labelPlacement},
    {"--legend", &plots::ConfigurationOptions::legend},
};

// Used by finishBatch to refuse these flags when no configuration plot is asked for.
bool isConfigurationFlag(const QString &name)
{
    return std::any_of(std::begin(ConfigurationFlags), std::end(ConfigurationFlags),
                       [&name](const ConfigurationFlag &flag) { return name == flag.name; });
}

// The format comes from chartFileFormatFor on the path; any path it cannot place is a usage error.
PlotOutput plotOutput(const QString &option, const QString &path)
{
    const std::optional<plots::ChartFileFormat> format = plots::chartFileFormatFor(path);
    if (!format)
        usageError(QStringLiteral("%1 writes .png, .pdf or .svg, not '%2'").arg(option, path));
    return {path, *format};
}

// Each flag becomes a batch-only Option with an empty take and a set that writes true into
// plotOptions.configuration.
std::vector<Option> configurationFlagOptions()
{
    std::vector<Option> flags;
    for (const ConfigurationFlag &flag : ConfigurationFlags)
        flags.push_back({QString::fromLatin1(flag.name),
                         Applies::BatchOnly,
                         {},
                         [option = flag.option](CommandLine &line) {
                             line.plotOptions.configuration.*option = true;
                         }});
    return flags;
}

// The names must be unique, because findOption returns the first match.
std::vector<Option> valueAndModeOptions()
{
    return {
        {QStringLiteral("--x"),
         Applies::BatchOnly,
         [](CommandLine &line, const QString &v) { line.horizontalAxis = numberFrom1("--x", v); },
         {}},
        {QStringLiteral("--y"),
         Applies::BatchOnly,
         [](CommandLine &line, const QString &v) { line.verticalAxis = numberFrom1("--y", v); },
         {}},
        {QStringLiteral("--decimal"),
         Applies::Both,
         [](CommandLine &line, const QString &v) { line.decimal = decimalChoice(v); },
         {}},
        {QStringLiteral("--delimiter"),
         Applies::Both,
         [](CommandLine &line, const QString &v) {
             line.delimiter = delimiterChoice("--delimiter", v);
         },
         {}},
        {QStringLiteral("--out-delimiter"),
         Applies::ConvertOnly,
         [](CommandLine &line, const QString &v) {
             line.outputDelimiter = delimiterChoice("--out-delimiter", v);
         },
         {}},
        {QStringLiteral("--sheet-index"),
         Applies::Both,
         [](CommandLine &line, const QString &v) {
             line.sheetIndex = numberFrom1("--sheet-index", v);
         },
         {}},
        {QStringLiteral("--sheet-name"),
         Applies::Both,
         [](CommandLine &line, const QString &v) { line.sheetName = v; },
         {}},
        {QStringLiteral("--text-frames"),
         Applies::BatchOnly,
         {},
         [](CommandLine &line) { line.framedText = true; }},
        {QStringLiteral("--plot-size"),
         Applies::BatchOnly,
         [](CommandLine &line, const QString &v) { line.plotSize = plotSizeFrom(v); },
         {}},
        {QStringLiteral("--permutations"),
         Applies::BatchOnly,
         [](CommandLine &line, const QString &v) { line.permutations = permutationCount(v); },
         {}},
        {QStringLiteral("--seed"),
         Applies::BatchOnly,
         [](CommandLine &line, const QString &v) { line.seed = seedFrom(v); },
         {}},
        {QStringLiteral("--png-scale"),
         Applies::BatchOnly,
         [](CommandLine &line, const QString &v) { line.plotOptions.pngScale = pngScaleFrom(v); },
         {}},
        {QStringLiteral("--report"),
         Applies::BatchOnly,
         [](CommandLine &line, const QString &v) { line.report = v; },
         {}},
        {QStringLiteral("--distance-plot"),
         Applies::BatchOnly,
         [](CommandLine &line, const QString &v) {
             line.distancePlot = plotOutput("--distance-plot", v);
         },
         {}},
        {QStringLiteral("--configuration-plot"),
         Applies::BatchOnly,
         [](CommandLine &line, const QString &v) {
             line.configurationPlot = plotOutput("--configuration-plot", v);
         },
         {}},
    };
}

// Built on first use from the value options followed by the configuration flags, then kept for the
// program's life; the Option pointers stored in Parser::given_ point into this vector.
const std::vector<Option> &options()
{
    static const std::vector<Option> all = [] {
        std::vector<Option> list = valueAndModeOptions();
        for (Option &flag : configurationFlagOptions())
            list.push_back(std::move(flag));
        return list;
    }();
    return all;
}

// Matches the whole name exactly; an unknown name gives nullptr.
const Option *findOption(const QString &name)
{
    const auto &all = options();
    const auto found =
        std::find_if(all.begin(), all.end(), [&name](const Option &o) { return o.name == name; });
    return found == all.end() ? nullptr : &*found;
}

class Parser
{
  public:
    explicit Parser(const QStringList &arguments) : arguments_(arguments) {}

    // Help and version are answered before anything else is read, so a line with other errors
    // still gets them. Applicability is checked before the mode-specific steps, because those
    // steps rely on the options already fitting the mode.
    CommandLine parse()
    {
        if (asks(QStringLiteral("--help")))
            return modeOnly(CommandLine::Mode::Help);
        if (asks(QStringLiteral("--version")))
            return modeOnly(CommandLine::Mode::Version);
        // next_ also moves inside read: past all the rest on "--", and past a value taken from the
        // next argument.
        for (next_ = 0; next_ < arguments_.size();)
            read(arguments_[next_++]);
        if (!mode_)
            usageError(QStringLiteral("give --batch, --convert, --help or --version"));
        line_.mode = *mode_;
        checkOptionsApply();
        if (line_.mode == CommandLine::Mode::Batch)
            finishBatch();
        else
            finishConversion();
        return line_;
    }

  private:
    // --help and --version answer whatever else the line holds, as long as they come before "--".
    bool asks(const QString &option) const
    {
        // Only arguments before the first "--" are searched, so "--batch x.csv -- --help" does not
        // ask for help.
        const qsizetype end = arguments_.indexOf(EndOfOptions);
        const QStringList options = end < 0 ? arguments_ : arguments_.first(end);
        return options.contains(option);
    }

    static CommandLine modeOnly(CommandLine::Mode mode)
    {
        CommandLine line;
        line.mode = mode;
        return line;
    }

    void read(const QString &argument)
    {
        if (argument == EndOfOptions) {
            while (next_ < arguments_.size())
                positionals_ << arguments_[next_++];
            return;
        }
        // Anything not starting with "--", a single-dash "-h" included, is a positional.
        if (!argument.startsWith(EndOfOptions)) {
            positionals_ << argument;
            return;
        }
        // Splits at the first "=": "--seed=7" gives name "--seed" and value "7", while "--seed="
        // gives an empty attached value, not a missing one.
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.first(equals);
        const std::optional<QString> attached =
            equals < 0 ? std::nullopt : std::optional(argument.sliced(equals + 1));
        // The modes are handled here, not in the option table, so they are never recorded in
        // given_.
        if (name == u"--batch" || name == u"--convert")
            return takeMode(name, attached);
        const Option *option = findOption(name);
        if (!option)
            usageError(QStringLiteral("unknown option '%1'").arg(name));
        // Every occurrence is recorded; a repeated option simply overwrites the field set earlier.
        given_.push_back(option);
        if (option->set) {
            if (attached)
                usageError(QStringLiteral("%1 takes no value").arg(name));
            return option->set(line_);
        }
        // Without "=", the next argument is consumed as the value even if it looks like an option:
        // "--report --batch" takes "--batch" as the report path.
        option->take(line_, attached ? *attached : value(name));
    }

    QString value(const QString &name)
    {
        if (next_ >= arguments_.size())
            usageError(QStringLiteral("%1 needs a value").arg(name));
        return arguments_[next_++];
    }

    // Repeating the same mode is allowed; only mixing the two modes is refused.
    void takeMode(const QString &name, const std::optional<QString> &attached)
    {
        if (attached)
            usageError(QStringLiteral("%1 takes no value").arg(name));
        const auto mode =
            name == u"--batch" ? CommandLine::Mode::Batch : CommandLine::Mode::Convert;
        if (mode_ && *mode_ != mode)
            usageError(QStringLiteral("--batch and --convert cannot be combined"));
        mode_ = mode;
    }

    // Options marked Both always pass; only options belonging to the other mode are refused, and
    // the message names the first one found in the order given.
    void checkOptionsApply() const
    {
        const bool batch = line_.mode == CommandLine::Mode::Batch;
        const Applies other = batch ? Applies::ConvertOnly : Applies::BatchOnly;
        for (const Option *option : given_)
            if (option->applies == other)
                usageError(QStringLiteral("%1 is an option of %2 only")
                               .arg(option->name, batch ? "--convert" : "--batch"));
        if (line_.sheetIndex && line_.sheetName)
            usageError(QStringLiteral("give --sheet-index or --sheet-name, not both"));
    }

    // Runs only after checkPositionals, so positionals_ is non-empty here.
    void takeInput()
    {
        line_.input = positionals_.front();
        const std::optional<SheetFileKind> kind = sheetFileKindFor(line_.input);
        if (!kind)
            usageError(QStringLiteral("'%1' is not a sheet file: .vtl, .txt, .csv, .xlsx or .xls")
                           .arg(line_.input));
        line_.inputKind = *kind;
    }

    // For example, --convert with three positionals is refused by naming the third as one too
    // many.
    void checkPositionals(qsizetype wanted, const QString &what) const
    {
        if (positionals_.size() < wanted)
            usageError(QStringLiteral("%1 needs %2").arg(modeName(), what));
        if (positionals_.size() > wanted)
            usageError(QStringLiteral("%1 takes %2; '%3' is one too many")
                           .arg(modeName(), what, positionals_[wanted]));
    }

    QString modeName() const
    {
        return line_.mode == CommandLine::Mode::Batch ? QStringLiteral("--batch")
                                                      : QStringLiteral("--convert");
    }

    // The order sets which complaint comes first: positionals, input kind, report format, at least
    // one output, distinct outputs, seed without permutations, configuration flags without a plot,
    // and finally an output that is the input.
    void finishBatch()
    {
        checkPositionals(1, QStringLiteral("one sheet file"));
        takeInput();
        if (line_.report)
            takeReportFormat(*line_.report);
        const QStringList outputs = batchOutputs(line_);
        if (outputs.isEmpty())
            usageError(
                QStringLiteral("--batch needs --report, --distance-plot or --configuration-plot"));
        checkDistinct(outputs);
        if (line_.seed && line_.permutations == 0)
            usageError(QStringLiteral("--seed needs --permutations above 0"));
        if (!line_.configurationPlot)
            for (const Option *option : given_)
                if (isConfigurationFlag(option->name))
                    usageError(QStringLiteral("%1 draws on the configuration plot: give "
                                              "--configuration-plot")
                                   .arg(option->name));
        // A report or a plot written over the data it came from would destroy the data.
        for (const QString &output : outputs)
            if (outputpaths::sameFile(output, line_.input))
                usageError(
                    QStringLiteral("'%1' is the input sheet; it cannot be an output").arg(output));
    }

    // The extension is lowercased, so "out.TXT" works. With --text-frames a plain-text report
    // becomes FramedText, while other formats ignore the flag.
    void takeReportFormat(const QString &path)
    {
        const QString suffix = QFileInfo(path).suffix().toLower();
        // "framed" names the formatted text on its own; as an extension it is no format.
        const std::optional<ExportFormat> format =
            suffix == u"framed" ? std::nullopt : exportFormatFromName(suffix);
        if (!format)
            usageError(QStringLiteral("--report writes .pdf, .html, .csv, .txt, .rtf, .odt, .ods "
                                      "or .xlsx, not '%1'")
                           .arg(path));
        line_.reportFormat = *format == ExportFormat::PlainText && line_.framedText
                                 ? ExportFormat::FramedText
                                 : *format;
    }

    // Compares every pair and names the later path of the first clashing pair.
    static void checkDistinct(const QStringList &outputs)
    {
        for (qsizetype i = 0; i < outputs.size(); ++i)
            for (qsizetype j = i + 1; j < outputs.size(); ++j)
                if (outputpaths::sameFile(outputs[i], outputs[j]))
                    usageError(QStringLiteral("'%1' is named for two outputs").arg(outputs[j]));
    }

    // The output kind must be one canWrite accepts, so an .xls input can be read but not written.
    void finishConversion()
    {
        checkPositionals(2, QStringLiteral("an input and an output file"));
        takeInput();
        line_.output = positionals_[1];
        const std::optional<SheetFileKind> kind = sheetFileKindFor(line_.output);
        if (!kind || !canWrite(*kind))
            usageError(QStringLiteral("--convert writes .vtl, .txt, .csv or .xlsx, not '%1'")
                           .arg(line_.output));
        line_.outputKind = *kind;
    }

    // A reference, so the argument list must outlive the Parser; parseCommandLine uses the parser
    // within the caller's call.
    const QStringList &arguments_;
    // Index of the next unread argument.
    qsizetype next_ = 0;
    CommandLine line_;
    // Empty until --batch or --convert is read; parse refuses the line if it is still empty at the
    // end.
    std::optional<CommandLine::Mode> mode_;
    QStringList positionals_;
    // In the order given, with repeats, so the later checks can name the option the user wrote.
    std::vector<const Option *> given_;
};

} // namespace

// Lists the requested output paths in a fixed order: report, distance plot, then configuration
// plot. An empty list means batch has nothing to write.
QStringList batchOutputs(const CommandLine &line)
{
    QStringList outputs;
    if (line.report)
        outputs << *line.report;
    if (line.distancePlot)
        outputs << line.distancePlot->path;
    if (line.configurationPlot)
        outputs << line.configurationPlot->path;
    return outputs;
}

// A fresh Parser on each call, so no state carries over between calls.
CommandLine parseCommandLine(const QStringList &arguments)
{
    return Parser(arguments).parse();
}

} // namespace cli
