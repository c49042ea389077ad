#include "XlsReaderProcess.h"

#include "files/SheetFileError.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

[[noreturn]] void fail(const QString &why)
{
    throw SheetFileError((QStringLiteral("the .xls reader ") + why).toStdString());
}

// Runs in the child between fork and exec, where only async-signal-safe calls may be made. A
// reader that cannot be limited does not run. No core files, no files written at all, and the
// reader dies with the program.
void limitChild(const XlsReaderLimits &limits)
{
    const auto memory = static_cast<rlim_t>(limits.memoryBytes);
    const auto seconds = static_cast<rlim_t>(limits.seconds);
    const rlimit address{memory, memory};
    const rlimit processor{seconds, seconds + 1};
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_AS, &address) != 0 || setrlimit(RLIMIT_CPU, &processor) != 0 ||
        setrlimit(RLIMIT_CORE, &none) != 0 || setrlimit(RLIMIT_FSIZE, &none) != 0 ||
        prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        _exit(127);
}

int millisecondsLeft(const QDeadlineTimer &deadline)
{
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

// Stops a reader still running when its run ends early, whatever the reason.
class Stopper
{
  public:
    explicit Stopper(QProcess &process) : process_(process) {}
    ~Stopper()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished();
    }
    Stopper(const Stopper &) = delete;
    Stopper &operator=(const Stopper &) = delete;

  private:
    QProcess &process_;
};

// Hands the whole records read so far to `take`; true once the end mark is read.
bool takeRecords(xlsstream::Reader &stream,
                 const std::function<void(const xlsstream::Record &)> &take)
{
    while (const std::optional<xlsstream::Record> record = stream.next()) {
        if (record->tag == xlsstream::Tag::End)
            return true;
        if (record->tag == xlsstream::Tag::Failure)
            throw SheetFileError(std::string(record->text));
        take(*record);
    }
    return false;
}

// Throws when the reader, which has ended, did not end well.
void checkEnding(const QProcess &process)
{
    if (process.exitStatus() == QProcess::CrashExit)
        fail(QStringLiteral("stopped abnormally: the file may be damaged"));
    if (process.exitCode() != 0)
        fail(QStringLiteral("ended with code %1").arg(process.exitCode()));
}

[[noreturn]] void tookTooLong(const XlsReaderLimits &limits)
{
    fail(QStringLiteral("took longer than %1 s and was stopped").arg(limits.seconds));
}

// Reads the running reader's output as it comes, up to its end mark.
void readToEndMark(QProcess &process, const QDeadlineTimer &deadline, const XlsReaderLimits &limits,
                   const std::function<void(const xlsstream::Record &)> &take)
{
    xlsstream::Reader stream;
    qint64 received = 0;
    for (;;) {
        const bool finished = process.state() == QProcess::NotRunning;
        const QByteArray chunk = process.readAll();
        received += chunk.size();
        if (received > limits.outputBytes)
            fail(
                QStringLiteral("wrote more than %1 bytes and was stopped").arg(limits.outputBytes));
        stream.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        if (takeRecords(stream, take))
            return;
        if (finished) {
            checkEnding(process);
            fail(QStringLiteral("ended before its output was complete"));
        }
        if (deadline.hasExpired())
            tookTooLong(limits);
        // A reader that closed its output without ending is waited for as well.
        if (!process.waitForReadyRead(millisecondsLeft(deadline)) &&
            process.state() != QProcess::NotRunning)
            process.waitForFinished(millisecondsLeft(deadline));
    }
}

} // namespace

XlsReaderProcess::XlsReaderProcess(QString program, XlsReaderLimits limits)
    : program_(std::move(program)), limits_(limits)
{
}

QString XlsReaderProcess::installedProgram()
{
    const QString named = qEnvironmentVariable("VISTREL_XLS_READER");
    if (!named.isEmpty())
        return named;
    const QFileInfo program(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    return QDir::cleanPath(program.absolutePath() +
                           QStringLiteral("/" VISTREL_XLS_READER_FROM_PROGRAM));
}

void XlsReaderProcess::run(const QStringList &arguments,
                           const std::function<void(const xlsstream::Record &)> &take) const
{
    QProcess process;
    process.setProgram(program_);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([limits = limits_] { limitChild(limits); });
    const QDeadlineTimer deadline(std::chrono::seconds(limits_.seconds));
    const Stopper stopper(process);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(millisecondsLeft(deadline)))
        fail(QStringLiteral("%1 cannot be started: %2").arg(program_, process.errorString()));

    readToEndMark(process, deadline, limits_, take);
    if (process.state() != QProcess::NotRunning &&
        !process.waitForFinished(millisecondsLeft(deadline)))
        tookTooLong(limits_);
    checkEnding(process);
}
