/*
 * Builds zip archives byte by byte, so that a part's headers can claim any size. Ordinary parts
 * are stored as they are. Each repeated part is deflated as its head, one compressed block of
 * units appended as many times as needed, then the rest, and its CRC is combined from the pieces
 * instead of computed over the expanded bytes. Stored padding entries of up to one mebibyte each
 * enlarge the file. archive writes every local header first, recording each offset, which the
 * central directory and end record written after them need.
 */
#include "WorkbookBombs.h"

#include <QFile>

#include <stdexcept>

#include <zlib.h>

namespace fixtures
{

namespace
{

constexpr qint64 BlockBytes = 1 << 20;

struct Entry {
    QByteArray name;
    QByteArray data; // as stored in the archive
    bool deflated = false;
    quint32 crc = 0;
    qint64 size = 0;        // decompressed
    qint64 claimedSize = 0; // written in the headers
    qint64 offset = 0;      // of its local header
};

// Raw deflate of one piece from a fresh state, ended on a byte boundary: its back-references
// stay inside the piece, so pieces compressed this way can follow one another in one stream.
QByteArray deflatePiece(z_stream &stream, const QByteArray &piece, bool last)
{
    deflateReset(&stream);
    // The 64 spare bytes leave room for the flush or end marker beyond deflateBound's estimate.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, piece.size()) + 64), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.constData()));
    stream.avail_in = static_cast<uInt>(piece.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // Z_FULL_FLUSH ends the piece on a byte boundary and forgets its history, while Z_FINISH
    // closes the stream. Input left over means the buffer was too small.
    if (deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH) == Z_STREAM_ERROR || stream.avail_in != 0)
        throw std::runtime_error("cannot deflate a test part");
    out.resize(out.size() - stream.avail_out);
    return out;
}

// Passing an earlier result as crc continues it over the next bytes.
quint32 crcOf(const QByteArray &bytes, quint32 crc = 0)
{
    return static_cast<quint32>(
        crc32(crc, reinterpret_cast<const Bytef *>(bytes.constData()), bytes.size()));
}

// The part's head, then whole blocks of units, each block deflated once and repeated, then the
// units left over and the tail.
Entry deflatedEntry(const RepeatedPart &part)
{
    z_stream stream{};
    // Negative window bits give raw deflate, with no zlib header or trailer, as zip entries hold.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::runtime_error("cannot start deflating");
    // For cellsBomb's 15,011-byte row this gives 69 rows a block, and 71,530 repeats make 1,036
    // blocks with 46 rows left over. The lower bound of one covers a unit larger than a block.
    const qint64 unitsPerBlock = std::max<qint64>(1, BlockBytes / part.unit.size());
    const QByteArray block = part.unit.repeated(unitsPerBlock);
    const qint64 blocks = part.repeats / unitsPerBlock;
    const QByteArray rest = part.unit.repeated(part.repeats % unitsPerBlock) + part.tail;

    Entry entry;
    entry.name = part.name.toUtf8();
    entry.deflated = true;
    entry.size = part.size();
    entry.data = deflatePiece(stream, part.head, false);
    const QByteArray blockDeflated = deflatePiece(stream, block, false);
    const quint32 blockCrc = crcOf(block);
    entry.crc = crcOf(part.head);
    for (qint64 i = 0; i < blocks; ++i) {
        entry.data += blockDeflated;
        // crc32_combine appends the block's CRC for its length without reading the block again.
        entry.crc = static_cast<quint32>(crc32_combine(entry.crc, blockCrc, block.size()));
    }
    entry.data += deflatePiece(stream, rest, true);
    entry.crc = crcOf(rest, entry.crc);
    deflateEnd(&stream);
    return entry;
}

Entry storedEntry(const QString &name, const QByteArray &content)
{
    Entry entry;
    entry.name = name.toUtf8();
    entry.data = content;
    entry.crc = crcOf(content);
    entry.size = content.size();
    entry.claimedSize = entry.size;
    return entry;
}

// Writes a value least significant byte first, in as many bytes as asked, and returns itself so
// that calls chain.
class LittleEndian
{
  public:
    explicit LittleEndian(QByteArray &out) : out_(out) {}
    LittleEndian &operator()(quint64 value, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            out_.append(static_cast<char>((value >> (8 * i)) & 0xFF));
        return *this;
    }

  private:
    QByteArray &out_;
};

// The fields a local header and a directory entry share, from "version needed" to the name's
// length.
void commonFields(LittleEndian &put, const Entry &entry)
{
    // Version needed 20, no flags, method 8 for deflated or 0 for stored, a fixed time and date,
    // then the CRC.
    put(20, 2)(0, 2)(entry.deflated ? 8 : 0, 2)(0, 2)(0x21, 2)(entry.crc, 4);
    // The compressed size is the true one, while the uncompressed size is whatever the entry
    // claims.
    put(static_cast<quint64>(entry.data.size()), 4)(static_cast<quint64>(entry.claimedSize), 4);
    put(static_cast<quint64>(entry.name.size()), 2)(0, 2);
}

QByteArray archive(QList<Entry> &entries)
{
    QByteArray out;
    LittleEndian put(out);
    for (Entry &entry : entries) {
        // The central directory entry written later points back to this offset.
        entry.offset = out.size();
        put(0x04034b50, 4);
        commonFields(put, entry);
        out += entry.name;
        out += entry.data;
    }
    const qint64 directory = out.size();
    for (const Entry &entry : entries) {
        put(0x02014b50, 4)(20, 2);
        commonFields(put, entry);
        // Comment length, disk number, internal and external attributes, then the local header's
        // offset.
        put(0, 2)(0, 2)(0, 2)(0, 4)(static_cast<quint64>(entry.offset), 4);
        out += entry.name;
    }
    const auto directorySize = static_cast<quint64>(out.size() - directory);
    const auto count = static_cast<quint64>(entries.size());
    // The end record: disk numbers, the entry count twice, the directory's size and offset, and no
    // comment. Every field is 16 or 32 bits, with no zip64 records.
    put(0x06054b50, 4)(0, 2)(0, 2)(count, 2)(count, 2);
    put(directorySize, 4)(static_cast<quint64>(directory), 4)(0, 2);
    return out;
}

} // namespace

qint64 writeBomb(const QString &path, const Bomb &bomb)
{
    QList<Entry> entries;
    for (auto part = bomb.parts.cbegin(); part != bomb.parts.cend(); ++part) {
        // A stored part is left out when a repeated part of the same name replaces it.
        const bool replaced = std::any_of(
            bomb.repeated.cbegin(), bomb.repeated.cend(),
            [&part](const RepeatedPart &repeated) { return repeated.name == part.key(); });
        if (!replaced)
            entries.append(storedEntry(part.key(), part.value()));
    }
    for (const RepeatedPart &part : bomb.repeated) {
        Entry entry = deflatedEntry(part);
        entry.claimedSize = bomb.claimedSize >= 0 ? bomb.claimedSize : entry.size;
        entries.append(entry);
    }
    // Padding is cut into one-mebibyte entries, so 14 << 20 bytes become padding/0.bin through
    // padding/13.bin.
    for (qint64 left = bomb.paddingBytes, i = 0; left > 0; left -= BlockBytes, ++i)
        entries.append(storedEntry(QStringLiteral("padding/%1.bin").arg(i),
                                   QByteArray(std::min(left, BlockBytes), 'p')));
    const QByteArray bytes = archive(entries);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test archive");
    return bytes.size();
}

Bomb sharedStringsBomb(qint64 paddingBytes)
{
    // Each item is 1,016 bytes, so a gibibyte holds 1,056,832 of them.
    const QByteArray item = "<si><t>" + QByteArray(1000, 'A') + "</t></si>";
    Bomb bomb{
        workbookParts(R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row>)"
                      R"(</sheetData>)"),
        {{"xl/sharedStrings.xml",
          R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)",
          item, (qint64(1) << 30) / item.size(), "</sst>"}},
        paddingBytes};
    return bomb;
}

Bomb cellsBomb(qint64 paddingBytes)
{
    const QByteArray row = "<row>" + QByteArray("<c><v>1</v></c>").repeated(1000) + "</row>";
    // The empty cell data is replaced by the repeated worksheet part of the same name.
    Bomb bomb{
        workbookParts({}),
        {{"xl/worksheets/sheet1.xml",
          R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)",
          row, (qint64(1) << 30) / row.size(), "</sheetData></worksheet>"}},
        paddingBytes};
    return bomb;
}

} // namespace fixtures
