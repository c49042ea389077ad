// A report that takes every path of the page painter, and the text a reader extracts from a PDF.
#pragma once

#include "PreparedReport.h"

#include <QString>

namespace pdffixture
{

// Every role and path of the page painter: a title, a caption long enough to wrap, column and
// row labels, numbers that repeat, a cell too long for its column, a table that goes on over a
// second page, an empty cell, and a retyped text.
PreparedReport fixtureReport();

// The PDF's text as pdftotext -layout extracts it.
QString pdfText(const QString &path);

} // namespace pdffixture
