// Saves a large sheet over the file named by its argument, writing "saving" on its output just
// before it starts: the process that the crash-safety test kills midway.
#include "KilledSaveSheet.h"
#include "files/SheetFiles.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const Sheet sheet = killedSaveSheet();
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    sheetfiles::saveNativeSheet(QString::fromLocal8Bit(argv[1]), sheet);
    return 0;
}
