// A HarfBuzz face over the tables of one of Qt's raw fonts: the very face Qt shapes with, for
// subsetting it and for asking what its shaping does.
#pragma once

#include <QByteArray>
#include <QRawFont>

#include <hb.h>

#include <map>
#include <memory>

class HarfBuzzFace
{
  public:
    explicit HarfBuzzFace(const QRawFont &font);
    HarfBuzzFace(const HarfBuzzFace &) = delete;
    HarfBuzzFace &operator=(const HarfBuzzFace &) = delete;

    hb_face_t *get() const { return face_.get(); }
    // Whether shaping, as Qt asks for it, may join or swap the glyphs of letters next to each
    // other (ligatures, contextual forms) — then a text is not its characters' glyphs in a row.
    bool joinsGlyphs() const;

  private:
    // HarfBuzz may keep pointers into a table after releasing it, so every table read stays
    // until the face goes.
    struct Tables {
        QRawFont font;
        std::map<hb_tag_t, QByteArray> read;
    };
    static hb_blob_t *table(hb_face_t *, hb_tag_t tag, void *tables);
    struct FaceDeleter {
        void operator()(hb_face_t *face) const { hb_face_destroy(face); }
    };

    std::unique_ptr<Tables> tables_;
    std::unique_ptr<hb_face_t, FaceDeleter> face_;
};
