// The command-line parser with the arguments the input holds, one between each NUL byte: every
// line is either refused with a usage failure or read into a call whose outputs can be listed.
#include "cli/CommandFailure.h"
#include "cli/CommandLine.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QStringList arguments;
    for (const QByteArray &argument : bytes.split('\0'))
        arguments.append(QString::fromLocal8Bit(argument));
    try {
        const cli::CommandLine line = cli::parseCommandLine(arguments);
        cli::batchOutputs(line);
    } catch (const cli::CommandFailure &) {
    }
    return 0;
}
