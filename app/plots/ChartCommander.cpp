/*
 * Builds the chart's toolbar and ties it to one PlotChart. Mode buttons share an action group, and
 * its triggered signal passes each action's stored mode number to setMode; the other buttons call
 * the private slots. Saving goes through two replaceable callbacks, the file-name chooser and the
 * error reporter, which default to the dialog helpers below. The chart's mouse signals fill the
 * position label while the pointer is over the chart and clear it when the pointer leaves.
 */
#include "ChartCommander.h"

#include "ChartEditDialog.h"
#include "ChartIcons.h"
#include "ChartOutput.h"
#include "DecimalAxisTicker.h"
#include "PlotChart.h"
#include "common/LastFolder.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace plots
{

namespace
{

const QString kPngFilter = QStringLiteral("Εικόνα PNG (*.png)");
const QString kPdfFilter = QStringLiteral("Έγγραφο PDF (*.pdf)");
const QString kSvgFilter = QStringLiteral("Εικόνα SVG (*.svg)");

// Asks for a save path starting in the remembered folder; filter starts at PNG and comes back as
// the filter the user chose. A path whose extension already names a known format is kept,
// otherwise the chosen filter's extension is appended: "plot" with the PDF filter becomes
// "plot.pdf", and "plot.txt" with the PNG filter becomes "plot.txt.png".
QString askFileName(QWidget *parent)
{
    QString filter = kPngFilter;
    QString path = QFileDialog::getSaveFileName(
        parent, QStringLiteral("Αποθήκευση γραφήματος"), lastfolder::folder(),
        QStringList{kPngFilter, kPdfFilter, kSvgFilter}.join(QStringLiteral(";;")), &filter);
    // An empty path means the dialog was cancelled, so no folder is remembered.
    if (path.isEmpty())
        return path;
    lastfolder::rememberFileIn(path);
    if (chartFileFormatFor(path))
        return path;
    if (filter == kPdfFilter)
        return path + QStringLiteral(".pdf");
    if (filter == kSvgFilter)
        return path + QStringLiteral(".svg");
    return path + QStringLiteral(".png");
}

void showError(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QString(), message, QMessageBox::Ok, parent);
    box.exec();
}

// The mouse position shown to about a thousandth of the visible range.
QString positionText(double value, double visibleSize)
{
    // The step is the power of ten at or below a thousandth of the visible width. A width of 250
    // gives log10(0.25) ≈ -0.6, floor -1 and step 0.1, so values show one decimal; a width that is
    // not positive falls back to a step of 1.
    const double step =
        visibleSize > 0 ? std::pow(10.0, std::floor(std::log10(visibleSize / 1000))) : 1;
    return formatAxisNumber(value, step);
}

} // namespace

ChartCommander::ChartCommander(PlotChart *chart, QWidget *parent)
    : QToolBar(parent), chart_(chart), modes_(new QActionGroup(this)), position_(new QLabel(this)),
      chooseFileName_(askFileName), reportError_(showError)
{
    setObjectName(QStringLiteral("ChartCommander1"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(22, 22));

    // Buttons appear in call order. Each mode button keeps its PlotChart::Mode as an int in the
    // action's data, and the group handler reads it back.
    addModeButton(Button::Normal, QStringLiteral("Κανονική λειτουργία: επιλογή και μετακίνηση"),
                  static_cast<int>(PlotChart::Mode::Normal));
    addModeButton(Button::Move, QStringLiteral("Μετακίνηση γραφήματος"),
                  static_cast<int>(PlotChart::Mode::Move));
    addModeButton(Button::Zoom, QStringLiteral("Μεγέθυνση περιοχής"),
                  static_cast<int>(PlotChart::Mode::Zoom));
    connect(addButton(Button::ResetView, QStringLiteral("Επαναφορά αρχικής προβολής")),
            &QAction::triggered, this, &ChartCommander::resetView);
    addModeButton(Button::SquareLine, QStringLiteral("Σχεδίαση γραμμής με τετράγωνα άκρα"),
                  static_cast<int>(PlotChart::Mode::DrawSquareLine));
    addModeButton(Button::RoundLine, QStringLiteral("Σχεδίαση γραμμής με στρογγυλά άκρα"),
                  static_cast<int>(PlotChart::Mode::DrawRoundLine));
    addSeparator();
    connect(addButton(Button::Edit, QStringLiteral("Επεξεργασία γραφήματος")), &QAction::triggered,
            this, &ChartCommander::edit);
    connect(addButton(Button::Print, QStringLiteral("Εκτύπωση γραφήματος")), &QAction::triggered,
            this, &ChartCommander::print);
    connect(addButton(Button::Copy, QStringLiteral("Αντιγραφή γραφήματος ως εικόνας")),
            &QAction::triggered, this, [this] { copyChartToClipboard(*chart_); });
    connect(addButton(Button::Save, QStringLiteral("Αποθήκευση γραφήματος (PNG, PDF, SVG)")),
            &QAction::triggered, this, &ChartCommander::save);
    addSeparator();

    position_->setObjectName(QStringLiteral("positionLabel"));
    position_->setToolTip(QStringLiteral("Θέση του δείκτη στο γράφημα"));
    addWidget(position_);

    // Every ChartIcon value gets a button above, so action() finds each one. Checking a button in
    // code does not emit the group's triggered signal, so this only marks Normal and leaves the
    // chart's mode as it is.
    action(Button::Normal)->setChecked(true);
    connect(modes_, &QActionGroup::triggered, this, [this](QAction *mode) {
        chart_->setMode(static_cast<PlotChart::Mode>(mode->data().toInt()));
    });
    connect(chart_, &PlotChart::mousePositionChanged, this, &ChartCommander::showPosition);
    connect(chart_, &PlotChart::mouseLeftChart, position_, &QLabel::clear);
}

QAction *ChartCommander::addButton(Button button, const QString &toolTip)
{
    QAction *added = addAction(chartIcon(button), toolTip);
    added->setToolTip(toolTip);
    actions_[button] = added;
    return added;
}

// Mode buttons are checkable and join the action group, which is exclusive by default, so checking
// one unchecks the others.
void ChartCommander::addModeButton(Button button, const QString &toolTip, int mode)
{
    QAction *added = addButton(button, toolTip);
    added->setCheckable(true);
    added->setData(mode);
    modes_->addAction(added);
}

void ChartCommander::setPrintVisible(bool visible)
{
    action(Button::Print)->setVisible(visible);
}

// Returns true only when saveChart succeeded. An unknown extension and a failed saveChart both go
// to the error reporter; in the second case the message is the one saveChart wrote into error.
bool ChartCommander::saveTo(const QString &path)
{
    const std::optional<ChartFileFormat> format = chartFileFormatFor(path);
    QString error;
    if (!format)
        error =
            QStringLiteral("Το γράφημα αποθηκεύεται μόνο ως αρχείο PNG, PDF ή SVG:\n%1").arg(path);
    else if (saveChart(*chart_, path, *format, chart_->size(), error, chart_->pngScale()))
        return true;
    reportError_(this, error);
    return false;
}

void ChartCommander::save()
{
    // An empty answer from the chooser is a cancel. The result of saveTo is not needed here
    // because saveTo reports its own failures.
    const QString path = chooseFileName_(this);
    if (!path.isEmpty())
        saveTo(path);
}

void ChartCommander::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Εκτύπωση γραφήματος"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printChart(*chart_, printer))
        reportError_(this, QStringLiteral("Η εκτύπωση του γραφήματος απέτυχε."));
}

void ChartCommander::edit()
{
    // The dialog starts from the chart's current settings. They are applied and the chart redrawn
    // only on OK, so Cancel changes nothing.
    ChartEditDialog dialog(chart_->settings(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    chart_->applySettings(dialog.settings());
    chart_->replot();
}

void ChartCommander::resetView()
{
    chart_->resetView();
    chart_->replot();
}

void ChartCommander::showPosition(QPointF dataPosition)
{
    // Each coordinate gets its precision from the visible width of its own axis, so zooming in on
    // one axis adds decimals only to that coordinate.
    position_->setText(QStringLiteral("x: %1  y: %2")
                           .arg(positionText(dataPosition.x(), chart_->horizontalRange().upper -
                                                                   chart_->horizontalRange().lower),
                                positionText(dataPosition.y(), chart_->verticalRange().upper -
                                                                   chart_->verticalRange().lower)));
}

} // namespace plots
