// The font faces a PDF's texts are shown in, as Qt shaped them: each face is embedded as a subset
// of the glyphs used, keeping their glyph ids (so the pages show glyph ids as they are), with the
// glyphs' widths and a map from glyph to the characters it shows (for search and extraction).
#pragma once

#include <QHash>
#include <QRawFont>
#include <QString>

#include <string>
#include <vector>

class PdfFile;

class PdfFonts
{
  public:
    explicit PdfFonts(PdfFile &file) : file_(file) {}

    // The face of a raw font (its size aside), as the number n of its resource name /Fn.
    int faceOf(const QRawFont &font);
    // A glyph's advance in thousandths of the em as the PDF states it; notes the glyph as used.
    double width(int face, quint32 glyph)
    {
        const std::vector<double> &widths = faces_[static_cast<std::size_t>(face)].widths;
        return glyph < widths.size() && widths[glyph] >= 0 ? widths[glyph] : newWidth(face, glyph);
    }
    // Notes the character a glyph shows, unless the glyph already has one.
    void noteCharacter(int face, quint32 glyph, char32_t character)
    {
        std::vector<char32_t> &unicodes = faces_[static_cast<std::size_t>(face)].unicodes;
        if (glyph >= unicodes.size())
            unicodes.resize(glyph + 1, 0);
        if (unicodes[glyph] == 0)
            unicodes[glyph] = character;
    }

    // Writes every face and returns the resource dictionary that names them.
    std::string write();

  private:
    struct Face {
        QRawFont font;
        int object = 0;                 // of its Type0 font, reserved when first seen
        std::vector<double> widths;     // by glyph id, negative for the glyphs not used
        std::vector<char32_t> unicodes; // by glyph id, what it shows where known (else 0)
    };
    double newWidth(int face, quint32 glyph);
    void writeFace(int index, const Face &face);

    PdfFile &file_;
    QHash<QString, int> faceIndex_;
    std::vector<Face> faces_;
};
