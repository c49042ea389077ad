/*
 * Names each form by a 64-bit FNV-1a hash of its operators and keeps the operators by name under
 * one mutex. write then emits each form as a deflated form XObject whose dictionary, with the
 * given bounding box, all forms share.
 */
#include "PdfForms.h"

#include "Deflater.h"
#include "PdfFile.h"

#include <cstdint>

std::string PdfForms::nameOf(std::string_view operators)
{
    // FNV-1a of the operators: the same name from any thread and in any run.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : operators) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3;
    }
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string name = "/G";
    // Sixteen hex digits, most significant first, follow "/G".
    for (int shift = 60; shift >= 0; shift -= 4)
        name += hex[(hash >> shift) & 0xF];
    const std::lock_guard lock(mutex_);
    // try_emplace keeps the first operators stored under a name. The same operators therefore get
    // the same name again, while different operators with the same hash get an empty name.
    const auto [known, added] = operators_.try_emplace(name, operators);
    if (!added && known->second != operators)
        return {};
    return name;
}

std::string PdfForms::write(PdfFile &file, const QRectF &box)
{
    const std::lock_guard lock(mutex_);
    if (operators_.empty())
        return {};
    std::string dictionary = "/Type/XObject/Subtype/Form/BBox[";
    for (const double value : {box.left(), box.top(), box.right(), box.bottom()}) {
        pdf::appendNumber(dictionary, value);
        dictionary += ' ';
    }
    // The space after the last number becomes the closing bracket.
    dictionary.back() = ']';
    Deflater deflater;
    std::string entries = "/XObject<<";
    // The map orders the forms by name, which fixes the order in which their objects are numbered.
    for (const auto &[name, operators] : operators_) {
        const int object = file.reserve();
        file.writeDeflatedStream(object, dictionary, deflater.deflate(operators));
        entries += name + ' ' + pdf::reference(object);
    }
    return entries + ">>";
}
