/*
 * Builds the filter strings of the import and export dialogs by joining the workbook entry and the
 * text entry for the delimiter option with '|'. Each entry is a label and its patterns, also
 * separated by '|'. It also decides, from a chosen path and entry, whether the file goes to the
 * workbook interchange.
 */
#include "InterchangeFilters.h"

#include <QFileInfo>

namespace
{

// The text entry of each dialog, by delimiter option: tab, ";", ",", space.
const QString ExportTextEntries[] = {
    QStringLiteral("Κείμενο (Οριοθετημένο με Tab) (*.txt; *.csv)|*.txt; *.csv"),
    QStringLiteral("Κείμενο (Οριοθετημένο με ερωτ/κο) (*.txt; *.csv)|*.txt; *.csv"),
    QStringLiteral("Κείμενο (Οριοθετημένο με κόμμα) (*.txt; *.csv)|*.txt; *.csv"),
    QStringLiteral("Κείμενο (Οριοθετημένο με διάστημα) (*.txt; *.csv)|*.txt; *.csv"),
};

const QString ImportTextEntries[] = {
    QStringLiteral("Κείμενο (Οριοθετημένο με Tab) (*.txt; *.csv)|*.txt; *.csv"),
    QStringLiteral("Κείμενο (Οριοθετημένο με ερωτ/κό) (*.txt; *.csv)|*.txt; *.csv"),
    QStringLiteral("Κείμενο (Οριοθετημένο με κόμμα) (*.txt; *.csv)|*.txt; *.csv"),
    QStringLiteral("Κείμενο (Οριοθετημένο με διάστημα) (*.txt; *.csv)|*.txt; *.csv"),
};

} // namespace

namespace interchangefilters
{

QString exportFilter(const QString &workbookEntry, int delimiterIndex)
{
    // delimiterIndex indexes the four-entry array directly, so it must be 0 to 3.
    return workbookEntry + u'|' + ExportTextEntries[delimiterIndex];
}

QString importFilter(const QString &workbookEntry, int delimiterIndex)
{
    return workbookEntry + u'|' + ImportTextEntries[delimiterIndex];
}

bool isWorkbookChoice(const QString &path, int entry)
{
    // Lowercasing makes "DATA.CSV" count as text, just like "data.csv".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"txt" || suffix == u"csv")
        return false;
    if (suffix == u"xlsx" || suffix == u"xls")
        return true;
    // A name with another suffix or none goes by the entry: "data.dat" is a workbook under entry 1
    // and text under entry 2.
    return entry == 1;
}

} // namespace interchangefilters
