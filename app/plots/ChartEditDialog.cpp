/*
 * Edits a copy of a ChartSettings and hands it back through settings(); no chart is changed here.
 * Text fields, spin boxes and, on the configuration plot, four check boxes hold their values
 * directly. Series colours live in colours_: the list shows one swatch per series and the combo
 * box offers the named colours. Picking a colour writes it into colours_ for the current row and
 * refreshes that row's swatch, and changing the row makes the combo box show the new row's colour.
 */
#include "ChartEditDialog.h"

#include "SeriesPalette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plots
{

namespace
{

// A 16×16 square filled with the colour, used both in the series list and among the colour
// choices.
QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QLineEdit *lineEdit(const QString &name, const QString &text, QWidget *parent)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

ChartEditDialog::ChartEditDialog(const ChartSettings &settings, QWidget *parent)
    : QDialog(parent), title_(lineEdit(QStringLiteral("titleEdit"), settings.title, this)),
      horizontalTitle_(
          lineEdit(QStringLiteral("horizontalTitleEdit"), settings.horizontalTitle, this)),
      verticalTitle_(lineEdit(QStringLiteral("verticalTitleEdit"), settings.verticalTitle, this)),
      pointSize_(new QDoubleSpinBox(this)), series_(new QListWidget(this)),
      colour_(new QComboBox(this)), pngScale_(new QSpinBox(this)), colours_(settings.seriesColours)
{
    setObjectName(QStringLiteral("ChartEditDialog"));
    setWindowTitle(QStringLiteral("Επεξεργασία γραφήματος"));

    pointSize_->setObjectName(QStringLiteral("pointSizeEdit"));
    // Point sizes are whole numbers from 2 to 40, and the spin box clamps a value outside that
    // range.
    pointSize_->setRange(2, 40);
    pointSize_->setDecimals(0);
    pointSize_->setValue(settings.pointSize);

    pngScale_->setObjectName(QStringLiteral("pngScaleEdit"));
    // The scale is limited to 1..kLargestPngScale, the range that saveChart accepts.
    pngScale_->setRange(1, kLargestPngScale);
    pngScale_->setSuffix(QStringLiteral(" ×"));
    pngScale_->setValue(settings.pngScale);
    pngScale_->setToolTip(QStringLiteral("Εικονοστοιχεία της εικόνας PNG για κάθε εικονοστοιχείο "
                                         "του γραφήματος (96 dpi επί την κλίμακα)"));

    series_->setObjectName(QStringLiteral("seriesList"));
    for (const SeriesColour &series : colours_)
        series_->addItem(new QListWidgetItem(swatch(series.colour), series.name));

    colour_->setObjectName(QStringLiteral("colourChoice"));
    // With no series there is nothing to colour, so the choice is disabled.
    colour_->setEnabled(!colours_.empty());
    for (const NamedColour &choice : namedColours())
        colour_->addItem(swatch(choice.colour), choice.name, choice.colour);
    connect(series_, &QListWidget::currentRowChanged, this, &ChartEditDialog::showColourOfSeries);
    // activated is emitted only when the user picks an item, not when showColourOfSeries sets the
    // index. A user's pick is written back to the current series; showing a row's colour is not.
    connect(colour_, &QComboBox::activated, this, [this](int choice) {
        setSeriesColour(series_->currentRow(), colour_->itemData(choice).value<QColor>());
    });
    // The first row is selected after the connections exist, so the first series' colour shows in
    // the combo box straight away.
    series_->setCurrentRow(0);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Τίτλος:"), title_);
    form->addRow(QStringLiteral("Τίτλος οριζόντιου άξονα:"), horizontalTitle_);
    form->addRow(QStringLiteral("Τίτλος κάθετου άξονα:"), verticalTitle_);
    form->addRow(QStringLiteral("Μέγεθος σημείων:"), pointSize_);
    form->addRow(QStringLiteral("Σειρές:"), series_);
    form->addRow(QStringLiteral("Χρώμα σειράς:"), colour_);
    form->addRow(QStringLiteral("Κλίμακα εικόνας PNG:"), pngScale_);
    if (settings.configuration)
        addConfigurationChoices(*form, *settings.configuration);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Άκυρο"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void ChartEditDialog::addConfigurationChoices(QFormLayout &form,
                                              const ConfigurationOptions &options)
{
    residualArrows_ =
        addChoice(form, QStringLiteral("residualArrowsCheck"),
                  QStringLiteral("Βέλη από τα σημεία του Xt στα ίδια αντικείμενα κάθε πίνακα"),
                  options.residualArrows);
    objectNameLabels_ = addChoice(form, QStringLiteral("objectNameLabelsCheck"),
                                  QStringLiteral("Ετικέτες με τα ονόματα των αντικειμένων"),
                                  options.objectNameLabels);
    labelPlacement_ = addChoice(form, QStringLiteral("labelPlacementCheck"),
                                QStringLiteral("Ετικέτες σε ελεύθερη πλευρά του σημείου τους"),
                                options.labelPlacement);
    legend_ = addChoice(form, QStringLiteral("legendCheck"),
                        QStringLiteral("Υπόμνημα με το χρώμα κάθε πίνακα"), options.legend);
}

QCheckBox *ChartEditDialog::addChoice(QFormLayout &form, const QString &name, const QString &text,
                                      bool on)
{
    auto *box = new QCheckBox(text, this);
    box->setObjectName(name);
    box->setChecked(on);
    form.addRow(box);
    return box;
}

ChartSettings ChartEditDialog::settings() const
{
    std::optional<ConfigurationOptions> configuration;
    // legend_ is set only together with the other three boxes, so it tells whether the options
    // were shown. Without them the returned settings carry no configuration.
    if (legend_)
        configuration =
            ConfigurationOptions{residualArrows_->isChecked(), objectNameLabels_->isChecked(),
                                 labelPlacement_->isChecked(), legend_->isChecked()};
    // The order follows ChartSettings' fields; colours_ holds the colours picked so far.
    return {title_->text(), horizontalTitle_->text(), verticalTitle_->text(), pointSize_->value(),
            colours_,       pngScale_->value(),       configuration};
}

void ChartEditDialog::setSeriesColour(int index, const QColor &colour)
{
    // Rows out of range, including -1 for no selection, and invalid colours are ignored.
    if (index < 0 || index >= static_cast<int>(colours_.size()) || !colour.isValid())
        return;
    colours_[static_cast<std::size_t>(index)].colour = colour;
    series_->item(index)->setIcon(swatch(colour));
    // Only the shown row needs the combo box updated; other rows just get their new swatch.
    if (index == series_->currentRow())
        showColourOfSeries(index);
}

// Shows the series' colour among the choices; a colour that is not one of them stays shown
// as a choice of its own until another is picked.
void ChartEditDialog::showColourOfSeries(int index)
{
    if (index < 0)
        return;
    const QColor current = colours_[static_cast<std::size_t>(index)].colour;
    // Silences the combo box's signals while its extra item is removed, re-added and selected.
    const QSignalBlocker quiet(colour_);
    const int choices = static_cast<int>(namedColours().size());
    // Items past the named colours are the extra entry kept for an earlier series' own colour.
    // Removing it first leaves at most one such entry: a series with an unnamed colour adds it at
    // the end, and switching to a series with a named colour removes it again.
    while (colour_->count() > choices)
        colour_->removeItem(choices);
    // findData compares the stored colours, so a named choice is selected only when it matches the
    // series colour exactly.
    int found = colour_->findData(current);
    if (found < 0) {
        colour_->addItem(swatch(current), QStringLiteral("Τρέχον"), current);
        found = colour_->count() - 1;
    }
    colour_->setCurrentIndex(found);
}

} // namespace plots
