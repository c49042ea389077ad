// What the report says, before it is laid out on pages: a title and a sequence of captioned
// cross tables.
#pragma once

#include "CrossTable.h"

#include <QChar>
#include <QString>

#include <vector>

struct ReportSection {
    QString caption;
    CrossTable table;
    // The table stays whole on its caption's page where it fits. Otherwise, and always when this
    // is false, the table may go on over further pages; the caption keeps at least its first row.
    bool keepTogether = true;

    bool operator==(const ReportSection &) const = default;
};

struct ReportContent {
    QString title;
    std::vector<ReportSection> sections;
    QChar decimal = u'.'; // the separator the numbers in the cells were written with

    bool operator==(const ReportContent &) const = default;
};
