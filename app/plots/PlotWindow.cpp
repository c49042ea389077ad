/*
 * Builds the layout the plot windows share: a tab page with the chart toolbar above the chart, and
 * an OK button at the right below it that accepts the dialog.
 */
#include "PlotWindow.h"

#include "ChartCommander.h"
#include "PlotChart.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace plots
{

// chart_ must be declared before commander_, which is built from it; the page layout gives both
// their parent.
PlotWindow::PlotWindow(const QString &objectName, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      pages_(new QTabWidget(this)), chart_(new PlotChart), commander_(new ChartCommander(chart_)),
      okButton_(new QPushButton(QStringLiteral("ΟΚ"), this))
{
    setObjectName(objectName);
    setWindowTitle(QString());
    resize(kClientWidth, kClientHeight);
    setMinimumSize(kSmallestWidth, kSmallestHeight);
    setSizeGripEnabled(true);
    setModal(true);

    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(commander_);
    // Stretch 1 gives all spare height to the chart, so resizing grows the chart and not the
    // toolbar.
    pageLayout->addWidget(chart_, 1);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->addTab(page, QStringLiteral("Γραφικά"));

    okButton_->setObjectName(QStringLiteral("OkBtn"));
    // As the default button, Enter accepts the dialog.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
}

} // namespace plots
