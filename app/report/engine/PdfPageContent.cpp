#include "PdfPageContent.h"

#include "PageSetup.h"
#include "PdfFile.h"
#include "PdfFonts.h"
#include "PdfForms.h"

#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// Like the shaped texts it keeps, a report with more distinct texts starts afresh.
constexpr std::size_t capacity = 50000;

// A glyph placed within this many thousandths of the em of where its predecessor's advance puts
// it needs no adjustment.
constexpr double placementTolerance = 0.5;

// Tabs and line breaks have no glyph of their own that would tell a reader they are there.
bool readsAsItsGlyphs(const QString &text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c == QChar(QChar::LineSeparator))
            return false;
    return true;
}

std::vector<char32_t> codePoints(const QString &text)
{
    std::vector<char32_t> points;
    for (const uint point : text.toUcs4())
        points.push_back(point);
    return points;
}

// The line's characters without the separators that only break it.
QString shownText(const QString &lineText)
{
    QString shown;
    for (const QChar c : lineText)
        if (c.unicode() >= 0x20 && c != QChar(QChar::LineSeparator))
            shown += c;
    return shown;
}

void appendColor(std::string &out, const QColor &color)
{
    for (const double component : {color.redF(), color.greenF(), color.blueF()}) {
        pdf::appendNumber(out, component, 3);
        out += ' ';
    }
    out += "rg\n";
}

} // namespace

PdfPageContent::PdfPageContent(PdfFonts &fonts, PdfForms &forms, const QPaintDevice *device)
    : fonts_(fonts), forms_(forms), device_(device)
{
}

void PdfPageContent::beginPage(double pageHeight)
{
    out_.clear();
    const double pointsPerPixel = 72 / PageSetup::pixelsPerInch;
    pdf::appendNumber(out_, pointsPerPixel, 4);
    out_ += " 0 0 ";
    pdf::appendNumber(out_, -pointsPerPixel, 4);
    out_ += " 0 ";
    pdf::appendNumber(out_, pageHeight);
    // Square caps and bevelled joins, as Qt's default pen draws frames.
    out_ += " cm 2 J 2 j\n";
    inText_ = false;
    face_ = -1;
    fill_ = Qt::black;
}

const std::string &PdfPageContent::finishPage()
{
    endText();
    return out_;
}

void PdfPageContent::setFill(const QColor &color)
{
    if (color.rgb() == fill_.rgb())
        return;
    fill_ = color;
    appendColor(out_, color);
}

void PdfPageContent::appendRect(const QRectF &rect)
{
    for (const double value : {rect.x(), rect.y(), rect.width(), rect.height()}) {
        pdf::appendNumber(out_, value);
        out_ += ' ';
    }
    out_ += "re ";
}

void PdfPageContent::fillRects(std::span<const Fill> fills)
{
    if (fills.empty())
        return;
    endText();
    // Pages of one table fill the same rectangles, to the bit: their operators are worked out
    // once, and drawn as a form.
    if (fill_ != lastFillsFrom_ ||
        !std::equal(fills.begin(), fills.end(), lastFills_.begin(), lastFills_.end())) {
        lastFillsFrom_ = fill_;
        lastFills_.assign(fills.begin(), fills.end());
        const std::size_t from = out_.size();
        for (const Fill &fill : fills) {
            setFill(fill.color);
            appendRect(fill.rect);
            out_ += "f\n";
        }
        const std::string operators = out_.substr(from);
        out_.resize(from);
        const std::optional<std::string> form = formOf(operators);
        lastFillsShown_ = form.value_or(operators);
        // A form leaves the page's fill colour as it found it.
        lastFillsTo_ = form ? lastFillsFrom_ : fill_;
    }
    out_ += lastFillsShown_;
    fill_ = lastFillsTo_;
}

void PdfPageContent::strokePath(const QPainterPath &path, double width)
{
    if (path.isEmpty())
        return;
    endText();
    // Pages of one table stroke the same path, which shares its data from page to page: its
    // operators are worked out once, and drawn as a form.
    if (path != lastPath_ || width != lastPathWidth_) {
        lastPath_ = path;
        lastPathWidth_ = width;
        std::string operators;
        pdf::appendNumber(operators, width);
        operators += " w\n" + pathOperators(path);
        lastPathShown_ = formOf(operators).value_or(operators);
    }
    out_ += lastPathShown_;
}

std::optional<std::string> PdfPageContent::formOf(const std::string &operators)
{
    const std::string name = forms_.nameOf(operators);
    if (name.empty())
        return std::nullopt;
    return name + " Do\n";
}

std::string PdfPageContent::pathOperators(const QPainterPath &path)
{
    std::string out;
    const auto point = [&out](const QPainterPath::Element &e) {
        pdf::appendNumber(out, e.x);
        out += ' ';
        pdf::appendNumber(out, e.y);
        out += ' ';
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        point(e);
        if (e.type == QPainterPath::MoveToElement) {
            out += "m\n";
        } else if (e.type == QPainterPath::LineToElement) {
            out += "l\n";
        } else { // a curve's first control point, then its second and its end
            point(path.elementAt(++i));
            point(path.elementAt(++i));
            out += "c\n";
        }
    }
    return out + "S\n";
}

void PdfPageContent::beginClip(const QRectF &rect)
{
    endText();
    out_ += "q ";
    appendRect(rect);
    out_ += "W n\n";
    saved_ = {face_, size_, fill_};
}

void PdfPageContent::endClip()
{
    endText();
    out_ += "Q\n";
    std::tie(face_, size_, fill_) = saved_;
}

void PdfPageContent::drawText(const std::shared_ptr<const ShapedText> &text, const QPointF &origin)
{
    if (!inText_) {
        setFill(Qt::black);
        // The page is drawn with y downwards; the text matrix turns the glyphs upright.
        out_ += "BT 1 0 0 -1 0 0 Tm\n";
        inText_ = true;
        lineStartX_ = lineStartY_ = 0;
    }
    if (!text->layout) {
        drawPlainLine(*text, origin);
        return;
    }
    closeShow();
    auto found = encoded_.find(text.get());
    if (found == encoded_.end()) {
        if (encoded_.size() >= capacity)
            encoded_.clear();
        found = encoded_.emplace(text.get(), encode(text)).first;
    }
    for (const Line &line : found->second.lines) {
        if (!line.actualText.empty())
            out_ += "/Span<</ActualText" + line.actualText + ">>BDC\n";
        for (const Run &run : line.runs) {
            setFont(run.face, run.size);
            moveTo(origin + run.start);
            out_ += run.show;
        }
        if (!line.actualText.empty())
            out_ += "EMC\n";
        for (const QRectF &underline : line.underlines)
            underlines_.push_back(underline.translated(origin));
    }
}

void PdfPageContent::setFont(int face, double size)
{
    if (face == face_ && size == size_)
        return;
    face_ = face;
    size_ = size;
    // Written in place: a table's rows switch between two fonts, twice a row.
    char text[2 * pdf::maxNumberSize];
    char *at = std::copy_n("/F", 2, text);
    at = pdf::writeScaled(at, face_, 0);
    *at++ = ' ';
    at = pdf::writeNumber(at, size_, 3);
    at = std::copy_n(" Tf\n", 4, at);
    out_.append(text, at);
}

// Moves the text line matrix to the point rounded to hundredths of a pixel, by the difference
// from where it stands in whole hundredths, so that rounding does not add up over a page.
void PdfPageContent::moveTo(const QPointF &point)
{
    const long long x = pdf::roundToInteger(point.x() * 100);
    const long long y = pdf::roundToInteger(point.y() * 100);
    pdf::appendScaled(out_, x - lineStartX_, 2);
    out_ += ' ';
    pdf::appendScaled(out_, lineStartY_ - y, 2);
    out_ += " Td";
    lineStartX_ = x;
    lineStartY_ = y;
}

void PdfPageContent::closeShow()
{
    if (!showOpen_)
        return;
    out_ += "]TJ\n";
    showOpen_ = false;
}

void PdfPageContent::endText()
{
    if (!inText_)
        return;
    closeShow();
    out_ += "ET\n";
    inText_ = false;
    if (underlines_.empty())
        return;
    setFill(Qt::black);
    for (const QRectF &underline : underlines_)
        appendRect(underline);
    out_ += "f\n";
    underlines_.clear();
}

PdfPageContent::Encoded PdfPageContent::encode(const std::shared_ptr<const ShapedText> &text)
{
    Encoded encoded{text, {}};
    const QTextLayout &layout = *text->layout;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        encoded.lines.push_back(encodeLine(line,
                                           layout.text().mid(line.textStart(), line.textLength()),
                                           text->lineOffsets[static_cast<std::size_t>(i)]));
    }
    return encoded;
}

PdfPageContent::Line PdfPageContent::encodeLine(const QTextLine &line, const QString &lineText,
                                                const QPointF &offset)
{
    Line encoded;
    bool charactersKnown = readsAsItsGlyphs(lineText);
    qsizetype glyphs = 0;
    for (const QGlyphRun &run : line.glyphRuns()) {
        if (run.glyphIndexes().isEmpty())
            continue;
        encoded.runs.push_back(encodeRun(run, offset, lineText, charactersKnown));
        glyphs += run.glyphIndexes().size();
        if (run.underline()) {
            const Run &last = encoded.runs.back();
            encoded.underlines.push_back(underline(
                run.rawFont(), last.start,
                offset.x() + endOf(last.face, run.rawFont(), run.glyphIndexes().constLast(),
                                   run.positions().constLast().x())));
        }
    }
    if (glyphs != static_cast<qsizetype>(codePoints(lineText).size()))
        charactersKnown = false; // ligatures, or marks shaped into one glyph
    if (!charactersKnown)
        encoded.actualText = pdf::textString(shownText(lineText));
    return encoded;
}

// The underline of glyphs from start to end on a baseline, where QPainter draws it: at least half
// a pixel below the whole pixel under the font's underline position, but within the descent, from
// whole pixel to whole pixel.
QRectF PdfPageContent::underline(const QRawFont &font, const QPointF &start, double end)
{
    double below = std::ceil(font.underlinePosition()) + 0.5;
    if (font.underlinePosition() <= font.descent())
        below = std::min(below, font.descent() - 0.5);
    const double left = std::floor(start.x());
    const double thickness = font.lineThickness();
    return {left, start.y() + below - thickness / 2, std::floor(end) - left, thickness};
}

// The glyphs as 2-byte glyph ids, inside a TJ array, shown from the first glyph's position; a
// glyph that the previous glyph's width does not bring to where Qt placed it gets an adjustment.
// Returns where the last glyph's width brings the pen, on the scale of x.
double PdfPageContent::appendGlyphs(std::string &out, int face, const QRawFont &font, double size,
                                    const quint32 *glyphs, const double *x, std::size_t count)
{
    // Multiplications rather than divisions: the pen is carried from glyph to glyph, and a
    // division in that chain made this the slowest loop of a long report.
    const double toThousandths = 1000 / size;
    const double fromThousandths = size / 1000;
    double pen = x[0];
    std::size_t from = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double adjustment = (pen - x[i]) * toThousandths;
        if (std::abs(adjustment) >= placementTolerance) {
            pdf::appendCodes(out, glyphs + from, glyphs + i);
            pdf::appendNumber(out, adjustment, 1);
            from = i;
            pen = x[i];
        }
        pen += glyphWidth(face, font, glyphs[i]) * fromThousandths;
    }
    pdf::appendCodes(out, glyphs + from, glyphs + count);
    return pen;
}

// The end of the last glyph, where an underline ends.
double PdfPageContent::endOf(int face, const QRawFont &font, quint32 lastGlyph, double lastX)
{
    return lastX + glyphWidth(face, font, lastGlyph) * font.pixelSize() / 1000;
}

double PdfPageContent::newGlyphWidth(int face, const QRawFont &font, quint32 glyph)
{
    std::vector<double> &widths = notes_[static_cast<std::size_t>(face)].widths;
    const double width = PdfFonts::widthOf(font, glyph);
    fonts_.noteGlyph(face, glyph, width);
    if (glyph >= widths.size())
        widths.resize(glyph + 1, -1);
    widths[glyph] = width;
    return width;
}

void PdfPageContent::noteNewCharacter(int face, quint32 glyph, char32_t character)
{
    std::vector<char> &noted = notes_[static_cast<std::size_t>(face)].characters;
    fonts_.noteCharacter(face, glyph, character);
    if (glyph >= noted.size())
        noted.resize(glyph + 1, 0);
    noted[glyph] = 1;
}

int PdfPageContent::faceOf(const QRawFont &font)
{
    // A report draws in a handful of fonts: a short list, the latest first, beats a hash.
    for (auto known = faces_.rbegin(); known != faces_.rend(); ++known)
        if (known->first == font)
            return known->second;
    const int face = fonts_.faceOf(font);
    if (static_cast<std::size_t>(face) >= notes_.size())
        notes_.resize(static_cast<std::size_t>(face) + 1);
    faces_.emplace_back(font, face);
    return face;
}

PdfPageContent::Run PdfPageContent::encodeRun(const QGlyphRun &run, const QPointF &offset,
                                              const QString &lineText, bool &charactersKnown)
{
    const QRawFont font = run.rawFont();
    const int face = faceOf(font);
    const double size = font.pixelSize();
    const QList<quint32> glyphs = run.glyphIndexes();

    // Which glyph the font gives each of the line's characters, to tell what a glyph shows.
    QHash<quint32, char32_t> characterOf;
    for (const char32_t point : codePoints(lineText)) {
        const QString character = QString::fromUcs4(&point, 1);
        quint32 glyph = 0;
        int count = 1;
        if (font.glyphIndexesForChars(character.constData(), int(character.size()), &glyph,
                                      &count) &&
            count == 1)
            characterOf.insert(glyph, point);
    }
    for (const quint32 glyph : glyphs) {
        const auto character = characterOf.constFind(glyph);
        if (character != characterOf.constEnd())
            noteCharacter(face, glyph, character.value());
        else
            charactersKnown = false;
    }
    std::vector<double> x;
    for (const QPointF &position : run.positions())
        x.push_back(position.x());
    Run encoded{face, size, offset + run.positions().constFirst(), "["};
    appendGlyphs(encoded.show, face, font, size, glyphs.constData(), x.data(), x.size());
    encoded.show += "]TJ\n";
    return encoded;
}

PdfPageContent::PlainGlyphs &PdfPageContent::plainGlyphsOf(const PlainFont &font)
{
    // A page draws in a handful of fonts, most often the one of the text before.
    if (!plainGlyphs_.empty() && plainGlyphs_.front().fontId == font.id)
        return plainGlyphs_.front();
    auto known = std::find_if(plainGlyphs_.begin(), plainGlyphs_.end(),
                              [&](const PlainGlyphs &shown) { return shown.fontId == font.id; });
    if (known == plainGlyphs_.end()) {
        plainGlyphs_.push_back({font.id, faceOf(font.raw), {}});
        plainGlyphs_.back().byCharacter.resize(font.glyphs.size());
        known = plainGlyphs_.end() - 1;
    }
    std::rotate(plainGlyphs_.begin(), known, known + 1);
    return plainGlyphs_.front();
}

// A plain line is shown straight from its glyphs, each the glyph of one of its characters.
void PdfPageContent::drawPlainLine(const ShapedText &text, const QPointF &origin)
{
    const PlainLine &line = text.plainLine;
    const PlainFont &font = *line.font;
    PlainGlyphs &shown = plainGlyphsOf(font);
    const double size = font.pixelSize;
    const QPointF start = origin + text.lineOffsets.front() + QPointF(0, line.baseline);
    // The texts of a table row share a baseline: one shows on from the last, its gap an
    // adjustment, rather than with a move of its own.
    std::optional<double> gap;
    if (showOpen_ && shown.face == face_ && size == size_ &&
        pdf::roundToInteger(start.y() * 100) == lineStartY_ && start.x() >= penX_) {
        gap = (penX_ - start.x()) * 1000 / size;
    } else {
        closeShow();
        setFont(shown.face, size);
        moveTo(start);
        out_ += '[';
        showOpen_ = true;
    }
    penX_ = start.x() + appendPlainGlyphs(shown, font, *line.text, gap);
    if (font.underline) {
        const QString &characters = *line.text;
        qint64 lastX = 0; // in 1/64 pixel
        for (qsizetype i = 0; i + 1 < characters.size(); ++i)
            lastX += font.advances[characters[i].unicode()];
        const quint32 last = font.glyphs[characters.back().unicode()];
        underlines_.push_back(underline(font.raw, start,
                                        start.x() + endOf(shown.face, font.raw, last, lastX / 64.0)));
    }
}

// What appendGlyphs writes for the line's glyphs, in one pass over its characters: the codes, and
// an adjustment wherever the widths stray from where Qt's layout puts a glyph; after the gap from
// the text before, when the line goes on from one. Returns where the last glyph's width brings
// the pen from the line's start.
double PdfPageContent::appendPlainGlyphs(PlainGlyphs &shown, const PlainFont &font,
                                         const QString &text, std::optional<double> gap)
{
    const double toThousandths = 1000 / font.pixelSize;
    // Each glyph at most its code, closing the string, an adjustment and opening the next; codes
    // are copied four bytes at a time, whatever their length.
    const std::size_t from = out_.size();
    out_.resize(from + pdf::maxNumberSize + 2 +
                static_cast<std::size_t>(text.size()) * (8 + pdf::maxNumberSize));
    char *at = out_.data() + from;
    if (gap)
        at = pdf::writeNumber(at, *gap, 1);
    *at++ = '(';
    double pen = 0;
    qint64 x = 0; // where Qt's layout puts the glyph, in 1/64 pixel
    for (const QChar c : text) {
        const char16_t character = c.unicode();
        PlainGlyph &glyph = shown.byCharacter[character];
        if (glyph.codeSize == 0)
            notePlainGlyph(shown, font, character);
        const double glyphX = x / 64.0;
        const double adjustment = (pen - glyphX) * toThousandths;
        if (std::abs(adjustment) >= placementTolerance) {
            *at++ = ')';
            at = pdf::writeNumber(at, adjustment, 1);
            *at++ = '(';
            pen = glyphX;
        }
        std::memcpy(at, glyph.code.data(), glyph.code.size());
        at += glyph.codeSize;
        pen += glyph.width;
        x += font.advances[character];
    }
    *at++ = ')';
    out_.resize(static_cast<std::size_t>(at - out_.data()));
    return pen;
}

void PdfPageContent::notePlainGlyph(PlainGlyphs &shown, const PlainFont &font, char16_t character)
{
    const quint32 glyph = font.glyphs[character];
    noteCharacter(shown.face, glyph, character);
    PlainGlyph &noted = shown.byCharacter[character];
    noted.width = glyphWidth(shown.face, font.raw, glyph) * (font.pixelSize / 1000);
    std::string code;
    pdf::appendCodes(code, &glyph, &glyph + 1);
    // Without the brackets of a string of its own.
    noted.codeSize = static_cast<std::uint8_t>(code.size() - 2);
    std::copy_n(code.data() + 1, noted.codeSize, noted.code.data());
}
