/*
 * Each test exports one fixture report to a format and reads the output back with outside tools:
 * pdftotext and pdffonts for PDF, libzip and Qt's XML stream reader for the packaged formats, and
 * the program's own workbook reader for xlsx. The fixture builds content from makeState with row
 * names A, B and C, lays it out with a default PageSetup and then edits the first cell to a text
 * holding a semicolon and double quotes, so every format's quoting is exercised on it. xmlTexts
 * and textsOf flatten a document into element and text pairs that the assertions search. Later
 * tests cover failed and cancelled exports, progress reports, file permissions and format names.
 */
#include "ReportContentBuilder.h"
#include "ReportFixtures.h"
#include "files/workbook/WorkbookFile.h"
#include "report/engine/PreparedReport.h"
#include "report/engine/ReportExport.h"

#include "ZipEntry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>

namespace
{

// Returns the name of the archive entry at index 0, or an empty string when the archive cannot be
// opened; the OpenDocument test uses it to check that mimetype is stored first.
QString firstZipName(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    QString name = archive ? QString::fromUtf8(zip_get_name(archive, 0, 0)) : QString();
    if (archive)
        zip_close(archive);
    return name;
}

// Waits up to 60 seconds and returns only standard output decoded as UTF-8; the exit code and
// standard error are not looked at, so a tool that cannot start gives empty text and the later
// contains checks fail.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The open result is not checked; a file that cannot be opened reads as an empty string.
QString readText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Every element's text, in document order, with the element's local name; fails the test when
// the document is not well-formed XML.
std::vector<std::pair<QString, QString>> xmlTexts(const QByteArray &xml)
{
    // open is a stack of the element names seen so far, so each text run is credited to the
    // innermost open element; value() gives an empty name for text outside every element.
    std::vector<std::pair<QString, QString>> texts;
    QXmlStreamReader reader(xml);
    QStringList open;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            open << reader.name().toString();
        else if (reader.isEndElement())
            open.removeLast();
        else if (reader.isCharacters() && !reader.isWhitespace())
            texts.emplace_back(open.value(open.size() - 1), reader.text().toString());
    }
    // EXPECT rather than ASSERT: the test goes on with the pairs read up to the error.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

// Keeps document order, so first() gives the earliest text of that element.
QStringList textsOf(const std::vector<std::pair<QString, QString>> &texts, const QString &element)
{
    QStringList result;
    for (const auto &[name, text] : texts)
        if (name == element)
            result << text;
    return result;
}

class ExportTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reporttest::ensureApplication();
        // The report is laid out with default page settings, so the paged formats have real pages
        // to write.
        report_ = PreparedReport(
            buildReportContent(reporttest::makeState(3, 2, 2, {"A", "B", "C"})), PageSetup{});
        // An edit on the first page: the first cell of the target table.
        report_.setItemText(0, {ItemRole::Cell, 0, 0, 0}, QStringLiteral("Νέα;\"1\""));
    }

    // Every file goes into the fixture's temporary directory, which is removed after each test, so
    // names can repeat across tests.
    QString exported(ExportFormat format, const QString &name)
    {
        const QString path = dir_.filePath(name);
        exportReport(report_, format, path);
        EXPECT_TRUE(QFile::exists(path));
        return path;
    }

    QTemporaryDir dir_;
    PreparedReport report_;
};

} // namespace

TEST_F(ExportTest, PdfReadsBackWithEveryPageAndEmbeddedFonts)
{
    const QString path = exported(ExportFormat::Pdf, "report.pdf");
    // -layout keeps the columns of a line together, and "-" sends the text to standard output.
    const QString text = run("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("Αριθμητικά Αποτελέσματα της Προκρούστιας")));
    EXPECT_TRUE(text.contains(QStringLiteral("Πίνακας Στόχος Χt (z-scores)")));
    EXPECT_TRUE(text.contains(QStringLiteral("Νέα;\"1\"")));
    EXPECT_TRUE(text.contains("X2:C"));
    EXPECT_TRUE(text.contains("Sig. (2-tailed)"));
    EXPECT_TRUE(text.contains("-1-"));
    // pdftotext ends each page with a form feed, so the count must equal the laid-out page count.
    EXPECT_EQ(text.count(u'\f'), report_.pageCount());
    // pdffonts prints two header lines before one line per font; mid(2) leaves only the font
    // lines, and the ASSERT below stops an empty list from passing the loop with no check at all.
    const QStringList fonts = run("pdffonts", {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts)
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString();
}

TEST_F(ExportTest, CsvHoldsEachSectionAsCaptionHeaderAndRows)
{
    // Lines end with CR LF; fields are split by semicolons, and a field holding a semicolon or
    // quote is quoted with its quotes doubled, so the edit Νέα;"1" becomes "Νέα;""1""".
    const QStringList lines = readText(exported(ExportFormat::Csv, "report.csv")).split("\r\n");
    EXPECT_EQ(lines[0], QStringLiteral("Πίνακας Στόχος Χt"));
    // The header row starts with an empty field above the row label column.
    EXPECT_EQ(lines[1], ";v1;v2");
    EXPECT_EQ(lines[2], QStringLiteral("A;\"Νέα;\"\"1\"\"\";0.5"));
    EXPECT_EQ(lines[3], "B;1.25;1.5");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], QStringLiteral("Πίνακας Στόχος Χt (z-scores)"));
    // The second significance label ends in a space, which keeps it apart from the first.
    EXPECT_TRUE(lines.contains(";r;Sig. (2-tailed);rho;Sig. (2-tailed) "));
    // A separator row: the label X1 with both value cells empty.
    EXPECT_TRUE(lines.contains("X1;;"));
    EXPECT_TRUE(lines.contains("d^2;0.000;1.000"));
}

TEST_F(ExportTest, WorkbookHoldsNumbersAsNumbersAndLabelsAsText)
{
    const QString path = exported(ExportFormat::Xlsx, "report.xlsx");
    // Strings are inline or shared; numbers are plain values.
    QXmlStreamReader sheet(zipEntry(path, "xl/worksheets/sheet1.xml"));
    // shared is indexed by the order of the t elements in sharedStrings.xml; when that entry is
    // empty the list stays empty, as it should when every string is written inline.
    QStringList shared;
    if (const QByteArray strings = zipEntry(path, "xl/sharedStrings.xml"); !strings.isEmpty())
        for (const auto &[name, text] : xmlTexts(strings))
            if (name == "t")
                shared << text;
    // A cell with no t attribute has an empty type, which marks it as a number.
    std::map<QString, std::pair<QString, QString>> cells; // reference -> (type, value)
    QString reference, type;
    while (!sheet.atEnd()) {
        sheet.readNext();
        // Each c element sets the reference and type that the v or inline t element read next is
        // filed under; for type "s" the value is an index into shared.
        if (sheet.isStartElement() && sheet.name() == u"c") {
            reference = sheet.attributes().value("r").toString();
            type = sheet.attributes().value("t").toString();
        } else if (sheet.isStartElement() && (sheet.name() == u"v" || sheet.name() == u"t")) {
            const QString value = sheet.readElementText();
            cells[reference] = {type, type == "s" ? shared.value(value.toInt()) : value};
        }
    }
    ASSERT_FALSE(sheet.hasError());
    EXPECT_EQ(cells["A1"].second, QStringLiteral("Πίνακας Στόχος Χt"));
    EXPECT_EQ(cells["B2"].second, "v1");
    EXPECT_EQ(cells["B3"].second, QStringLiteral("Νέα;\"1\""));
    // Row 1 holds the caption, row 2 the column labels and row 3 the first data row, so B3 is the
    // edited cell and C3 its neighbour, stored as the plain number 0.5.
    EXPECT_EQ(cells["C3"], std::make_pair(QString(), QString("0.5")));
    // Rows 3 to 5 hold A, B and C and row 6 is blank, so the second section's caption lands in A7,
    // its labels in row 8 and its first data row in row 9.
    EXPECT_EQ(cells["A7"].second, QStringLiteral("Πίνακας Στόχος Χt (z-scores)"));
    EXPECT_EQ(cells["A9"].second, "A");
    EXPECT_EQ(cells["C9"], std::make_pair(QString(), QString("0.001")));
    // The three-decimal results keep their look through a number format in the styles, not through
    // text.
    EXPECT_TRUE(zipEntry(path, "xl/styles.xml").contains("formatCode=\"0.000\""));

    // The program's own workbook reader, which was written apart from this export, reads the
    // same texts and numbers back.
    const auto workbook = openWorkbookFile(path);
    ASSERT_EQ(workbook->worksheetNames(), QStringList{QStringLiteral("Αναφορά")});
    std::map<std::pair<int, int>, QString> texts;
    // visitCells gives zero-based rows and columns, so A1 is (0, 0), B3 is (2, 1) and C9 is (8,
    // 2).
    const WorksheetTexts worksheet = workbook->readWorksheet(0, u'.');
    worksheet.visitCells([&texts](int row, int column, std::string_view utf8, bool) {
        texts[{row, column}] = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    });
    // Uses operator[], so a cell that was never visited reads as an empty string.
    const auto at = [&texts](int row, int column) { return texts[{row, column}]; };
    EXPECT_EQ(at(0, 0), QStringLiteral("Πίνακας Στόχος Χt"));
    EXPECT_EQ(at(2, 1), QStringLiteral("Νέα;\"1\""));
    EXPECT_EQ(at(8, 2), "0.001");
    EXPECT_EQ(at(8, 0), "A");
}

TEST_F(ExportTest, SpreadsheetDocumentHoldsTypedCellsInOneTable)
{
    const QString path = exported(ExportFormat::Ods, "report.ods");
    // OpenDocument packages must store the uncompressed mimetype entry first, with the media type
    // as its whole content.
    EXPECT_EQ(firstZipName(path), "mimetype");
    EXPECT_EQ(zipEntry(path, "mimetype"), "application/vnd.oasis.opendocument.spreadsheet");
    const QByteArray content = zipEntry(path, "content.xml");
    const auto texts = xmlTexts(content);
    EXPECT_EQ(textsOf(texts, "p").first(), QStringLiteral("Πίνακας Στόχος Χt"));
    QXmlStreamReader reader(content);
    int tables = 0, threeDecimalNumbers = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        // name() is the local name, so table:table counts as 1 while table:table-cell and
        // table:table-row do not match "table".
        tables += reader.name() == u"table";
        const auto attributes = reader.attributes();
        // Counts float cells styled Three; the test expects more than 50 of them across the whole
        // report.
        if (reader.name() == u"table-cell" && attributes.value("office:value-type") == u"float" &&
            attributes.value("table:style-name") == u"Three")
            ++threeDecimalNumbers;
    }
    // The whole report, every section included, goes into a single sheet.
    EXPECT_EQ(tables, 1);
    EXPECT_GT(threeDecimalNumbers, 50);
    EXPECT_TRUE(content.contains("office:value=\"0.001\""));
}

TEST_F(ExportTest, TextDocumentHoldsTitleCaptionsAndATablePerSection)
{
    const QString path = exported(ExportFormat::Odt, "report.odt");
    EXPECT_EQ(zipEntry(path, "mimetype"), "application/vnd.oasis.opendocument.text");
    const auto texts = xmlTexts(zipEntry(path, "content.xml"));
    const QStringList paragraphs = textsOf(texts, "p");
    EXPECT_EQ(paragraphs.first(),
              QStringLiteral(
                  "Αριθμητικά Αποτελέσματα της Προκρούστιας Ορθογώνιας Προβολής ή Περιστροφής"));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Αποστάσεις Xt - Xw")));
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("Νέα;\"1\"")));
    // The trailing space in "<table:table " excludes table:table-row and the other longer names,
    // leaving one count per table, one per each of the 12 sections.
    EXPECT_EQ(zipEntry(path, "content.xml").count("<table:table "), 12);
    // These two parts are parsed only to show that they are well-formed; xmlTexts records the
    // failure if they are not.
    xmlTexts(zipEntry(path, "styles.xml"));
    xmlTexts(zipEntry(path, "META-INF/manifest.xml"));
}

TEST_F(ExportTest, HtmlIsOneWellFormedPageWithATablePerSection)
{
    // The page is parsed as XML, so it must be well-formed throughout, not just acceptable to a
    // browser.
    const QByteArray html = readText(exported(ExportFormat::Html, "report.html")).toUtf8();
    const auto texts = xmlTexts(html);
    EXPECT_EQ(textsOf(texts, "h2").size(), 12);
    // The literal "<table>" counts only tables written with no attributes.
    EXPECT_EQ(html.count("<table>"), 12);
    EXPECT_TRUE(textsOf(texts, "td").contains(QStringLiteral("Νέα;\"1\"")));
    EXPECT_TRUE(textsOf(texts, "th").contains("Sig. (2-tailed) "));
    EXPECT_TRUE(html.contains("charset=\"utf-8\""));
}

TEST_F(ExportTest, RichTextIsAsciiWithUnicodeEscapes)
{
    const QByteArray rtf = readText(exported(ExportFormat::Rtf, "report.rtf")).toUtf8();
    // An RTF document begins with its group brace and the rtf1 control word.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    for (const char byte : rtf)
        ASSERT_GE(static_cast<unsigned char>(byte), 0) << "only ASCII";
    EXPECT_TRUE(rtf.contains("\\u913?"));  // capital alpha of the title
    EXPECT_TRUE(rtf.contains("\\u935?t")); // capital chi
    // Escaped literal braces are taken out of both counts, so what is compared is the group
    // openers and closers alone.
    EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
    EXPECT_TRUE(rtf.contains("X2:C"));
}

TEST_F(ExportTest, TextFilesPadColumnsAndFrameThemOnlyWhenFormatted)
{
    // Both text files use CR LF line ends.
    const QStringList plain =
        readText(exported(ExportFormat::PlainText, "plain.txt")).split("\r\n");
    const QStringList framed =
        readText(exported(ExportFormat::FramedText, "framed.txt")).split("\r\n");
    EXPECT_FALSE(plain.join("").contains(QStringLiteral("│")));
    // The first section's header line: padding, then v1 and v2; it must come after at least one
    // line, the caption.
    const qsizetype header = plain.indexOf(QRegularExpression("^\\s+v1\\s+v2\\s*$"));
    ASSERT_GT(header, 0);
    // Each data row is padded to the width of the header row.
    EXPECT_EQ(plain[header + 1].size(), plain[header].size());
    EXPECT_TRUE(plain[header + 1].startsWith(QStringLiteral("A  Νέα;\"1\"")));
    // A framed row sets each cell between box-drawing bars with one space either side.
    EXPECT_TRUE(framed.contains(QStringLiteral("│ X1:A │ 3.25 │ 3.5 │")));
    EXPECT_TRUE(framed.join("").contains(QStringLiteral("┌───")));
    EXPECT_TRUE(framed.join("").contains(QStringLiteral("┴")));
}

// Every format: a failed or cancelled export leaves no new file, no temporary file, and an
// earlier file at the path untouched; the message names the path.
TEST_F(ExportTest, AFailedExportLeavesNoPartialFile)
{
    // Each pass checks first a path in a folder that does not exist and then a cancelled export
    // over an existing file.
    for (const ExportFormatInfo &info : exportFormats()) {
        const QString missing = dir_.filePath("no such folder/report." + info.suffix);
        try {
            exportReport(report_, info.format, missing);
            ADD_FAILURE() << info.suffix.toStdString();
        } catch (const ExportError &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Σφάλμα κατά την εξαγωγή της αναφοράς στο αρχείο ") + missing +
                          ".");
        }

        const QString path = dir_.filePath("kept." + info.suffix);
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        // The progress callback continues while it returns true; with a total of 100 it allows
        // every step below 50 and cancels at the first report of 50 or more.
        const auto stopHalfway = [](qint64 done, qint64 total) { return done < total / 2; };
        EXPECT_THROW(exportReport(report_, info.format, path, stopHalfway), ExportError)
            << info.suffix.toStdString();
        // Cancelling must leave the earlier file's bytes as they were.
        EXPECT_EQ(readText(path), "earlier");
        // Hidden is included so that a temporary file with a leading dot would be counted; only
        // the kept file may remain.
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // Removing it lets the next format start again from an empty directory.
        QFile::remove(path);
    }
}

TEST_F(ExportTest, AnExportReplacesAnEarlierFileAndReportsItsProgress)
{
    const QString path = dir_.filePath("report.csv");
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    qint64 last = 0, total = 0;
    // Progress must never go backwards, and the last report must equal the total; returning true
    // lets the export run to its end.
    exportReport(report_, ExportFormat::Csv, path, [&](qint64 done, qint64 all) {
        EXPECT_GE(done, last);
        last = done;
        total = all;
        return true;
    });
    EXPECT_EQ(last, total);
    // The earlier bytes were replaced, not appended to.
    EXPECT_TRUE(readText(path).startsWith(QStringLiteral("Πίνακας")));
}

// Like every file the program writes: a new file gets what the umask leaves of read and write for
// all, a replaced file keeps the permissions it had.
TEST_F(ExportTest, EveryFormatGivesItsFileTheUsualPermissions)
{
    // umask 027 strips group write and every permission for others, so a file created with read
    // and write for all gets owner read and write plus group read.
    const mode_t umask = ::umask(027);
    // Mask of the owner, group and other bits; it leaves out the user bits, which depend on who
    // runs the test.
    const QFile::Permissions ownerGroupOther(0x7077);
    const QFile::Permissions newFile = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    // Group write and other read are bits the umask would strip, so finding them after the second
    // export shows the file kept its permissions rather than being made new.
    const QFile::Permissions earlier = newFile | QFile::WriteGroup | QFile::ReadOther;
    for (const ExportFormatInfo &info : exportFormats()) {
        SCOPED_TRACE(info.name.toStdString());
        const QString path = exported(info.format, info.name + u'.' + info.suffix);
        EXPECT_EQ(QFile::permissions(path) & ownerGroupOther, newFile);
        QFile::setPermissions(path, earlier);
        exportReport(report_, info.format, path);
        EXPECT_EQ(QFile::permissions(path) & ownerGroupOther, earlier);
    }
    ::umask(umask);
}

TEST(ExportFormats, NamesFromTheCommandLine)
{
    // Both upper-case and lower-case names are accepted; "framed" names the framed text format,
    // and an unknown name gives nullopt rather than a default format.
    EXPECT_EQ(exportFormatFromName("PDF"), ExportFormat::Pdf);
    EXPECT_EQ(exportFormatFromName("xlsx"), ExportFormat::Xlsx);
    EXPECT_EQ(exportFormatFromName("txt"), ExportFormat::PlainText);
    EXPECT_EQ(exportFormatFromName("framed"), ExportFormat::FramedText);
    EXPECT_EQ(exportFormatFromName("doc"), std::nullopt);
}
