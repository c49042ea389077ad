#include "ReportExporters.h"
#include "Utf8Writer.h"

#include <charconv>

namespace exporters
{

namespace
{

// Twips are 1/1440 inch, so a report pixel is 1440 / pixelsPerInch of them.
constexpr double twipsPerPixel = 1440.0 / PageSetup::pixelsPerInch;

// Characters beyond ASCII as \uN (N a signed 16-bit number) with "?" for readers without Unicode.
void rtfText(Utf8Writer &out, QStringView text)
{
    // The callback returns true when it has written the unit itself and false to leave the unit to
    // the writer as it is.
    out.append(text, [](char16_t unit, Utf8Buffer &buffer) {
        if (unit == u'\\' || unit == u'{' || unit == u'}')
            buffer << '\\' << static_cast<char>(unit);
        else if (unit == u'\n')
            buffer << "\\line ";
        else if (unit < 0x20 || unit > 0x7e) {
            char number[8];
            const auto end =
                std::to_chars(number, number + sizeof number, static_cast<qint16>(unit)).ptr;
            buffer << "\\u" << std::string_view(number, end) << '?';
        } else
            return false;
        return true;
    });
}

int twips(double pixels)
{
    // Adding 0.5 before truncating rounds positive values to the nearest twip.
    return static_cast<int>(pixels * twipsPerPixel + 0.5);
}

QString documentHead(const PageSetup &setup)
{
    const QSizeF page = setup.pageSize();
    // Margins are kept in millimetres and scaled to report pixels before they are turned into
    // twips.
    const QMarginsF margins = setup.marginsMm * PageSetup::pixelsPerMm;
    // Colour entry 0 is the default, so 1 is black, 2 the title background and 3 the label
    // background, as in reportstyle; \cbpat2 and \clcbpat3 below rely on these positions.
    QString head = QStringLiteral("{\\rtf1\\ansi\\ansicpg1253\\deff0\\uc1\n"
                                  "{\\fonttbl{\\f0\\froman\\fcharset161 Times New "
                                  "Roman;}{\\f1\\fswiss\\fcharset161 Arial;}}\n"
                                  "{\\colortbl;\\red0\\green0\\blue0;\\red212\\green208\\blue200;"
                                  "\\red224\\green238\\blue224;}\n");
    head += QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6%7\n")
                .arg(twips(page.width()))
                .arg(twips(page.height()))
                .arg(twips(margins.left()))
                .arg(twips(margins.right()))
                .arg(twips(margins.top()))
                .arg(twips(margins.bottom()))
                .arg(setup.orientation == QPageLayout::Landscape ? QStringLiteral("\\landscape")
                                                                 : QString());
    // Body text defaults to font 0 at 10 pt, as \fs counts half-points.
    return head + QStringLiteral("\\f0\\fs20\n");
}

class RtfTableWriter
{
  public:
    RtfTableWriter(const PreparedReport &report, int section) : report_(report), s_(section)
    {
        const ReportLayout &layout = report.layout();
        const CrossTable &table = tableOf(report, s_);
        // Cell right edges add up along the row: a row label of 100 and columns of 50 and 60 give
        // edges at 100, 150 and 210 pixels.
        double right = layout.rowLabelWidth(s_);
        labelCell_ = cellDefinition(true, right);
        for (int c = 0; c < table.columnCount(); ++c) {
            right += layout.columnWidth(s_, c);
            labelColumns_ += cellDefinition(true, right);
            // Label and value cells share the same edges and differ only in the label shading.
            valueColumns_ += cellDefinition(false, right);
        }
    }

    void write(Utf8Writer &out, Progress &progress) const
    {
        const CrossTable &table = tableOf(report_, s_);
        // \trhdr marks the column label row as a header row, and \trkeep keeps each row from
        // splitting across pages.
        out << "\\trowd\\trgaph45\\trhdr\\trkeep" << labelCell_ << labelColumns_
            << "\n\\pard\\intbl\\f1\\fs20\\b ";
        // The empty top-left cell stands above the row labels.
        out << "\\cell";
        for (int c = 0; c < table.columnCount(); ++c) {
            out << "\\qc ";
            rtfText(out, columnLabelOf(report_, s_, c));
            out << "\\cell";
        }
        out << "\\b0\\row\n";
        for (int r = 0; r < table.rowCount(); ++r) {
            out << "\\trowd\\trgaph45\\trkeep" << labelCell_ << valueColumns_
                << "\n\\pard\\intbl\\f1\\fs20\\ql\\b ";
            rtfText(out, rowLabelOf(report_, s_, r));
            out << "\\cell\\b0\\qr";
            for (int c = 0; c < table.columnCount(); ++c) {
                // The space ends the preceding control word, so a cell text that begins with a
                // letter or digit is not read as part of it.
                out << ' ';
                rtfText(out, cellOf(report_, s_, r, c));
                out << "\\cell";
            }
            out << "\\row\n";
            // Each row is one finished piece for the writer and one step of the progress.
            out.pieceDone();
            progress.advance();
        }
        // Ends the table and goes back to the body font before the next section.
        out << "\\pard\\f0\\fs20\\par\n";
    }

  private:
    static std::string cellDefinition(bool label, double right)
    {
        std::string definition = "\\clvertalc\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                                 "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
        if (label)
            definition += "\\clcbpat3";
        return definition + "\\cellx" + std::to_string(twips(right));
    }

    const PreparedReport &report_;
    int s_;
    std::string labelCell_;
    std::string labelColumns_;
    std::string valueColumns_;
};

} // namespace

void writeRtf(const PreparedReport &report, QIODevice &device, Progress &progress)
{
    Utf8Writer out(device, progress);
    out << documentHead(report.setup());
    out << "{\\pard\\qc\\box\\brdrs\\brdrw10\\brdrsh\\brsp120\\cbpat2\\f1\\fs20\\b ";
    rtfText(out, titleOf(report));
    out << "\\par}\n\\pard\\par\n";
    for (int s = 0; s < sectionCount(report); ++s) {
        // keepTogether adds \keepn, keeping the caption on the same page as what follows it.
        const bool keep = report.content().sections[static_cast<std::size_t>(s)].keepTogether;
        out << "{\\pard" << (keep ? "\\keepn" : "") << "\\f1\\fs20\\b\\ul ";
        rtfText(out, captionOf(report, s));
        out << "\\par}\n";
        // A section without columns writes only its caption.
        if (tableOf(report, s).columnCount() > 0)
            RtfTableWriter(report, s).write(out, progress);
        progress.advance();
    }
    out << "}\n";
    out.finish();
}

} // namespace exporters
