// Large sheets and reports touch hundreds of megabytes of fresh memory, and on virtual machines
// each first touch of a 4 KB page is costly: a third of a full-scale report's time went to page
// faults. glibc's allocator backs its memory with transparent huge pages, 512 times fewer faults,
// only when told so as the process starts, so the program starts itself again once, told.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace largepages
{

// The GLIBC_TUNABLES value that asks for huge pages on top of `current` (null when unset);
// nothing when `current` already says how malloc should treat huge pages.
std::optional<std::string> tunablesAskingForThem(const char *current);

// Whether the kernel gives huge pages to memory that asks for them and only to it ("madvise" in
// /sys/kernel/mm/transparent_hugepage/enabled): where it gives them always or never, asking
// changes nothing.
bool givenWhenAsked(std::string_view enabledSetting);

// Executes the program again with huge pages asked for, when that would change anything and no
// preloaded tool watches the process. Returns only when it does not (or cannot): the caller then
// goes on as it is.
void restartAskingForThem(char *argv[]);

} // namespace largepages
