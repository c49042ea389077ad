// The .xls reader run as a process of its own (vistrel-xls-reader, installed with the program in
// libexec/vistrel): FreeXL reads out of bounds and leaks on crafted files, so it never runs in the
// program. The process gets limits on its memory (address space), its time and its output;
// a crash, a hang, a limit passed or damaged output all fail the same way as an unreadable file.
#pragma once

#include "XlsStream.h"

#include <QString>
#include <QStringList>

#include <functional>

struct XlsReaderLimits {
    // FreeXL holds the whole file and a cell table of the worksheet: an .xls file of the format's
    // largest worksheet (65536 x 256) reads in far less.
    qint64 memoryBytes = qint64(1) << 30;
    int seconds = 60; // of waiting, and of processor time
    qint64 outputBytes = qint64(512) << 20;
};

class XlsReaderProcess
{
  public:
    explicit XlsReaderProcess(QString program = installedProgram(), XlsReaderLimits limits = {});

    // The reader beside the running program, or the one the environment variable
    // VISTREL_XLS_READER names.
    static QString installedProgram();

    // Runs the reader with the arguments and hands each record of cells or names to `take` as it
    // comes, up to the end mark. Throws SheetFileError when the reader reports a failure, cannot
    // start, crashes, passes a limit or writes anything but whole records; an exception from
    // `take` stops the reader too.
    void run(const QStringList &arguments,
             const std::function<void(const xlsstream::Record &)> &take) const;

  private:
    QString program_;
    XlsReaderLimits limits_;
};
