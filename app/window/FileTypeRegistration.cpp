/*
 * Registers the program as the desktop handler for .vtl sheet files under a freedesktop data
 * folder. registerFor builds a shared-mime-info package and a desktop entry and writes each below
 * dataHome_, creating folders as needed. It then refreshes the MIME and desktop databases with
 * their update tools when those can be found. It returns the path of the first file it failed to
 * write, or an empty string when both were written. The data folder is XDG_DATA_HOME when that is
 * an absolute path, and ~/.local/share otherwise.
 */
#include "FileTypeRegistration.h"

#include "common/ExplainedError.h"
#include "common/SafeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

const QString FileTypeRegistration::MimeType = QStringLiteral("application/x-vistrel-sheet");

namespace
{

// Each update tool gets ten seconds; whether the wait ends in time is not checked.
constexpr int ToolMilliseconds = 10000;

bool writeFile(const QString &path, const QString &text)
{
    // mkpath creates any missing parent folders and reports failure as false.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    try {
        writeFileSafely(path, text.toUtf8());
    } catch (const ExplainedError &) {
        // A failed write becomes false so that registerFor can return this path.
        return false;
    }
    return true;
}

void runIfPresent(const QString &tool, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    // A tool that is not on the search path is skipped without error.
    if (program.isEmpty())
        return;
    QProcess process;
    // Their advice about search paths means nothing to the user of this program.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, {folder});
    process.waitForFinished(ToolMilliseconds);
}

// A desktop entry's string value escapes backslashes and control characters once more.
QString escapedValue(const QString &value)
{
    QString escaped;
    // This second layer applies to the whole Exec value, so a backslash that execLine put before a
    // $ is doubled in the file.
    for (const QChar c : value) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace

QString FileTypeRegistration::defaultDataHome()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG base directory rules require, and the home default
    // is used instead.
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

FileTypeRegistration::FileTypeRegistration(QString dataHome) : dataHome_(std::move(dataHome)) {}

QString FileTypeRegistration::mimeFile() const
{
    return dataHome_ + QStringLiteral("/mime/packages/vistrel-vtl.xml");
}

QString FileTypeRegistration::desktopFile() const
{
    return dataHome_ + QStringLiteral("/applications/vistrel.desktop");
}

// Inside the quotes of an Exec argument ", `, $ and \ are escaped with a backslash, and % is
// doubled wherever it appears.
QString FileTypeRegistration::execLine(const QString &programPath)
{
    // For example, /opt/a$b/50% becomes "/opt/a\$b/50%%" %f, where %f passes a single file to the
    // program.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
        if (c == u'%')
            quoted += u'%';
    }
    return quoted + QStringLiteral("\" %f");
}

QString FileTypeRegistration::registerFor(const QString &programPath) const
{
    const QString mime =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"") +
        MimeType +
        QStringLiteral("\">\n"
                       "    <comment>Vistrel data sheet</comment>\n"
                       "    <comment xml:lang=\"el\">Φύλλο δεδομένων Vistrel</comment>\n"
                       "    <glob pattern=\"*.vtl\"/>\n"
                       "  </mime-type>\n"
                       "</mime-info>\n");
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Vistrel\n"
                                         "Comment=Procrustes comparison of data tables\n"
                                         "Comment[el]=Προκρούστια σύγκριση πινάκων δεδομένων\n"
                                         "Exec=") +
                          escapedValue(execLine(programPath)) +
                          QStringLiteral("\n"
                                         "Icon=x-office-spreadsheet\n"
                                         "Terminal=false\n"
                                         "Categories=Education;Science;Math;\n"
                                         "MimeType=") +
                          MimeType + QStringLiteral(";\n");

    // The MIME package is written first. The first failed write ends the loop, and the database
    // tools are then not run.
    for (const auto &[path, text] :
         {std::pair{mimeFile(), mime}, std::pair{desktopFile(), entry}}) {
        if (!writeFile(path, text))
            return path;
    }
    runIfPresent(QStringLiteral("update-mime-database"), dataHome_ + QStringLiteral("/mime"));
    runIfPresent(QStringLiteral("update-desktop-database"),
                 dataHome_ + QStringLiteral("/applications"));
    // An empty path means both files were written; the tools' results do not affect it.
    return {};
}
