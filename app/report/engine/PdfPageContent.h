// Writes what PagePainter draws on one page as a PDF content stream: fills and frames as path
// operators, texts as the glyph ids and positions Qt shaped, shown in the faces of PdfFonts.
// Plain lines are written straight from their glyphs, the texts of a row in one TJ array; each
// distinct laid-out text is turned into operators once. A page's texts share one text object
// except where a text is clipped.
#pragma once

#include "PageTarget.h"

#include <QColor>
#include <QPointF>
#include <QRawFont>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

class PdfFonts;
class PdfForms;

class PdfPageContent : public PageTarget
{
  public:
    // device: the resolution texts are shaped for. A table's frames and backgrounds, alike from
    // page to page, are drawn as forms of `forms`.
    PdfPageContent(PdfFonts &fonts, PdfForms &forms, const QPaintDevice *device);

    // Starts a page pageHeight points high; report pixels map to points from its top left.
    void beginPage(double pageHeight);
    // The page's content stream, valid until the next page begins.
    const std::string &finishPage();

    const QPaintDevice *device() const override { return device_; }
    void fillRects(std::span<const Fill> fills) override;
    void strokePath(const QPainterPath &path, double width) override;
    void beginClip(const QRectF &rect) override;
    void endClip() override;
    void drawText(const std::shared_ptr<const ShapedText> &text, const QPointF &origin) override;

  private:
    // One glyph run: its face and size, where its first glyph stands relative to the text's
    // origin, and the operator that shows its glyphs.
    struct Run {
        int face;
        double size;
        QPointF start;
        std::string show;
    };
    struct Line {
        std::vector<Run> runs;
        std::string actualText; // for a line whose glyphs do not tell its characters
        std::vector<QRectF> underlines;
    };
    struct Encoded {
        std::shared_ptr<const ShapedText> text; // keeps the key's address from being reused
        std::vector<Line> lines;
    };

    Encoded encode(const std::shared_ptr<const ShapedText> &text);
    Line encodeLine(const QTextLine &line, const QString &lineText, const QPointF &offset);
    Run encodeRun(const QGlyphRun &run, const QPointF &offset, const QString &lineText,
                  bool &charactersKnown);
    static QRectF underline(const QRawFont &font, const QPointF &start, double end);
    double endOf(int face, const QRawFont &font, quint32 lastGlyph, double lastX);
    // A glyph's width as PdfFonts states it, noting the glyph as used. Asked for every glyph
    // drawn: what is known already is answered here.
    double glyphWidth(int face, const QRawFont &font, quint32 glyph)
    {
        const std::vector<double> &widths = notes_[static_cast<std::size_t>(face)].widths;
        return glyph < widths.size() && widths[glyph] >= 0 ? widths[glyph]
                                                           : newGlyphWidth(face, font, glyph);
    }
    double newGlyphWidth(int face, const QRawFont &font, quint32 glyph);
    void noteCharacter(int face, quint32 glyph, char32_t character)
    {
        const std::vector<char> &noted = notes_[static_cast<std::size_t>(face)].characters;
        if (glyph >= noted.size() || !noted[glyph])
            noteNewCharacter(face, glyph, character);
    }
    void noteNewCharacter(int face, quint32 glyph, char32_t character);
    // How each character of a plain line shows in one font: the glyph's code as it stands in a
    // string, and its width in pixels as the file states it. Worked out as first met.
    struct PlainGlyph {
        std::array<char, 4> code{}; // escaped where the byte is one PDF reserves
        std::uint8_t codeSize = 0;  // 0 where not worked out yet
        double width = 0;
    };
    struct PlainGlyphs {
        std::uint64_t fontId;
        int face;
        std::vector<PlainGlyph> byCharacter;
    };
    PlainGlyphs &plainGlyphsOf(const PlainFont &font);
    void drawPlainLine(const ShapedText &text, const QPointF &origin);
    double appendPlainGlyphs(PlainGlyphs &shown, const PlainFont &font, const QString &text,
                             std::optional<double> gap);
    void notePlainGlyph(PlainGlyphs &shown, const PlainFont &font, char16_t character);
    double appendGlyphs(std::string &out, int face, const QRawFont &font, double size,
                        const quint32 *glyphs, const double *x, std::size_t count);
    void closeShow();
    int faceOf(const QRawFont &font);
    void setFont(int face, double size);
    static std::string pathOperators(const QPainterPath &path);
    // What draws the form of operators that come back page after page; none where no form can
    // be had, and the page shows the operators themselves.
    std::optional<std::string> formOf(const std::string &operators);
    void endText();
    void moveTo(const QPointF &point);
    void setFill(const QColor &color);
    void appendRect(const QRectF &rect);

    PdfFonts &fonts_;
    PdfForms &forms_;
    const QPaintDevice *device_;
    std::unordered_map<const ShapedText *, Encoded> encoded_;
    std::vector<std::pair<QRawFont, int>> faces_; // each raw font met, with its face
    // What this content has told the shared fonts, by face: they are asked once per glyph.
    struct FaceNotes {
        std::vector<double> widths;   // negative where not noted yet
        std::vector<char> characters; // whether noted
    };
    std::vector<FaceNotes> notes_;
    std::vector<PlainGlyphs> plainGlyphs_; // by font, the latest first
    QPainterPath lastPath_; // stroked last, with its pen's width, and what shows it
    double lastPathWidth_ = 0;
    std::string lastPathShown_;
    std::vector<Fill> lastFills_; // filled last, from a fill colour, and what shows them
    QColor lastFillsFrom_;
    QColor lastFillsTo_; // the fill colour they leave
    std::string lastFillsShown_;
    std::string out_;
    bool inText_ = false;
    int face_ = -1;
    double size_ = 0;
    QColor fill_;
    std::tuple<int, double, QColor> saved_; // the font and fill outside a clip
    bool showOpen_ = false;    // a TJ array that the next text on its baseline may go on with
    double penX_ = 0;          // where that array's glyphs end
    long long lineStartX_ = 0; // where the last Td put the text line matrix, in 1/100 pixel
    long long lineStartY_ = 0;
    std::vector<QRectF> underlines_; // of the open text object, filled once it ends
};
