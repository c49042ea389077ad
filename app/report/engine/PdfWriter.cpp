#include "PdfWriter.h"

#include <QDateTime>

namespace
{

// Texts are shaped for a device of this resolution, as for Qt's PDF writer and printing, so
// that glyphs stand where they put them.
constexpr int shapingResolution = 1200;
// Enough pages waiting for the worker to ride out a busy machine, about a megabyte of them.
constexpr std::size_t pagesInFlight = 64;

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

PdfWriter::PdfWriter(QIODevice &out, const PageSetup &setup, std::function<void()> writeFailed)
    : file_(out, std::move(writeFailed)), catalog_(file_.reserve()), pageTree_(file_.reserve()),
      resources_(file_.reserve()), shapingDevice_(resolutionDevice()), fonts_(file_),
      painter_(&shapingDevice_), content_(fonts_, &shapingDevice_),
      paper_(QPageLayout(QPageSize(setup.paper), setup.orientation, QMarginsF()).fullRectPoints()),
      deflater_(pagesInFlight)
{
}

void PdfWriter::addPage(const std::vector<PageItem> &items)
{
    streams_.push_back(file_.reserve());
    kids_ += pdf::reference(file_.reserve()) + ' ';
    ++pageCount_;
    content_.beginPage(paper_.height());
    painter_.paint(content_, items);
    if (deflater_.full())
        writeOldestPage();
    deflater_.push(content_.finishPage());
}

void PdfWriter::writeOldestPage()
{
    const int stream = streams_.front();
    streams_.pop_front();
    file_.writeDeflatedStream(stream, "", deflater_.pop());
    file_.writeObject(stream + 1, "<</Type/Page/Parent " + pdf::reference(pageTree_) +
                                      "/Contents " + pdf::reference(stream) + ">>");
}

void PdfWriter::finish(const QString &title)
{
    while (!deflater_.empty())
        writeOldestPage();
    file_.writeObject(resources_, fonts_.write());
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
