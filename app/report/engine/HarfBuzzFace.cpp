/*
 * Gives HarfBuzz a face that fetches its tables on demand from the Qt raw font through the table
 * callback, and keeps every table's bytes until the face goes. tables_ is declared and built
 * before face_, so the pointer passed as user data is already valid when the face is created.
 */
#include "HarfBuzzFace.h"

#include <hb-ot.h>

HarfBuzzFace::HarfBuzzFace(const QRawFont &font)
    : tables_(std::make_unique<Tables>(Tables{font, {}})),
      face_(hb_face_create_for_tables(table, tables_.get(), nullptr))
{
}

hb_blob_t *HarfBuzzFace::table(hb_face_t *, hb_tag_t tag, void *tables)
{
    auto &t = *static_cast<Tables *>(tables);
    auto found = t.read.find(tag);
    if (found == t.read.end()) {
        char name[5] = {};
        hb_tag_to_string(tag, name);
        // Each tag is read from the font only once; a table the font lacks is stored as an empty
        // array, so later lookups of it are answered from the map too.
        found = t.read.emplace(tag, t.font.fontTable(name)).first;
    }
    const QByteArray &bytes = found->second;
    if (bytes.isEmpty())
        return nullptr;
    // The blob points into the cached bytes without copying them and has no release callback,
    // since the map owns the bytes.
    return hb_blob_create(bytes.constData(), static_cast<unsigned>(bytes.size()),
                          HB_MEMORY_MODE_READONLY, nullptr, nullptr);
}

bool HarfBuzzFace::joinsGlyphs() const
{
    // The substitutions shaping applies unasked; kerning is off in the report's fonts.
    static constexpr hb_tag_t joining[] = {HB_TAG('l', 'i', 'g', 'a'), HB_TAG('c', 'l', 'i', 'g'),
                                           HB_TAG('r', 'l', 'i', 'g'), HB_TAG('c', 'a', 'l', 't'),
                                           HB_TAG('r', 'c', 'l', 't')};
    hb_tag_t tags[64];
    unsigned start = 0;
    for (;;) {
        unsigned count = std::size(tags);
        hb_ot_layout_table_get_feature_tags(face_.get(), HB_OT_TAG_GSUB, start, &count, tags);
        for (unsigned i = 0; i < count; ++i)
            for (const hb_tag_t tag : joining)
                if (tags[i] == tag)
                    return true;
        // Feature tags come 64 at a time from start onward, and a short batch means the list is
        // exhausted. With 70 tags the first call gives 64, the second gives 6 from start 64, and
        // the answer is false.
        if (count < std::size(tags))
            return false;
        start += count;
    }
}
