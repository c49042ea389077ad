#include "ReportExporters.h"
#include "Utf8Writer.h"

namespace exporters
{

namespace
{

// Writes the worksheet's lines field by field into one UTF-8 writer.
class CsvWriter
{
  public:
    CsvWriter(QIODevice &out, const Progress &progress) : out_(out, progress) {}

    void beginRow(SheetRow::Kind) { firstField_ = true; }

    // RFC 4180: a field holding the separator, a quote or a line break is quoted, quotes doubled.
    void field(QStringView text)
    {
        if (!firstField_)
            out_ << separator;
        firstField_ = false;
        const bool quoted = std::any_of(text.begin(), text.end(), [](QChar c) {
            return c == separator || c == u'"' || c == u'\n' || c == u'\r';
        });
        if (!quoted) {
            out_ << text;
            return;
        }
        out_ << '"';
        out_.append(text, [](char16_t unit, Utf8Buffer &out) {
            if (unit == u'"')
                out << "\"\"";
            return unit == u'"';
        });
        out_ << '"';
    }

    void endRow()
    {
        out_ << "\r\n";
        out_.pieceDone();
    }

    void finish() { out_.finish(); }

  private:
    static constexpr char separator = ';';

    Utf8Writer out_;
    bool firstField_ = true;
};

} // namespace

void writeCsv(const PreparedReport &report, QIODevice &device, Progress &progress)
{
    CsvWriter out(device, progress);
    walkSheetRows(report, progress, out);
    out.finish();
}

} // namespace exporters
