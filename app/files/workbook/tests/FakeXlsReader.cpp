// A stand-in for vistrel-xls-reader that does what the file it is given says, after the eight
// bytes that mark an .xls file: "good" writes two names or four cells, and every other word one
// way a reader can go wrong.
#include "files/workbook/XlsStream.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

std::string behaviourIn(const char *path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    return content.size() > 8 ? content.substr(8) : std::string();
}

[[noreturn]] void hang()
{
    for (;;)
        pause();
}

// Touches memory a mebibyte at a time, up to half a gibibyte.
bool hogMemory()
{
    std::vector<char *> blocks;
    for (int i = 0; i < 512; ++i) {
        char *block = static_cast<char *>(std::malloc(1 << 20));
        if (block == nullptr)
            return false;
        std::memset(block, 1, 1 << 20);
        blocks.push_back(block);
    }
    return true;
}

int good(xlsstream::Writer &out, bool names)
{
    if (names) {
        out.name("Πρώτο");
        out.name("Second");
    } else {
        out.text(0, 0, "Γ");
        out.text(0, 1, "x\ny");
        out.text(1, 0, "a");
        out.number(1, 1, 0.1 * 3);
    }
    out.end();
    return out.finish() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return 2;
    const bool names = std::strcmp(argv[1], "names") == 0;
    const std::string behaviour = behaviourIn(argv[argc - 1]);
    xlsstream::Writer out(stdout);
    if (behaviour == "good")
        return good(out, names);
    if (behaviour == "crash")
        std::raise(SIGSEGV);
    if (behaviour == "hang")
        hang();
    if (behaviour == "close and hang") {
        std::fclose(stdout);
        hang();
    }
    if (behaviour == "flood") {
        for (;;)
            out.name(std::string(200, 'f'));
    }
    if (behaviour == "hog") {
        if (!hogMemory()) {
            out.failure("out of memory");
            out.finish();
            return 1;
        }
        out.name("no limit on memory");
    }
    if (behaviour == "garbage")
        std::fputs("garbage", stdout);
    if (behaviour == "truncated")
        std::fwrite("N\x10\0\0\0abc", 1, 8, stdout);
    if (behaviour == "long name")
        std::fwrite("N\0\0\0\x80", 1, 5, stdout);
    if (behaviour == "far cell")
        out.text(70000, 0, "beyond the format's rows");
    if (behaviour == "exit")
        return 3;
    if (behaviour == "fail") {
        out.failure("the fake reader refuses the file");
        out.finish();
        return 1;
    }
    if (behaviour != "silent" && behaviour != "truncated" && behaviour != "garbage")
        out.end();
    return out.finish() ? 0 : 1;
}
