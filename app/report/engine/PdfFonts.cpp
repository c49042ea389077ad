/*
 * Gathers, under one mutex, the faces that pages draw in, along with the widths and characters
 * noted for their glyphs. At write time it embeds each face that had a glyph noted as a Type0 font
 * with 2-byte glyph-id codes. For each face, writeFace writes objects in a fixed order: the
 * deflated subset font program, the deflated ToUnicode CMap, the descriptor and the CIDFont with
 * its width array. Last comes the Type0 dictionary, under the number that write reserved
 * beforehand. A face with no glyph noted gets no objects and no resource entry.
 */
#include "PdfFonts.h"

#include "Deflater.h"
#include "HarfBuzzFace.h"
#include "PdfFile.h"

#include <hb-subset.h>

#include <QtEndian>

#include <memory>
#include <stdexcept>

namespace
{

// Each overload hands one kind of HarfBuzz handle to its own destroy function, so HbPointer
// releases it on every way out of subsetFont, the throws included.
struct HbDeleter {
    void operator()(hb_face_t *face) const { hb_face_destroy(face); }
    void operator()(hb_subset_input_t *input) const { hb_subset_input_destroy(input); }
    void operator()(hb_blob_t *blob) const { hb_blob_destroy(blob); }
};
template <typename T> using HbPointer = std::unique_ptr<T, HbDeleter>;

// The face with only the glyphs given (and .notdef), each at its old glyph id, without hinting.
std::string subsetFont(const QRawFont &font, const std::vector<double> &widths)
{
    const HarfBuzzFace face(font);
    // A null input means HarfBuzz could not allocate, and it is reported as such.
    const HbPointer<hb_subset_input_t> input(hb_subset_input_create_or_fail());
    if (!input)
        throw std::bad_alloc();
    // Keeping glyph ids leaves each kept glyph where the pages' codes and the Identity CIDToGIDMap
    // point; dropping hinting shrinks the program.
    hb_subset_input_set_flags(input.get(),
                              HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    hb_set_t *glyphSet = hb_subset_input_glyph_set(input.get());
    // Glyph 0 is kept whether or not a page used it.
    hb_set_add(glyphSet, 0);
    // Widths are indexed by glyph id, and a negative entry (the -1 that noteGlyph fills with)
    // marks a glyph no page showed.
    for (std::size_t glyph = 0; glyph < widths.size(); ++glyph)
        if (widths[glyph] >= 0)
            hb_set_add(glyphSet, static_cast<hb_codepoint_t>(glyph));
    // A null subset means HarfBuzz could not build it; the exception leaves the file unwritten
    // from here on.
    const HbPointer<hb_face_t> subset(hb_subset_or_fail(face.get(), input.get()));
    if (!subset)
        throw std::runtime_error("font subset");
    // The subset face is serialised into one blob, which is copied into the string before the blob
    // is released.
    const HbPointer<hb_blob_t> blob(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char *data = hb_blob_get_data(blob.get(), &length);
    return std::string(data, length);
}

// A name for the subset: six capitals told apart by the face's index, then its own name.
std::string subsetName(int index, const QRawFont &font)
{
    std::string name(6, 'A');
    // The index in base 26, last digit rightmost: 27 gives "AAAABB" and 0 gives "AAAAAA". Distinct
    // faces get distinct prefixes below 26^6.
    for (int i = 5; i >= 0 && index > 0; --i, index /= 26)
        name[static_cast<std::size_t>(i)] = char('A' + index % 26);
    name += '+';
    // Only ASCII letters and digits survive, so the '-' and any spaces drop out: "Serif Text" and
    // "Bold" give "SerifTextBold".
    for (const QChar c : font.familyName() + u'-' + font.styleName())
        if (c.isLetterOrNumber() && c.unicode() < 128)
            name += char(c.unicode());
    return name;
}

void appendInteger(std::string &out, long long value)
{
    out += std::to_string(value);
}

// The glyph id or character as the four hex digits of a CMap, or eight for a surrogate pair.
std::string cmapHex(char32_t value)
{
    // "<" plus eight digits plus ">" plus the terminator fit in 11 bytes.
    char digits[16];
    if (value <= 0xFFFF) {
        std::snprintf(digits, sizeof digits, "<%04X>", unsigned(value));
    } else {
        // For example, U+1F600 gives v = 0xF600, a high half of 0xD83D and a low half of 0xDE00,
        // written as "<D83DDE00>".
        const char32_t v = value - 0x10000;
        std::snprintf(digits, sizeof digits, "<%04X%04X>", unsigned(0xD800 + (v >> 10)),
                      unsigned(0xDC00 + (v & 0x3FF)));
    }
    return digits;
}

std::string toUnicodeCMap(const std::vector<char32_t> &unicodeOfGlyph)
{
    // Glyphs with no known character (0) get no entry; the entries are in ascending glyph-id
    // order.
    std::vector<std::pair<quint32, char32_t>> unicodes;
    for (std::size_t glyph = 0; glyph < unicodeOfGlyph.size(); ++glyph)
        if (unicodeOfGlyph[glyph] != 0)
            unicodes.emplace_back(static_cast<quint32>(glyph), unicodeOfGlyph[glyph]);
    std::string cmap = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                       "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    constexpr std::size_t block = 100; // entries a bfchar section may hold
    auto entry = unicodes.begin();
    // For example, 250 entries are written as sections of 100, 100 and 50; with none there is no
    // section at all.
    for (std::size_t left = unicodes.size(); left > 0;) {
        const std::size_t count = std::min(left, block);
        cmap += std::to_string(count) + " beginbfchar\n";
        for (std::size_t i = 0; i < count; ++i, ++entry)
            cmap += cmapHex(entry->first) + cmapHex(entry->second) + '\n';
        cmap += "endbfchar\n";
        left -= count;
    }
    cmap += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    return cmap;
}

// The widths of the glyphs used, runs of consecutive glyph ids sharing one list.
std::string widthArray(const std::vector<double> &widths)
{
    std::string array = "[";
    std::size_t next = 0;
    bool open = false;
    for (std::size_t glyph = 0; glyph < widths.size(); ++glyph) {
        const double width = widths[glyph];
        if (width < 0)
            continue;
        // A used glyph that does not follow the previous used one starts a new "id[...]" run. For
        // example, widths {-1, 500, 600, -1, 700} give "[1[500 600]4[700]]", and no used glyph
        // gives "[]".
        if (!open || glyph != next) {
            if (open)
                array += ']';
            appendInteger(array, static_cast<long long>(glyph));
            array += '[';
            open = true;
        } else {
            array += ' ';
        }
        pdf::appendNumber(array, width);
        next = glyph + 1;
    }
    if (open)
        array += ']';
    return array + ']';
}

// The face's bounding box in thousandths of the em, from its header table.
std::string boundingBox(const QRawFont &font)
{
    const QByteArray head = font.fontTable("head");
    // The fields read end at byte 43; a table shorter than the header's 54 bytes, or none at all,
    // gets a default box.
    if (head.size() < 54)
        return "[0 0 1000 1000]";
    const auto at = [&](int offset) {
        return qFromBigEndian<qint16>(reinterpret_cast<const uchar *>(head.constData()) + offset);
    };
    // The unsigned 16-bit unitsPerEm sits at offset 18, and xMin, yMin, xMax and yMax are signed
    // 16-bit values at 36 to 42. For example, 2048 units per em and an xMax of 2048 give 1000.
    const double unitsPerEm =
        qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(head.constData()) + 18);
    std::string box = "[";
    for (const int offset : {36, 38, 40, 42}) {
        pdf::appendNumber(box, at(offset) * 1000 / unitsPerEm, 0);
        box += offset < 42 ? " " : "]";
    }
    return box;
}

} // namespace

int PdfFonts::faceOf(const QRawFont &font)
{
    // The pixel size is left out of the key, so every size of a face shares one /Fn entry and one
    // subset.
    const QString key = font.familyName() + u'\n' + font.styleName() + u'\n' +
                        QString::number(font.weight()) + u'\n' + QString::number(int(font.style()));
    const std::lock_guard lock(mutex_);
    const auto found = faceIndex_.constFind(key);
    if (found != faceIndex_.constEnd())
        return found.value();
    // The index into faces_ is also the n of the resource name /Fn.
    const int index = static_cast<int>(faces_.size());
    faces_.push_back({font, {}, {}});
    faceIndex_.insert(key, index);
    return index;
}

double PdfFonts::widthOf(const QRawFont &font, quint32 glyph)
{
    QPointF advance;
    // The advance is in pixels at the font's pixel size; scaled by 1000 over that size it becomes
    // thousandths of the em. For example, 6.5 at 13 pixels gives 500.
    font.advancesForGlyphIndexes(&glyph, &advance, 1, QRawFont::UseDesignMetrics);
    // Rounded as the file states it, so that positions worked out from it match a reader's.
    std::string text;
    pdf::appendNumber(text, advance.x() * 1000 / font.pixelSize());
    // The text has the two decimals that /W states, so callers carry their pen with exactly the
    // widths a reader uses.
    return std::stod(text);
}

void PdfFonts::noteGlyph(int face, quint32 glyph, double width)
{
    const std::lock_guard lock(mutex_);
    std::vector<double> &widths = faces_[static_cast<std::size_t>(face)].widths;
    if (glyph >= widths.size())
        widths.resize(glyph + 1, -1);
    widths[glyph] = width;
}

void PdfFonts::noteCharacter(int face, quint32 glyph, char32_t character)
{
    const std::lock_guard lock(mutex_);
    std::vector<char32_t> &unicodes = faces_[static_cast<std::size_t>(face)].unicodes;
    if (glyph >= unicodes.size())
        unicodes.resize(glyph + 1, 0);
    // The first character noted for a glyph is kept and later ones are ignored.
    if (unicodes[glyph] == 0)
        unicodes[glyph] = character;
}

std::string PdfFonts::write()
{
    const std::lock_guard lock(mutex_);
    std::string fonts = "/Font<<";
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i].widths.empty())
            continue; // named in advance, never shown
        // The Type0 object's number is reserved first so that the resource entry can name it;
        // writeFace writes it last.
        const int object = file_.reserve();
        writeFace(static_cast<int>(i), faces_[i], object);
        fonts += "/F" + std::to_string(i) + ' ' + pdf::reference(object);
    }
    return fonts + ">>";
}

void PdfFonts::writeFace(int index, const Face &face, int object)
{
    // One deflater serves both streams of the face.
    Deflater deflater;
    std::string name = "/";
    name += subsetName(index, face.font);
    // TrueType outlines go in as a TrueType font program, PostScript ones as OpenType.
    const bool trueType = !face.font.fontTable("glyf").isEmpty();
    const int program = file_.reserve();
    const std::string fontFile = subsetFont(face.font, face.widths);
    file_.writeDeflatedStream(program, trueType ? "" : "/Subtype/OpenType",
                              deflater.deflate(fontFile));
    const int toUnicode = file_.reserve();
    file_.writeDeflatedStream(toUnicode, "", deflater.deflate(toUnicodeCMap(face.unicodes)));

    const double em = face.font.pixelSize();
    // Flags 4 marks the font symbolic. The italic angle and StemV are fixed values rather than
    // read from the face.
    std::string descriptor = "<</Type/FontDescriptor/FontName" + name + "/Flags 4/FontBBox" +
                             boundingBox(face.font) + "/ItalicAngle 0/Ascent ";
    pdf::appendNumber(descriptor, face.font.ascent() * 1000 / em, 0);
    descriptor += "/Descent ";
    // Qt's descent is a positive distance below the baseline, which the descriptor states as
    // negative.
    pdf::appendNumber(descriptor, -face.font.descent() * 1000 / em, 0);
    descriptor += "/CapHeight ";
    pdf::appendNumber(descriptor, face.font.capHeight() * 1000 / em, 0);
    descriptor += "/StemV 80";
    descriptor += trueType ? "/FontFile2 " : "/FontFile3 ";
    descriptor += pdf::reference(program) + ">>";
    const int descriptorObject = file_.reserve();
    file_.writeObject(descriptorObject, descriptor);

    const int cidFont = file_.reserve();
    file_.writeObject(
        cidFont, "<</Type/Font/Subtype/" + std::string(trueType ? "CIDFontType2" : "CIDFontType0") +
                     "/BaseFont" + name +
                     "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)"
                     "/Supplement 0>>/FontDescriptor " +
                     pdf::reference(descriptorObject) + (trueType ? "/CIDToGIDMap/Identity" : "") +
                     "/W" + widthArray(face.widths) + ">>");
    // With Identity-H, each 2-byte code a page shows is the CID, which is the retained glyph id.
    file_.writeObject(object, "<</Type/Font/Subtype/Type0/BaseFont" + name +
                                  "/Encoding/Identity-H/DescendantFonts[" +
                                  pdf::reference(cidFont) + "]/ToUnicode " +
                                  pdf::reference(toUnicode) + ">>");
}
