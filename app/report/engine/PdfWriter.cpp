#include "PdfWriter.h"

#include "Deflater.h"
#include "PagePainter.h"
#include "ParallelInOrder.h"
#include "ParallelParts.h"
#include "PdfPageContent.h"

#include <QDateTime>

#include <span>

namespace
{

// Texts are shaped for a device of this resolution, as for Qt's PDF writer and printing, so
// that glyphs stand where they put them.
constexpr int shapingResolution = 1200;
// Each drawing thread takes runs of consecutive pages, which mostly repeat one table's grid and
// texts; enough pages are made ahead to ride out a busy machine, a few hundred kilobytes of them.
constexpr int pagesInARun = 8;
constexpr int pagesAhead = 64;

// A device that is only a resolution, for shaping.
QImage resolutionDevice()
{
    QImage device(1, 1, QImage::Format_Mono);
    const int dotsPerMeter = qRound(shapingResolution / 0.0254);
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return device;
}

} // namespace

// What one drawing thread keeps from page to page.
struct PdfWriter::Lane {
    Lane(PdfFonts &fonts, PdfForms &forms, const QPaintDevice *device)
        : painter(device), content(fonts, forms, device)
    {
    }

    PagePainter painter;
    PdfPageContent content;
    Deflater deflater;
    std::vector<PageItem> items; // of the page drawn last, their texts written over for the next
};

PdfWriter::PdfWriter(QIODevice &out, const PageSetup &setup, std::function<void()> writeFailed)
    : file_(out, std::move(writeFailed)), catalog_(file_.reserve()), pageTree_(file_.reserve()),
      resources_(file_.reserve()), shapingDevice_(resolutionDevice()), fonts_(file_),
      paper_(QPageLayout(QPageSize(setup.paper), setup.orientation, QMarginsF()).fullRectPoints())
{
    for (int lane = 0; lane < reportWorkers(); ++lane)
        lanes_.push_back(std::make_unique<Lane>(fonts_, forms_, &shapingDevice_));
    // The report's own faces first, so that they are named alike whichever thread meets them.
    for (const QFont &font : lanes_.front()->painter.fonts())
        fonts_.faceOf(QRawFont::fromFont(QFont(font, &shapingDevice_)));
}

PdfWriter::~PdfWriter() = default;

void PdfWriter::writePages(int count, const ItemFilling &fillItems,
                           const std::function<void()> &pageWritten)
{
    if (count > 0 && !codesFitted_) {
        // The first page stands for the rest: codes fitted to it compress every page, alike
        // whichever thread draws it.
        const std::string &sample = drawContent(*lanes_.front(), 0, fillItems);
        for (const std::unique_ptr<Lane> &lane : lanes_)
            lane->deflater.fitCodesTo(sample);
        codesFitted_ = true;
    }
    const InOrderPlan plan{static_cast<int>(lanes_.size()), pagesInARun, pagesAhead};
    parallelInOrder(
        count, plan,
        [&](int laneIndex, int page) {
            Lane &lane = *lanes_[static_cast<std::size_t>(laneIndex)];
            return lane.deflater.deflate(drawContent(lane, page, fillItems));
        },
        [&](int, const std::string &deflated) {
            writePage(deflated);
            if (pageWritten)
                pageWritten();
        });
}

const std::string &PdfWriter::drawContent(Lane &lane, int page, const ItemFilling &fillItems) const
{
    const std::size_t items = fillItems(page, lane.items);
    lane.content.beginPage(paper_.height());
    lane.painter.paint(lane.content, std::span(lane.items.data(), items));
    return lane.content.finishPage();
}

void PdfWriter::writePage(const std::string &deflated)
{
    const int stream = file_.reserve();
    const int page = file_.reserve();
    kids_ += pdf::reference(page) + ' ';
    ++pageCount_;
    file_.writeDeflatedStream(stream, "", deflated);
    file_.writeObject(page, "<</Type/Page/Parent " + pdf::reference(pageTree_) + "/Contents " +
                                pdf::reference(stream) + ">>");
}

void PdfWriter::finish(const QString &title)
{
    // Forms are drawn in report pixels, as the pages are: each as large as the page.
    const double pointsPerPixel = 72 / PageSetup::pixelsPerInch;
    const QRectF page(0, 0, paper_.width() / pointsPerPixel, paper_.height() / pointsPerPixel);
    file_.writeObject(resources_, "<<" + fonts_.write() + forms_.write(file_, page) +
                                      "/ProcSet[/PDF/Text]>>");
    file_.writeObject(pageTree_, "<</Type/Pages/Kids[" + kids_ + "]/Count " +
                                     std::to_string(pageCount_) + "/MediaBox[0 0 " +
                                     std::to_string(paper_.width()) + ' ' +
                                     std::to_string(paper_.height()) + "]/Resources " +
                                     pdf::reference(resources_) + ">>");
    file_.writeObject(catalog_, "<</Type/Catalog/Pages " + pdf::reference(pageTree_) + ">>");
    const int info = file_.reserve();
    const QString now =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'"));
    file_.writeObject(info, "<</Title" + pdf::textString(title) +
                                "/Creator(Vistrel)/Producer(Vistrel)/CreationDate(" +
                                now.toStdString() + ")>>");
    file_.finish(catalog_, info);
}
