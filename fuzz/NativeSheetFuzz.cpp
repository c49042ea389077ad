// The .vtl reader from the file's bytes, and its round trip through the writer.
#include "SheetTextRoundTrip.h"

#include "ReaderFuzzing.h"
#include "files/NativeSheetFormat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzing::checkSheetTextRoundTrip(fuzzing::bytesOf(data, size), nativesheet::parse,
                                     nativesheet::text);
    return 0;
}
