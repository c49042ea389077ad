#include "ReportExporters.h"
#include "Utf8Writer.h"

namespace exporters
{

namespace
{

// One section's texts, each made once: the column labels, then each row's label and cells, kept
// as UTF-8 one after the other, and the widest text of each column. Widths count UTF-16 units,
// as the text report has always padded them.
class SectionTexts
{
  public:
    SectionTexts(const PreparedReport &report, int s)
        : columns_(static_cast<std::size_t>(tableOf(report, s).columnCount()) + 1),
          widths_(columns_, 0)
    {
        const CrossTable &table = tableOf(report, s);
        ends_.reserve(columns_ * (static_cast<std::size_t>(table.rowCount()) + 1));
        add(QString());
        for (int c = 0; c < table.columnCount(); ++c)
            add(columnLabelOf(report, s, c));
        for (int r = 0; r < table.rowCount(); ++r) {
            add(rowLabelOf(report, s, r));
            for (int c = 0; c < table.columnCount(); ++c)
                add(cellOf(report, s, r, c));
        }
    }

    std::size_t columns() const { return columns_; }
    std::size_t lines() const { return ends_.size() / columns_; }
    qsizetype width(std::size_t column) const { return widths_[column]; }
    // The text of a line (0 the column labels) and column (0 the row labels).
    std::string_view text(std::size_t line, std::size_t column) const
    {
        const std::size_t i = line * columns_ + column;
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return texts_.bytes().substr(begin, ends_[i] - begin);
    }

  private:
    void add(const QString &text)
    {
        qsizetype &width = widths_[ends_.size() % columns_];
        width = std::max(width, text.size());
        texts_ << text;
        ends_.push_back(texts_.size());
    }

    std::size_t columns_;
    std::vector<qsizetype> widths_;
    Utf8Buffer texts_;
    std::vector<std::size_t> ends_;
};

// Writes a section's table as lines of text: the row labels and the columns padded to their
// widest text, in frame lines or without.
class TextTableWriter
{
  public:
    TextTableWriter(const SectionTexts &texts, bool framed) : texts_(texts), framed_(framed) {}

    void write(Utf8Writer &out, Progress &progress) const
    {
        rule(out, "┌", "┬", "┐");
        line(out, 0, Alignment::Centre);
        rule(out, "├", "┼", "┤");
        for (std::size_t l = 1; l < texts_.lines(); ++l) {
            line(out, l, Alignment::Right);
            progress.advance();
        }
        rule(out, "└", "┴", "┘");
    }

  private:
    enum class Alignment { Left, Centre, Right };

    static void pad(Utf8Writer &out, std::string_view text, qsizetype width, Alignment alignment)
    {
        const qsizetype room = std::max(width - utf16Length(text), qsizetype(0));
        const qsizetype before = alignment == Alignment::Left    ? 0
                                 : alignment == Alignment::Right ? room
                                                                 : room / 2;
        out.spaces(before);
        out << text;
        out.spaces(room - before);
    }

    // The first field is a row label, left-aligned; the others take the given alignment.
    void line(Utf8Writer &out, std::size_t line, Alignment alignment) const
    {
        if (framed_)
            out << "│ ";
        for (std::size_t f = 0; f < texts_.columns(); ++f) {
            if (f > 0)
                out << (framed_ ? " │ " : "  ");
            pad(out, texts_.text(line, f), texts_.width(f), f == 0 ? Alignment::Left : alignment);
        }
        if (framed_)
            out << " │";
        out << "\r\n";
        out.pieceDone();
    }

    void rule(Utf8Writer &out, std::string_view left, std::string_view middle,
              std::string_view right) const
    {
        if (!framed_)
            return;
        out << left;
        for (std::size_t f = 0; f < texts_.columns(); ++f) {
            if (f > 0)
                out << middle;
            for (qsizetype i = 0; i < texts_.width(f) + 2; ++i)
                out << "─";
        }
        out << right << "\r\n";
    }

    const SectionTexts &texts_;
    bool framed_;
};

} // namespace

void writeText(const PreparedReport &report, QIODevice &device, bool framed, Progress &progress)
{
    Utf8Writer out(device, progress);
    out << titleOf(report) << "\r\n";
    for (int s = 0; s < sectionCount(report); ++s) {
        out << "\r\n" << captionOf(report, s) << "\r\n";
        if (tableOf(report, s).columnCount() > 0)
            TextTableWriter(SectionTexts(report, s), framed).write(out, progress);
        progress.advance();
    }
    out.finish();
}

} // namespace exporters
