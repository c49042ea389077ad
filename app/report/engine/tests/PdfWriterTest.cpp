// The PDF writer against Qt's: the same pages to the eye, every kind of text extracted as it
// reads, a file that checks as well-formed, and a failed write that fails the export.
#include "PdfWriter.h"
#include "PdfFixture.h"
#include "ReportExport.h"
#include "ReportExporters.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString errors;
};

ToolRun run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The report drawn by Qt's own PDF engine, as printing draws it.
void writeWithQt(const PreparedReport &report, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    const PageSetup &setup = report.setup();
    writer.setPageLayout(QPageLayout(QPageSize(setup.paper), setup.orientation, QMarginsF()));
    const ExportProgress unwatched;
    exporters::Progress progress(unwatched, report.pageCount(), path);
    exporters::paintPages(report, writer, 0, report.pageCount() - 1, progress);
}

// The pages as grey images at the given resolution.
std::vector<QImage> pageImages(const QString &pdf, int dpi)
{
    const QString prefix = pdf + QStringLiteral(".page");
    const ToolRun rendered =
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), pdf, prefix});
    EXPECT_EQ(rendered.exitCode, 0) << rendered.errors.toStdString();
    std::vector<QImage> pages;
    const QFileInfo info(pdf);
    const QStringList files =
        QDir(info.path())
            .entryList({info.fileName() + QStringLiteral(".page-*.pgm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        pages.push_back(
            QImage(info.path() + u'/' + file).convertToFormat(QImage::Format_Grayscale8));
    return pages;
}

struct Difference {
    double mean = 0;        // of |a - b| over all pixels, on 0..255
    double strongShare = 0; // of pixels that differ by more than half the scale
};

Difference difference(const QImage &a, const QImage &b)
{
    Difference d;
    qint64 total = 0;
    qint64 strong = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *rowA = a.constScanLine(y);
        const uchar *rowB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            const int delta = std::abs(int(rowA[x]) - int(rowB[x]));
            total += delta;
            strong += delta > 128;
        }
    }
    const double pixels = double(a.width()) * a.height();
    return {total / pixels, strong / pixels};
}

// The extracted text with its white space simplified, without the direction marks the reader
// puts around right-to-left text.
QString readable(const QString &extracted)
{
    QString text;
    for (const QChar c : extracted)
        if (c.category() != QChar::Other_Format)
            text += c;
    return text.simplified();
}

// A failed write of the device fails the export.
class FailingDevice : public QIODevice
{
  protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};

} // namespace

TEST(PdfWriter, PagesLookAsQtDrawsThem)
{
    QTemporaryDir dir;
    const PreparedReport report = pdffixture::fixtureReport();
    const QString ours = dir.filePath(QStringLiteral("ours.pdf"));
    const QString qts = dir.filePath(QStringLiteral("qt.pdf"));
    exportReport(report, ExportFormat::Pdf, ours);
    writeWithQt(report, qts);
    const std::vector<QImage> expected = pageImages(qts, 100);
    const std::vector<QImage> actual = pageImages(ours, 100);
    ASSERT_EQ(actual.size(), std::size_t(report.pageCount()));
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t page = 0; page < actual.size(); ++page) {
        ASSERT_EQ(actual[page].size(), expected[page].size());
        // Anti-aliasing and whole-pixel rounding differ at glyph and line edges: on average
        // under half a grey level, and hardly a pixel flipped. A glyph missing, moved by a
        // pixel or drawn in another size changes thousands.
        const Difference d = difference(actual[page], expected[page]);
        EXPECT_LT(d.mean, 0.5) << "page " << page;
        EXPECT_LT(d.strongShare, 0.0005) << "page " << page;
    }
}

// Each text on a page of its own, as a reader extracts it: the whole text, or for a text that
// overflows its cell, the start of it that is drawn.
TEST(PdfWriter, EveryKindOfTextReadsBack)
{
    struct Case {
        const char *name;
        PageItem item;
        bool clipped;
    };
    const auto cell = [](const QRectF &rect, const char *text, bool edited = false) {
        return PageItem{{ItemRole::Cell, 0, 0, 0}, rect, QString::fromUtf8(text), edited};
    };
    const std::vector<Case> cases = {
        {"greek", cell({100, 100, 200, 20}, "Ελληνικό κείμενο 0.125"), false},
        {"retyped and shrunk",
         cell({100, 100, 60, 20}, "Νέα τιμή πολύ μεγαλύτερη από το κελί", true), false},
        {"overflowing", cell({100, 100, 40, 16}, "123456789.123456789"), true},
        {"right to left", cell({100, 100, 200, 20}, "שלום עולם"), false},
        {"tab and line break", cell({100, 100, 300, 60}, "πρώτη\tδεύτερη\nτρίτη"), false},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("texts.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    PdfWriter writer(file, PageSetup{}, [] { FAIL() << "write failed"; });
    writer.writePages(int(cases.size()), [&](int page, std::vector<PageItem> &items) {
        items.assign(1, cases[std::size_t(page)].item);
        return items.size();
    });
    // More pages than are made ahead at once, so that the drawing threads wait for the writer.
    const int morePages = 150;
    writer.writePages(morePages, [](int page, std::vector<PageItem> &items) {
        items.assign(1, PageItem{{ItemRole::Footer},
                                 {100, 1000, 100, 20},
                                 QStringLiteral("-%1-").arg(page + 1),
                                 false});
        return items.size();
    });
    writer.finish(QStringLiteral("Κείμενα"));
    file.close();

    const ToolRun check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.errors.toStdString();
    const ToolRun info = run(QStringLiteral("pdfinfo"), {path});
    for (const QString &line :
         {QStringLiteral("Title: Κείμενα"), QStringLiteral("Creator: Vistrel"),
          QStringLiteral("Pages: %1").arg(cases.size() + morePages)})
        EXPECT_TRUE(info.out.simplified().contains(line)) << line.toStdString();

    const auto pageText = [&](std::size_t page) {
        const QString number = QString::number(page + 1);
        const ToolRun text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                              number, path, QStringLiteral("-")});
        EXPECT_TRUE(text.errors.isEmpty()) << text.errors.toStdString();
        return text.out;
    };
    const auto withoutSpaces = [](QString text) {
        return text.remove(QRegularExpression(u"\\s"_qs));
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        const QString text = pageText(i);
        if (!c.clipped) {
            EXPECT_EQ(readable(text).toStdString(), c.item.text.simplified().toStdString())
                << c.name;
            continue;
        }
        const QString drawn = withoutSpaces(text);
        EXPECT_FALSE(drawn.isEmpty()) << c.name;
        EXPECT_LT(drawn.size(), c.item.text.size()) << c.name;
        EXPECT_TRUE(withoutSpaces(c.item.text).startsWith(drawn)) << c.name;
    }
    for (const int page : {1, 64, 65, morePages})
        EXPECT_EQ(pageText(cases.size() + std::size_t(page) - 1).simplified(),
                  QStringLiteral("-%1-").arg(page));
}

// The frames and backgrounds of a table's pages are kept once, as forms named after their
// content: a page with another grid has forms of its own, and the file is the same whichever
// thread drew which page. (That forms draw as the page did is seen in PagesLookAsQtDrawsThem.)
TEST(PdfWriter, PagesOfOneGridShareItsForms)
{
    const auto write = [](const QString &path, int shifted) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        PdfWriter writer(file, PageSetup{}, [] { FAIL() << "write failed"; });
        writer.writePages(200, [shifted](int page, std::vector<PageItem> &items) {
            const double top = page == shifted ? 300 : 100;
            items = {PageItem{{ItemRole::RowLabel, 0, page, -1},
                              {100, top, 80, 20},
                              QStringLiteral("o%1").arg(page),
                              false},
                     PageItem{{ItemRole::Cell, 0, page, 0},
                              {180, top, 60, 20},
                              QString::number(page * 0.125),
                              false}};
            return items.size();
        });
        writer.finish(QStringLiteral("Πλέγμα"));
    };
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.pdf"));
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    write(first, 150);
    write(again, 150);
    const auto bytes = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll())
            .remove(QRegularExpression(u"CreationDate\\([^)]*\\)"_qs));
    };
    const QString written = bytes(first);
    EXPECT_EQ(written, bytes(again));
    EXPECT_EQ(written.count(u"/Subtype/Form"_qs), 4); // a background and frames, twice
    const ToolRun check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), first});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString() << check.errors.toStdString();
}

TEST(PdfWriter, AFailedWriteFailsTheExport)
{
    const PreparedReport report = pdffixture::fixtureReport();
    FailingDevice device;
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    const ExportProgress unwatched;
    exporters::Progress progress(unwatched, report.pageCount(), QStringLiteral("report.pdf"));
    EXPECT_THROW(exporters::writePdf(report, device, progress), ExportError);
}
