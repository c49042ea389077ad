// Hostile .xlsx archives of the kinds that exhaust a reader: a part of a gigabyte of repeated XML
// deflated to a few megabytes, and stored padding entries that make the file itself large. The
// archive is written by hand, so that a part can also claim a size other than its own.
#pragma once

#include "WorkbookFixtures.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace fixtures
{

// A part made of `head`, then `unit` `repeats` times, then `tail`.
struct RepeatedPart {
    QString name;
    QByteArray head;
    QByteArray unit;
    qint64 repeats = 0;
    QByteArray tail;

    qint64 size() const { return head.size() + unit.size() * repeats + tail.size(); }
};

struct Bomb {
    Parts parts;                  // stored as they are
    QList<RepeatedPart> repeated; // deflated; each replaces a part of the same name
    qint64 paddingBytes = 0;      // stored entries no reader asks for
    qint64 claimedSize = -1;      // when not negative, the size every repeated part claims
};

// Writes the archive; returns its size in bytes.
qint64 writeBomb(const QString &path, const Bomb &bomb);

// The one-worksheet package whose shared strings are a gigabyte of 1000-character strings, and
// its worksheet one cell that uses the first.
Bomb sharedStringsBomb(qint64 paddingBytes = 14 << 20);

// The one-worksheet package whose worksheet is a gigabyte of numeric cells.
Bomb cellsBomb(qint64 paddingBytes = 14 << 20);

} // namespace fixtures
