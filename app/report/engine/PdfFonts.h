// The font faces a PDF's texts are shown in, as Qt shaped them: each face is embedded as a subset
// of the glyphs used, keeping their glyph ids (so the pages show glyph ids as they are), with the
// glyphs' widths and a map from glyph to the characters it shows (for search and extraction).
// Pages drawn on several threads share one set of faces: faceOf and the notes may come from any
// thread.
#pragma once

#include <QHash>
#include <QRawFont>
#include <QString>

#include <mutex>
#include <string>
#include <vector>

class PdfFile;

class PdfFonts
{
  public:
    explicit PdfFonts(PdfFile &file) : file_(file) {}

    // The face of a raw font (its size aside), as the number n of its resource name /Fn. The
    // first raw font seen of a face is kept for writing it, once no other thread uses it.
    int faceOf(const QRawFont &font);
    // A glyph's advance in thousandths of the em as the PDF states it, from the caller's own raw
    // font of the face (Qt's font engines are not to be shared between threads).
    static double widthOf(const QRawFont &font, quint32 glyph);
    // Notes the glyph as used, with its width from widthOf.
    void noteGlyph(int face, quint32 glyph, double width);
    // Notes the character a glyph shows, unless the glyph already has one.
    void noteCharacter(int face, quint32 glyph, char32_t character);

    // Writes every face and returns their entry of a resource dictionary, "/Font<<...>>".
    std::string write();

  private:
    struct Face {
        QRawFont font;
        std::vector<double> widths;     // by glyph id, negative for the glyphs not used
        std::vector<char32_t> unicodes; // by glyph id, what it shows where known (else 0)
    };
    void writeFace(int index, const Face &face, int object);

    PdfFile &file_;
    std::mutex mutex_;
    QHash<QString, int> faceIndex_;
    std::vector<Face> faces_;
};
