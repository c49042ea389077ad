/*
 * Writes a report as an OpenDocument text or spreadsheet package. writePackage streams content.xml
 * through OdfXml into a temporary file, with the body supplied by a callback, then zips the
 * mimetype, the manifest, the styles.xml that pageStyles builds in memory, and that content file.
 * The text document lays out a title, captions and one table per section with named automatic
 * styles. The spreadsheet passes rows through SpreadsheetWriter, which spreads them over
 * worksheets of at most worksheetRowLimit rows and writes cells that read as numbers as floats.
 * Every failure is reported through progress.fail.
 */
#include "OdfXml.h"
#include "ReportExporters.h"
#include "Utf8Writer.h"
#include "ZipPackage.h"

#include "common/NumberText.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QXmlStreamWriter>

namespace exporters
{

namespace
{

// Used only by the manifest, which QXmlStreamWriter writes instead of OdfXml.
const QString manifestNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

// The border shared by the title paragraph and every cell style of the text document.
const QString frame = QStringLiteral("0.5pt solid #000000");

QByteArray manifest(const QString &mimeType)
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    // The prefix is registered before the document starts, so the writer declares it on the root
    // element.
    xml.writeNamespace(manifestNs, QStringLiteral("manifest"));
    xml.writeStartDocument();
    xml.writeStartElement(manifestNs, QStringLiteral("manifest"));
    xml.writeAttribute(manifestNs, QStringLiteral("version"), QStringLiteral("1.2"));
    // The "/" entry carries the media type of the package as a whole; the two XML parts are listed
    // as text/xml.
    const std::pair<QString, QString> entries[] = {
        {QStringLiteral("/"), mimeType},
        {QStringLiteral("content.xml"), QStringLiteral("text/xml")},
        {QStringLiteral("styles.xml"), QStringLiteral("text/xml")}};
    for (const auto &[path, type] : entries) {
        xml.writeEmptyElement(manifestNs, QStringLiteral("file-entry"));
        xml.writeAttribute(manifestNs, QStringLiteral("full-path"), path);
        xml.writeAttribute(manifestNs, QStringLiteral("media-type"), type);
    }
    xml.writeEndDocument();
    return data;
}

// styles.xml: the page (paper, orientation, margins) and, for text, the "-N-" page footer.
QByteArray pageStyles(const PageSetup &setup, bool withFooter, const Progress &progress)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Built through a Utf8Writer over a QBuffer, so the same OdfXml code that streams content.xml
    // produces this part in memory.
    Utf8Writer out(buffer, progress);
    OdfXml xml(out, progress);
    // The page size is held in report pixels; dividing by pixelsPerMm gives millimetres.
    const QSizeF page = setup.pageSize() / PageSetup::pixelsPerMm;
    // Two decimals and a unit are always written, for example 210.0 becomes "210.00mm".
    const auto mm = [](double value) {
        return QString::number(value, 'f', 2) + QStringLiteral("mm");
    };
    xml.start(officeNs, "document-styles");
    xml.attribute(officeNs, "version", QStringLiteral("1.2"));
    xml.fontFaces();
    xml.start(officeNs, "automatic-styles");
    xml.start(styleNs, "page-layout");
    xml.attribute(styleNs, "name", QStringLiteral("Page"));
    xml.start(styleNs, "page-layout-properties");
    xml.attribute(foNs, "page-width", mm(page.width()));
    xml.attribute(foNs, "page-height", mm(page.height()));
    xml.attribute(styleNs, "print-orientation",
                  setup.orientation == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                              : QStringLiteral("portrait"));
    xml.attribute(foNs, "margin-left", mm(setup.marginsMm.left()));
    xml.attribute(foNs, "margin-right", mm(setup.marginsMm.right()));
    xml.attribute(foNs, "margin-top", mm(setup.marginsMm.top()));
    xml.attribute(foNs, "margin-bottom", mm(setup.marginsMm.bottom()));
    xml.end();
    xml.end();
    // The Footer paragraph style: 310 ends its paragraph properties, 311 ends the style, and 312
    // ends automatic-styles.
    xml.styleWith(QStringLiteral("Footer"), QStringLiteral("paragraph"));
    xml.start(styleNs, "paragraph-properties");
    xml.attribute(foNs, "text-align", QStringLiteral("center"));
    xml.end();
    xml.end();
    xml.end();
    xml.start(officeNs, "master-styles");
    xml.start(styleNs, "master-page");
    xml.attribute(styleNs, "name", QStringLiteral("Standard"));
    xml.attribute(styleNs, "page-layout-name", QStringLiteral("Page"));
    // Only text documents get the footer. It reads "-", the current page number, then "-", for
    // example "-3-" on the third page.
    if (withFooter) {
        xml.start(styleNs, "footer");
        xml.start(textNs, "p");
        xml.attribute(textNs, "style-name", QStringLiteral("Footer"));
        xml.text(QStringLiteral("-"));
        xml.start(textNs, "page-number");
        xml.attribute(textNs, "select-page", QStringLiteral("current"));
        xml.end();
        xml.text(QStringLiteral("-"));
        xml.end();
        xml.end();
    }
    xml.end();
    xml.end();
    xml.end();
    // Every element has already been ended here, so finish only adds the closing newline.
    xml.finish();
    out.finish();
    return data;
}

// Writes content.xml to a temporary file (it may be far larger than memory allows), then the
// package around it.
template <typename WriteBody>
void writePackage(const PreparedReport &report, const QString &path, const QString &mimeType,
                  bool textDocument, Progress &progress, WriteBody writeBody)
{
    // content.xml goes to a temporary file rather than memory; if the file can't be opened the
    // export fails.
    QTemporaryFile content;
    if (!content.open())
        progress.fail();
    {
        Utf8Writer out(content, progress);
        OdfXml xml(out, progress);
        xml.start(officeNs, "document-content");
        xml.attribute(officeNs, "version", u"1.2");
        xml.fontFaces();
        writeBody(xml);
        xml.finish();
        out.finish();
    }
    // Flushed so that everything written is in the file that addFile reads by name.
    if (!content.flush())
        progress.fail();
    ZipPackage package(path);
    // The && chain stops at the first entry that fails, so later entries and close are skipped and
    // a single failure is reported. The mimetype entry is added first because OpenDocument readers
    // expect it at the head of the package.
    const bool written =
        package.addData(QStringLiteral("mimetype"), mimeType.toUtf8(), false) &&
        package.addData(QStringLiteral("META-INF/manifest.xml"), manifest(mimeType)) &&
        package.addData(QStringLiteral("styles.xml"),
                        pageStyles(report.setup(), textDocument, progress)) &&
        package.addFile(QStringLiteral("content.xml"), content.fileName()) && package.close();
    if (!written)
        progress.fail();
}

// Label cells get the light green background; every cell gets the frame border, the padding and
// middle vertical alignment. The text alignment comes from the caller, and the text is Arial 10pt,
// bold or not.
void cellStyle(OdfXml &xml, const QString &name, bool label, const QString &align, bool bold)
{
    xml.styleWith(name, QStringLiteral("table-cell"));
    xml.start(styleNs, "table-cell-properties");
    if (label)
        xml.attribute(foNs, "background-color", QStringLiteral("#e0eee0"));
    xml.attribute(foNs, "border", frame);
    xml.attribute(foNs, "padding", QStringLiteral("0.08cm"));
    xml.attribute(styleNs, "vertical-align", QStringLiteral("middle"));
    xml.end();
    xml.start(styleNs, "paragraph-properties");
    xml.attribute(foNs, "text-align", align);
    xml.end();
    xml.textProperties(bold, false);
    xml.end();
}

void textDocumentStyles(OdfXml &xml)
{
    xml.start(officeNs, "automatic-styles");
    // The Title style matches the <h1> of the HTML export: centred, grey background, framed, with
    // a shadow and space below.
    xml.styleWith(QStringLiteral("Title"), QStringLiteral("paragraph"));
    xml.start(styleNs, "paragraph-properties");
    xml.attribute(foNs, "text-align", QStringLiteral("center"));
    xml.attribute(foNs, "background-color", QStringLiteral("#d4d0c8"));
    xml.attribute(foNs, "border", frame);
    xml.attribute(foNs, "padding", QStringLiteral("0.15cm"));
    xml.attribute(styleNs, "shadow", QStringLiteral("#808080 0.08cm 0.08cm"));
    xml.attribute(foNs, "margin-bottom", QStringLiteral("0.3cm"));
    xml.end();
    xml.textProperties(true, false);
    xml.end();
    // The two caption styles differ only in keep-with-next. writeOdt picks Caption for sections
    // marked keepTogether, so the caption stays on the page of the table that follows it.
    for (const bool keep : {true, false}) {
        xml.styleWith(keep ? QStringLiteral("Caption") : QStringLiteral("FreeCaption"),
                      QStringLiteral("paragraph"));
        xml.start(styleNs, "paragraph-properties");
        xml.attribute(foNs, "margin-top", QStringLiteral("0.3cm"));
        if (keep)
            xml.attribute(foNs, "keep-with-next", QStringLiteral("always"));
        xml.end();
        xml.textProperties(true, true);
        xml.end();
    }
    // The three styles named here are the ones textTable passes to tableCell.
    cellStyle(xml, QStringLiteral("ColumnLabel"), true, QStringLiteral("center"), true);
    cellStyle(xml, QStringLiteral("RowLabel"), true, QStringLiteral("start"), true);
    cellStyle(xml, QStringLiteral("Value"), false, QStringLiteral("end"), false);
    xml.end();
}

// Every cell is typed as a string, so numbers in the text document stay text. An empty style omits
// style-name, which the blank corner cell relies on.
void tableCell(OdfXml &xml, const QString &style, const QString &value)
{
    xml.start(tableNs, "table-cell");
    if (!style.isEmpty())
        xml.attribute(tableNs, "style-name", style);
    xml.attribute(officeNs, "value-type", QStringLiteral("string"));
    xml.paragraph({}, value);
    xml.end();
}

void textTable(OdfXml &xml, const PreparedReport &report, int s, Progress &progress)
{
    const CrossTable &table = tableOf(report, s);
    xml.start(tableNs, "table");
    // Tables are named from a 1-based index, so section 0 gives "Πίνακας1".
    xml.attribute(tableNs, "name", QStringLiteral("Πίνακας%1").arg(s + 1));
    xml.start(tableNs, "table-column");
    // One column declaration covers the row-label column plus each data column: 4 data columns
    // give "5".
    xml.attribute(tableNs, "number-columns-repeated", QString::number(table.columnCount() + 1));
    xml.end();
    // The column labels are marked as header rows, which OpenDocument readers repeat when a table
    // runs over several pages.
    xml.start(tableNs, "table-header-rows");
    xml.start(tableNs, "table-row");
    tableCell(xml, {}, {});
    for (int c = 0; c < table.columnCount(); ++c)
        tableCell(xml, QStringLiteral("ColumnLabel"), columnLabelOf(report, s, c));
    xml.end();
    xml.end();
    for (int r = 0; r < table.rowCount(); ++r) {
        xml.start(tableNs, "table-row");
        tableCell(xml, QStringLiteral("RowLabel"), rowLabelOf(report, s, r));
        for (int c = 0; c < table.columnCount(); ++c)
            tableCell(xml, QStringLiteral("Value"), cellOf(report, s, r, c));
        xml.end();
        // Progress advances once per data row; the header row doesn't count.
        progress.advance();
    }
    xml.end();
}

void spreadsheetStyles(OdfXml &xml)
{
    xml.start(officeNs, "automatic-styles");
    // N3 shows three decimals and at least one integer digit, so 0.5 displays as 0.500.
    xml.start(numberNs, "number-style");
    xml.attribute(styleNs, "name", QStringLiteral("N3"));
    xml.start(numberNs, "number");
    xml.attribute(numberNs, "decimal-places", QStringLiteral("3"));
    xml.attribute(numberNs, "min-integer-digits", QStringLiteral("1"));
    xml.end();
    xml.end();
    // The third argument sets data-style-name to N3. The style has no properties, so it is ended
    // at once.
    xml.styleWith(QStringLiteral("Three"), QStringLiteral("table-cell"), QStringLiteral("N3"));
    xml.end();
    xml.styleWith(QStringLiteral("Label"), QStringLiteral("table-cell"));
    xml.start(styleNs, "table-cell-properties");
    xml.attribute(foNs, "background-color", QStringLiteral("#e0eee0"));
    xml.end();
    xml.textProperties(true, false);
    xml.end();
    xml.styleWith(QStringLiteral("Caption"), QStringLiteral("table-cell"));
    xml.textProperties(true, true);
    xml.end();
    xml.end();
}

// Receives rows as beginRow, field repeated, then endRow, and opens a new table whenever the
// current one already holds worksheetRowLimit rows. Sheets are named "Αναφορά", then "Αναφορά 2",
// "Αναφορά 3" and so on.
class SpreadsheetWriter
{
  public:
    SpreadsheetWriter(OdfXml &xml, QChar decimal) : xml_(xml), decimal_(decimal) {}

    void beginRow(SheetRow::Kind kind)
    {
        // With limit L, row L+1 ends sheet 1 here, and the zeroed count then starts sheet 2 below,
        // where it becomes that sheet's first row.
        if (rowsInSheet_ == worksheetRowLimit)
            endSheet();
        if (rowsInSheet_ == 0)
            startSheet();
        ++rowsInSheet_;
        kind_ = kind;
        // Column 0 of every row is its label column, which cell never reads as a number.
        column_ = 0;
        xml_.start(tableNs, "table-row");
    }
    void field(const QString &text)
    {
        cell(text);
        ++column_;
    }
    void endRow() { xml_.end(); }

    // The count is zero only if no row was ever begun, since every beginRow leaves it at 1 or
    // more; the document then still gets one empty sheet.
    void finish()
    {
        if (rowsInSheet_ == 0)
            startSheet();
        endSheet();
    }

  private:
    void startSheet()
    {
        ++sheets_;
        xml_.start(tableNs, "table");
        xml_.attribute(tableNs, "name",
                       sheets_ == 1 ? QStringLiteral("Αναφορά")
                                    : QStringLiteral("Αναφορά %1").arg(sheets_));
    }

    void endSheet()
    {
        xml_.end();
        rowsInSheet_ = 0;
    }

    void cell(const QString &text)
    {
        // Header rows and the first column are labels. Every other text is offered to numberCell
        // with the report's decimal separator.
        const bool label = kind_ == SheetRow::Kind::Header || column_ == 0;
        const auto number = label ? std::nullopt : numberCell(text, decimal_);
        xml_.start(tableNs, "table-cell");
        // Caption rows take the Caption style throughout. The header's first cell, the corner,
        // takes no style; other labels take Label, and numbers flagged threeDecimals take Three.
        if (kind_ == SheetRow::Kind::Caption)
            xml_.attribute(tableNs, "style-name", QStringLiteral("Caption"));
        else if (label && !(kind_ == SheetRow::Kind::Header && column_ == 0))
            xml_.attribute(tableNs, "style-name", QStringLiteral("Label"));
        else if (number && number->threeDecimals)
            xml_.attribute(tableNs, "style-name", QStringLiteral("Three"));
        if (number) {
            xml_.attribute(officeNs, "value-type", QStringLiteral("float"));
            // office:value is always written with '.', whatever the report's separator, while the
            // paragraph keeps the text as the report shows it.
            xml_.attribute(officeNs, "value", numbertext::formatShortest(number->value, u'.'));
        } else {
            xml_.attribute(officeNs, "value-type", QStringLiteral("string"));
        }
        // An empty text gives a cell with no paragraph.
        if (!text.isEmpty())
            xml_.paragraph({}, text);
        xml_.end();
    }

    OdfXml &xml_;
    QChar decimal_;
    // Rows in the sheet currently open; 0 also means no sheet is open.
    int rowsInSheet_ = 0;
    int sheets_ = 0;
    // The kind and column of the row being written, which cell uses to choose its style and value
    // type.
    SheetRow::Kind kind_ = SheetRow::Kind::Blank;
    int column_ = 0;
};

} // namespace

void writeOdt(const PreparedReport &report, const QString &path, Progress &progress)
{
    writePackage(report, path, QStringLiteral("application/vnd.oasis.opendocument.text"), true,
                 progress, [&](OdfXml &xml) {
                     textDocumentStyles(xml);
                     xml.start(officeNs, "body");
                     xml.start(officeNs, "text");
                     xml.paragraph(QStringLiteral("Title"), titleOf(report));
                     for (int s = 0; s < sectionCount(report); ++s) {
                         const bool keep =
                             report.content().sections[static_cast<std::size_t>(s)].keepTogether;
                         xml.paragraph(keep ? QStringLiteral("Caption")
                                            : QStringLiteral("FreeCaption"),
                                       captionOf(report, s));
                         if (tableOf(report, s).columnCount() > 0)
                             textTable(xml, report, s, progress);
                         // Progress advances once per section, after its table's rows.
                         progress.advance();
                     }
                     xml.end();
                     xml.end();
                 });
}

void writeOds(const PreparedReport &report, const QString &path, Progress &progress)
{
    // Checked before anything is written to the path.
    checkFitsWorksheets(report, progress);
    writePackage(report, path, QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"),
                 false, progress, [&](OdfXml &xml) {
                     spreadsheetStyles(xml);
                     xml.start(officeNs, "body");
                     xml.start(officeNs, "spreadsheet");
                     // The report's decimal separator is what cell texts are parsed with.
                     SpreadsheetWriter sheet(xml, report.content().decimal);
                     walkSheetRows(report, progress, sheet);
                     sheet.finish();
                     xml.end();
                     xml.end();
                 });
}

} // namespace exporters
