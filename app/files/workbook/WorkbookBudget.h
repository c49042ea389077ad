// What reading one workbook may cost at most, whatever its file claims. Each limit is checked
// before the memory or the time it guards is spent, and passing one fails the import with a
// message naming it. Together they keep a hostile file of a few megabytes from taking gigabytes
// or minutes, while every sheet of the size the program is meant for reads.
#pragma once

#include <QtGlobal>

struct WorkbookBudget {
    // The parts read may decompress to `expansion` times their compressed size plus `floor`
    // (real worksheets compress about tenfold; stored entries nobody reads add nothing), and
    // never to more than `decompressedBytes` in all.
    qint64 decompressedBytes = qint64(512) << 20;
    qint64 expansion = 100;
    qint64 floor = qint64(16) << 20;

    // The longest single piece of a part - a text, a tag with its attributes, a comment - which
    // the XML reader holds whole. A workbook's longest text (32767 characters) takes far less.
    qint64 pieceBytes = qint64(1) << 20;

    // The shared strings and the memory their texts take (two bytes a character).
    qint64 sharedStrings = 2000000;
    qint64 sharedStringBytes = qint64(64) << 20;

    // The cells that hold a value and the memory their texts take (UTF-8).
    qint64 cells = 8000000;
    qint64 cellTextBytes = qint64(128) << 20;
};
