/*
 * Saves a prepared report to a binary file through QDataStream at a fixed stream version, and
 * reads it back. The file holds a magic number and format version, the page setup, the title, the
 * decimal character and the sections (caption, keep-together flag, table), then the edits grouped
 * by page. save writes through SafeFileWriter and turns its ExplainedError into a ReportFileError.
 * open reads the same fields in the same order through Reader, rejects the whole file on any bad
 * count, value or stream fault, and requires that no bytes remain afterwards.
 */
#include "ReportFile.h"

#include "common/ExplainedError.h"
#include "common/SafeFileWriter.h"

#include <QDataStream>
#include <QFile>

#include <string>

namespace reportfile
{

namespace
{

constexpr quint32 magic = 0x56525054; // "VRPT"
constexpr quint32 version = 1;
// This caps only the reserve. A claimed column count above it still grows the vector one text at a
// time, and each text() checks the stream, so a file that runs out of data fails before a huge
// count can allocate much.
constexpr qint32 reserveLimit = 1 << 16; // a damaged count must not allocate without bound

QString saveError(const QString &path)
{
    return QStringLiteral("Σφάλμα κατά την αποθήκευση της αναφοράς στο αρχείο ") + path +
           QStringLiteral(".");
}

QString openError(const QString &path)
{
    return QStringLiteral("Το αρχείο ") + path +
           QStringLiteral(" δεν είναι αναφορά του Vistrel ή είναι κατεστραμμένο.");
}

// Paper and orientation are written as 32-bit integers, then the margins as doubles in left, top,
// right, bottom order, which is the order Reader::setup reads them back.
void writeSetup(QDataStream &out, const PageSetup &setup)
{
    out << qint32(setup.paper) << qint32(setup.orientation) << setup.marginsMm.left()
        << setup.marginsMm.top() << setup.marginsMm.right() << setup.marginsMm.bottom();
}

// A text as the data stream writes it: its length in bytes as a big-endian 32-bit number
// (0xFFFFFFFF for a null text), then its UTF-16 units, big-endian.
void appendText(std::string &bytes, const QString &text)
{
    // Emits the value's bytes with the most significant first: shifts of 24, 16, 8 and 0 for a
    // quint32, and 8 and 0 for a 16-bit UTF-16 unit.
    const auto appendBigEndian = [&bytes](auto value) {
        for (int shift = 8 * (sizeof value - 1); shift >= 0; shift -= 8)
            bytes += static_cast<char>((value >> shift) & 0xFF);
    };
    // A three-character text gets length 6. The 0xFFFFFFFF marker lets a null text read back as
    // null rather than empty.
    appendBigEndian(text.isNull() ? quint32(0xFFFFFFFF) : quint32(text.size() * 2));
    for (const QChar c : text)
        appendBigEndian(c.unicode());
}

// The rows as the data stream writes them, handed to it some 64 KiB at a time: millions of cells
// streamed one by one spend most of their time in the stream and the file's buffer.
void writeTable(QDataStream &out, const CrossTable &table)
{
    out << qint32(table.columnCount());
    for (int c = 0; c < table.columnCount(); ++c)
        out << table.columnLabel(c);
    out << qint32(table.rowCount());
    // Encoded rows collect here and are written once the buffer reaches 64 KiB or the last row is
    // done. With zero rows the loop never runs, so nothing follows the row count.
    std::string piece;
    for (int r = 0; r < table.rowCount(); ++r) {
        appendText(piece, table.rowLabel(r));
        for (int c = 0; c < table.columnCount(); ++c)
            appendText(piece, table.cell(r, c));
        if (piece.size() >= (1 << 16) || r + 1 == table.rowCount()) {
            out.writeRawData(piece.data(), static_cast<int>(piece.size()));
            piece.clear();
        }
    }
}

// Reads with every count and value checked; any fault makes the whole file unreadable.
class Reader
{
  public:
    Reader(QDataStream &in, const QString &path) : in_(in), path_(path) {}

    qint32 count()
    {
        qint32 value = 0;
        in_ >> value;
        // Negative counts are rejected here, so every loop bound and page index read through
        // count() is at least zero.
        check(value >= 0);
        return value;
    }

    QString text()
    {
        QString value;
        in_ >> value;
        // check(true) tests only the stream status: any text is accepted, but a truncated or
        // malformed string stops the read.
        check(true);
        return value;
    }

    void check(bool valid) const
    {
        if (!valid || in_.status() != QDataStream::Ok)
            throw ReportFileError(openError(path_));
    }

    PageSetup setup()
    {
        PageSetup setup;
        qint32 paper = 0, orientation = 0;
        double left = 0, top = 0, right = 0, bottom = 0;
        in_ >> paper >> orientation >> left >> top >> right >> bottom;
        // The paper must be a valid QPageSize id, and the orientation must be 0 or 1
        // (QPageLayout's portrait or landscape).
        check(paper >= 0 && paper <= QPageSize::LastPageSize &&
              (orientation == 0 || orientation == 1));
        setup.paper = static_cast<QPageSize::PageSizeId>(paper);
        setup.orientation = static_cast<QPageLayout::Orientation>(orientation);
        setup.marginsMm = QMarginsF(left, top, right, bottom);
        // Margins are checked only after the setup is built, because the usable area depends on
        // paper, orientation and margins together. Margins that leave no width or height make the
        // file unreadable.
        const QRectF content = setup.contentRect();
        check(left >= 0 && top >= 0 && right >= 0 && bottom >= 0 && content.width() > 0 &&
              content.height() > 0);
        return setup;
    }

    CrossTable table()
    {
        CrossTable table;
        const qint32 columns = count();
        for (qint32 c = 0; c < columns; ++c)
            table.addColumn(text());
        check(table.columnCount() == columns); // labels are unique
        const qint32 rows = count();
        for (qint32 r = 0; r < rows; ++r) {
            const QString label = text();
            std::vector<QString> cells;
            cells.reserve(static_cast<std::size_t>(std::min(columns, reserveLimit)));
            for (qint32 c = 0; c < columns; ++c)
                cells.push_back(text());
            table.appendRow(label, std::move(cells));
            // If appending did not grow the table by exactly one row, the file is rejected rather
            // than read with its rows shifted.
            check(table.rowCount() == r + 1);
        }
        return table;
    }

  private:
    QDataStream &in_;
    QString path_;
};

void writeReport(const PreparedReport &report, QIODevice &file)
{
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << magic << version;
    writeSetup(out, report.setup());
    const ReportContent &content = report.content();
    // Title, decimal character, section count: open reads these back in this same order.
    out << content.title << content.decimal << qint32(content.sections.size());
    for (const ReportSection &section : content.sections) {
        out << section.caption << section.keepTogether;
        writeTable(out, section.table);
    }
    out << qint32(report.edits().size());
    // For each page: the page index, its number of edits, then for each edit the key's role,
    // section, row and column, followed by the edited text.
    for (const auto &[page, edits] : report.edits()) {
        out << qint32(page) << qint32(edits.size());
        for (auto edit = edits.constBegin(); edit != edits.constEnd(); ++edit)
            out << qint32(edit.key().role) << qint32(edit.key().section) << qint32(edit.key().row)
                << qint32(edit.key().column) << edit.value();
    }
    // A write error anywhere sets the stream's status, so one check at the end covers the whole
    // report.
    if (out.status() != QDataStream::Ok)
        throw ExplainedError(file.errorString());
}

} // namespace

void save(const PreparedReport &report, const QString &path)
{
    try {
        // commit is reached only when writeReport finishes. Any ExplainedError from the writer or
        // the stream is replaced by the user-facing save message.
        SafeFileWriter file(path);
        writeReport(report, file.device());
        file.commit();
    } catch (const ExplainedError &) {
        throw ReportFileError(saveError(path));
    }
}

PreparedReport open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportFileError(openError(path));
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    Reader read(in, path);
    quint32 fileMagic = 0, fileVersion = 0;
    in >> fileMagic >> fileVersion;
    // A file with another magic or another version is rejected, not converted.
    read.check(fileMagic == magic && fileVersion == version);
    const PageSetup setup = read.setup();
    ReportContent content;
    content.title = read.text();
    in >> content.decimal;
    const qint32 sections = read.count();
    for (qint32 s = 0; s < sections; ++s) {
        ReportSection section;
        section.caption = read.text();
        in >> section.keepTogether;
        section.table = read.table();
        content.sections.push_back(std::move(section));
    }
    // The report is built and paged before edits are applied, because edits are keyed by page and
    // the page count is known only after layout.
    PreparedReport report(std::move(content), setup);
    const qint32 pages = read.count();
    for (qint32 p = 0; p < pages; ++p) {
        const qint32 page = read.count();
        const qint32 edits = read.count();
        // count() already makes the page non-negative; it must also lie within the pages this
        // layout produced.
        read.check(page < report.pageCount());
        for (qint32 e = 0; e < edits; ++e) {
            qint32 role = 0;
            ItemKey key;
            in >> role >> key.section >> key.row >> key.column;
            // The role must lie between 0 and Footer, the last role this check allows.
            read.check(role >= 0 && role <= static_cast<qint32>(ItemRole::Footer));
            key.role = static_cast<ItemRole>(role);
            report.setItemText(page, key, read.text());
        }
    }
    // Bytes left after the last edit also make the file unreadable.
    read.check(in.atEnd());
    return report;
}

} // namespace reportfile
