#include "ReportExporters.h"

#include <QIODevice>

#include <string>

namespace exporters
{

namespace
{

// Writes the worksheet's lines as UTF-8 straight into one buffer, handed to the device in large
// pieces: half a million rows make no list or intermediate text per line.
class CsvWriter
{
  public:
    CsvWriter(QIODevice &out, const Progress &progress) : out_(out), progress_(progress)
    {
        buffer_.reserve(flushAt * 2);
    }

    void beginRow(SheetRow::Kind) { firstField_ = true; }

    // RFC 4180: a field holding the separator, a quote or a line break is quoted, quotes doubled.
    // The field is scanned once; the opening quote goes in when the first such character shows.
    void field(QStringView text)
    {
        if (!firstField_)
            buffer_ += separator;
        firstField_ = false;
        const std::size_t start = buffer_.size();
        bool quoted = false;
        for (qsizetype i = 0; i < text.size();) {
            const char16_t c = text[i].unicode();
            if (c >= 0x80) {
                i = appendNonAscii(text, i);
                continue;
            }
            if (c == separator || c == '"' || c == '\n' || c == '\r') {
                if (!quoted)
                    buffer_.insert(start, 1, '"');
                quoted = true;
                if (c == '"')
                    buffer_ += '"';
            }
            buffer_ += static_cast<char>(c);
            ++i;
        }
        if (quoted)
            buffer_ += '"';
    }

    void endRow()
    {
        buffer_ += "\r\n";
        if (buffer_.size() >= flushAt)
            flush();
    }

    void finish() { flush(); }

  private:
    static constexpr char separator = ';';
    static constexpr std::size_t flushAt = 1 << 16;

    // Encodes the run of non-ASCII characters from i on as one piece, so that a surrogate pair is
    // never split; returns where the run ends.
    qsizetype appendNonAscii(QStringView text, qsizetype i)
    {
        qsizetype end = i;
        while (end < text.size() && text[end].unicode() >= 0x80)
            ++end;
        const QByteArray utf8 = text.sliced(i, end - i).toUtf8();
        buffer_.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        return end;
    }

    void flush()
    {
        const auto size = static_cast<qint64>(buffer_.size());
        if (out_.write(buffer_.data(), size) != size)
            progress_.fail();
        buffer_.clear();
    }

    QIODevice &out_;
    const Progress &progress_;
    std::string buffer_; // keeps its room when cleared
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
