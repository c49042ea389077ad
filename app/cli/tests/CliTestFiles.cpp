/*
 * Test helpers: fixture paths under the build's fixture folder, a name-sorted listing of a scratch
 * folder, command calls, and the three-table sheet.
 */
#include "CliTestFiles.h"

#include "files/SheetFiles.h"

#include <QDir>

#include <gtest/gtest.h>

namespace cli::testing
{

QString fixture(const QString &name)
{
    return QStringLiteral(CLI_FIXTURES "/") + name;
}

QStringList Scratch::files() const
{
    return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

CommandResult call(const QStringList &arguments)
{
    return runCommand(arguments);
}

Sheet threeTables()
{
    return sheetfiles::openNativeSheet(fixture("tables.vtl"));
}

} // namespace cli::testing
