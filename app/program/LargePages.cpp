#include "LargePages.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace largepages
{

namespace
{
constexpr std::string_view hugePagesTunable = "glibc.malloc.hugetlb";
} // namespace

std::optional<std::string> tunablesAskingForThem(const char *current)
{
    const std::string asked = std::string(hugePagesTunable) + "=1";
    if (current == nullptr || *current == '\0')
        return asked;
    const std::string_view tunables(current);
    // The user's own choice stands, whatever it is.
    for (std::size_t start = 0; start <= tunables.size();) {
        const std::size_t end = std::min(tunables.find(':', start), tunables.size());
        const std::string_view tunable = tunables.substr(start, end - start);
        if (tunable.substr(0, tunable.find('=')) == hugePagesTunable)
            return std::nullopt;
        start = end + 1;
    }
    return std::string(tunables) + ":" + asked;
}

bool givenWhenAsked(std::string_view enabledSetting)
{
    return enabledSetting.find("[madvise]") != std::string_view::npos;
}

void restartAskingForThem(char *argv[])
{
    // A tool that preloads itself (valgrind, heaptrack, a profiler) is watching this process:
    // started again, the program could slip out from under it.
    if (const char *preload = std::getenv("LD_PRELOAD"); preload != nullptr && *preload != '\0')
        return;
    const char *current = std::getenv("GLIBC_TUNABLES");
    const std::optional<std::string> tunables = tunablesAskingForThem(current);
    if (!tunables)
        return;
    std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
    const std::string setting((std::istreambuf_iterator<char>(enabled)),
                              std::istreambuf_iterator<char>());
    if (!givenWhenAsked(setting))
        return;
    const std::optional<std::string> before =
        current ? std::optional(std::string(current)) : std::nullopt;
    // Once only: the program started again finds the tunable set and goes on.
    if (setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Not started again (no /proc, say): go on as it is, the environment as it was.
    if (before)
        setenv("GLIBC_TUNABLES", before->c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
}

} // namespace largepages
