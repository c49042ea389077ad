// The delimited-text reader with each delimiter the options offer (the first byte chooses it),
// and its round trip through the writer.
#include "SheetTextRoundTrip.h"

#include "ReaderFuzzing.h"
#include "files/DelimitedTextFormat.h"

#include <array>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr std::array<char16_t, 4> delimiters = {u'\t', u';', u',', u' '};
    const QChar delimiter = delimiters[data[0] % delimiters.size()];
    fuzzing::checkSheetTextRoundTrip(
        fuzzing::bytesOf(data + 1, size - 1),
        [delimiter](QStringView text) { return delimitedtext::parse(text, delimiter); },
        [delimiter](const Sheet &sheet) { return delimitedtext::text(sheet, delimiter); });
    return 0;
}
