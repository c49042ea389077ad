#include "rt/Budget.h"

#include "mx.h"
#include "rt/Error.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>

namespace rt
{
namespace
{

std::size_t capFromEnvironment()
{
    const char *text = std::getenv("VISTREL_RESULT_BUDGET");
    if (!text || !*text)
        return 0;
    char *end = nullptr;
    const unsigned long long bytes = std::strtoull(text, &end, 10);
    return *end == '\0' ? static_cast<std::size_t>(bytes) : 0;
}

std::atomic<std::size_t> &cap()
{
    static std::atomic<std::size_t> value{capFromEnvironment()};
    return value;
}

// MemAvailable of the kernel: what can be allocated without swapping others out.
std::size_t availableMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    unsigned long long kilobytes = 0;
    std::string unit;
    while (meminfo >> key >> kilobytes >> unit) {
        if (key == "MemAvailable:")
            return static_cast<std::size_t>(kilobytes) * 1024;
    }
    return SIZE_MAX;
}

} // namespace

std::size_t resultBudget()
{
    const std::size_t available = availableMemory();
    const std::size_t limit = cap().load();
    return limit != 0 && limit < available ? limit : available;
}

void requireResultSize(double count, std::size_t elementSize)
{
    const double bytes = count * static_cast<double>(elementSize);
    const std::size_t limit = cap().load();
    // Small results are not worth a look at the system's memory on every call; the cap holds.
    constexpr double smallResult = 64.0 * 1024 * 1024;
    if (!(bytes >= 0) || (limit != 0 && bytes > static_cast<double>(limit)) ||
        (bytes > smallResult && bytes > static_cast<double>(availableMemory())))
        raiseOutOfMemory();
}

} // namespace rt

extern "C" {

void mlfSetResultBudget(size_t bytes)
{
    rt::cap().store(bytes);
}

size_t mlfGetResultBudget(void)
{
    return rt::cap().load();
}

} // extern "C"
